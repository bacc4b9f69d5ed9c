/*
 * Plays local games in which a HaltingSeat takes every seat, human or computer. A root creates the
 * seats through its setup hooks and hands them its shared halt; before answering a request a seat
 * consults that halt and may pause the arbiter instead. LocalGameScene hosts the roots, and play()
 * steps the scene until the arbiter pauses or stops or the frames run out. The remaining helpers
 * read and write storage files, turn a model into text and build player rows.
 */
#include "tavimore/logic/support/LocalGame.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

namespace logic_test_support {

using quandrel::core::Node;
using tavimore::PlayerRow;
using tavimore::model::PlayerColor;

ORVIK_DEFINE_CLASS(HaltingSeat, "tests.logic::HaltingSeat", RandomSeat)
ORVIK_DEFINE_CLASS(RandomSeatRoot, "tests.logic::RandomSeatRoot", tavimore::UIGameRootNode)
ORVIK_DEFINE_CLASS(RandomSeatTutorialRoot, "tests.logic::RandomSeatTutorialRoot", tavimore::TutorialUIGameRootNode)

HaltingSeat::HaltingSeat(const std::shared_ptr<tavimore::model::player::PlayerModel>& player,
                         std::shared_ptr<Halt> halt)
    : RandomSeat(player, player->color()->toString(), 1000 + player->color()->index()), _halt(std::move(halt)) {}

HaltingSeat::~HaltingSeat() = default;

runtime::Value HaltingSeat::processRequest() {
    // The halt pointer, the condition it holds and the request are each checked before use; if one
    // is missing, the seat simply plays on. The condition is read at each request, so changing it
    // through the shared pointer affects seats already made.
    if (_halt && *_halt && request() && (*_halt)(*request())) {
        // RandomSeat is not consulted here, so it makes no choice for the request at which the
        // game halts.
        return quandrel::arbiter::ArbiterNode::pauseExecutionResponse();
    }
    return RandomSeat::processRequest();
}

RandomSeatRoot::RandomSeatRoot(tavimore::StorageFolder storage, const GameOptions& options,
                               tavimore::model::CataloguePtr catalogue, double uiScale)
    : UIGameRootNode(uiScale, false, options, std::move(storage), std::move(catalogue)) {}

RandomSeatRoot::~RandomSeatRoot() = default;

RandomSeatRoot::SeatPtr RandomSeatRoot::setupHumanPlayer(const PlayerModelPtr& playerModel) {
    // The list keeps the seats in the order they were set up, whichever hook asked for them.
    seats.push_back(Node::create<HaltingSeat>(playerModel, halt));
    return seats.back();
}

RandomSeatRoot::SeatPtr RandomSeatRoot::setupAIPlayer(const PlayerModelPtr& playerModel) {
    return setupHumanPlayer(playerModel);
}

std::shared_ptr<tavimore::UIGameRootNode> RandomSeatRoot::createFreshRoot() const {
    // Carries over only the storage folder and the UI scale. Options return to their defaults, and
    // neither the halt nor the seats are handed on, so a caller that wants a halt must set it on
    // the new root.
    return Node::create<RandomSeatRoot>(storageFolder(), GameOptions{}, nullptr, uiScale());
}

RandomSeatTutorialRoot::RandomSeatTutorialRoot(tavimore::StorageFolder storage)
    : TutorialUIGameRootNode(1, false, std::move(storage)) {}

RandomSeatTutorialRoot::~RandomSeatTutorialRoot() = default;

RandomSeatTutorialRoot::SeatPtr RandomSeatTutorialRoot::setupHumanPlayer(const PlayerModelPtr& playerModel) {
    seats.push_back(Node::create<HaltingSeat>(playerModel, halt));
    return seats.back();
}

RandomSeatTutorialRoot::SeatPtr RandomSeatTutorialRoot::setupAIPlayer(const PlayerModelPtr& playerModel) {
    return setupHumanPlayer(playerModel);
}

std::shared_ptr<tavimore::UIGameRootNode> RandomSeatTutorialRoot::createFreshRoot() const {
    return Node::create<RandomSeatTutorialRoot>(storageFolder());
}

// The folder path derives from _scratch, which must therefore be declared before it, as members
// are initialised in declaration order. Trace output is silenced for the scene's lifetime.
LocalGameScene::LocalGameScene()
    : folder(_scratch / "storage"),
      scene(Node::create<quandrel::core::SceneNode>()),
#ifdef TAVIMORE_ASSETS_DIR
      locale(std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR)),
#else
      // Programs without the asset folder name the computer seats "".
      locale(std::make_shared<tavimore::locale::LocaleService>()),
#endif
      _previousSink(runtime::Trace::setSink([](std::string_view) {})) {
#ifdef TAVIMORE_ASSETS_DIR
    locale->loadBundle("en_US", "species_ui");
#endif
    // Registered before the scene starts and before add() can bring in a root, so roots find the
    // service already there.
    scene->addObject(runtime::Value(locale), "LocaleService");
    scene->start();
}

LocalGameScene::~LocalGameScene() {
    while (scene->nodeCount() > 0) scene->getNodeAt(0)->removeFromParent();
    // Restored last, so whatever the departing nodes trace is still swallowed.
    runtime::Trace::setSink(_previousSink);
}

void LocalGameScene::add(const std::shared_ptr<tavimore::UIGameRootNode>& root) {
    scene->addNode(root);
}

void LocalGameScene::play(tavimore::UIGameRootNode& root) {
    // Has to come before the loop: with the arbiter still paused from an earlier halt, the loop
    // would end without a step.
    root.arbiter()->resumeExecution();
    // The limit of 100 frames of 1/60 s is about 1.7 seconds of scene time. Reaching it raises no
    // error, so callers must check the arbiter's state to tell a halt from a game still running.
    for (int frame = 0; frame < 100 && !root.arbiter()->isPaused() && !root.arbiter()->isStopped(); ++frame) {
        quandrel::QuandrelInternal::step(*scene, 1.0 / 60);
    }
}

std::string LocalGameScene::fileBytes(const std::string& name) const {
    // A missing file leaves the stream failed and gives an empty string, the same as an empty
    // file.
    std::ifstream in(folder / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void LocalGameScene::writeFile(const std::string& name, const std::string& bytes) const {
    // The folder may not exist yet, and opening a file for writing does not create it.
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string modelText(const tavimore::UIGameRootNode& root) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(root.gameModel()), "model");
    return output.saveToJSONString();
}

// Rows alternate between human and computer, starting with a human. The count must not exceed 6,
// the number of species listed.
std::vector<PlayerRow> mixedRows(size_t count) {
    // Species of the seats' own colours.
    static const std::vector<std::string> species{"terran_republic", "vedeviz",   "rerudo",
                                                  "zidevarad",       "terran_alliance", "dazero"};
    std::vector<PlayerRow> rows;
    for (size_t i = 0; i < count; ++i) {
        // Skips the first entry of the colour list: row 0 takes all()[1], row 5 takes all()[6].
        const auto& color = PlayerColor::all()[i + 1];
        if (i % 2 == 0) {
            rows.push_back(PlayerRow{PlayerRow::HUMAN, "Player " + std::to_string(i + 1), color, species[i], nullptr});
        } else {
            // Computer rows have odd i, so i % 3 gives 1, 0 and 2 for rows 1, 3 and 5: three
            // computer seats get three different characters.
            rows.push_back(PlayerRow{PlayerRow::AI, std::nullopt, color, species[i],
                                     tavimore::model::player::AICharacter::all()[i % 3]});
        }
    }
    return rows;
}

}  // namespace logic_test_support
