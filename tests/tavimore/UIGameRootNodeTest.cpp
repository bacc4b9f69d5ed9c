// The local game root: its seats, save files, start-up replay and undo.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "orvik/collection/HashSet.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/request/RequestLog.h"
#include "quandrel/arbiter/request/RequestRecorderEvent.h"
#include "quandrel/event/Listener.h"
#include "runtime/Array.h"
#include "runtime/PlainObject.h"
#include "runtime/error/IOError.h"
#include "runtime/error/IllegalOperationError.h"
#include "support/ArbiterProbe.h"
#include "support/ExpectError.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/concurrency/AsyncConcurrencyProviderNode.h"
#include "tavimore/concurrency/ConcurrencyProviderNode.h"
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/ai/seats/AIPlayerNode.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/auto/AutoPlayerProxyNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

using logic_test_support::HaltingSeat;
using logic_test_support::LocalGameScene;
using logic_test_support::RandomSeatRoot;
using logic_test_support::RandomSeatTutorialRoot;
using logic_test_support::modelText;
using quandrel::arbiter::request::Request;
using quandrel::core::Node;
using tavimore::PlayerRow;
using tavimore::TutorialUIGameRootNode;
using tavimore::UIGameRootNode;
using tavimore::logic::player::TavimoreRequestPlaybackProxyNode;
using tavimore::logic::player::TavimoreRequestRecorderNode;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::GameOption;
using tavimore::model::PlayerColor;

namespace {

// The two files of a local save: this one holds the rows and options, the next the seed and the
// recorded answers. Tutorial saves use other names.
const std::string PLAYERS = UIGameRootNode::gameSavePlayersFilename();
const std::string REQUESTS = UIGameRootNode::gameSaveRequestsFilename();

uint32_t bigEndian(const std::string& bytes, size_t at) {
    // The step through unsigned char matters where char is signed. 87654321 is 05 39 7F B1 in hex,
    // and B1 widened directly would become FFFFFFB1 and spoil the upper bytes. at() throws if
    // fewer than four bytes are left.
    auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(at + i))); };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

// The inverse of bigEndian: each cast keeps the low eight bits of its shift, so 300 becomes 00 00
// 01 2C. The braces build the string from four chars, so zero bytes are kept.
std::string bigEndianBytes(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A length in four bytes, then the text: "log" becomes 00 00 00 03 and three letters, seven bytes
// in all. A players file is just this, while a requests file has four seed bytes in front, so its
// text starts at byte 8.
std::string fileForm(const std::string& text) {
    return bigEndianBytes(static_cast<uint32_t>(text.size())) + text;
}

bool isChoice(const Request& request) {
    // Class objects are compared by address, so this matches the exact class and not a class
    // derived from it.
    return &request.getClass() == &ChooseActionRequest::staticClass();
}

// The number of answers a requests save file holds (0 without one).
int32_t savedAnswers(const std::string& bytes) {
    if (bytes.empty()) return 0;
    auto recorder = Node::create<TavimoreRequestRecorderNode>();
    // Skips the seed and the length. A file of one to seven bytes would make substr throw, so this
    // is for whole files. The scratch recorder stands outside any scene and just decodes and
    // counts.
    recorder->decodeRecordedRequests(bytes.substr(8));
    return recorder->requestCount();
}

// The names keep the container's order, which the tests compare as well. With wrapped seats these
// are the names of the outermost nodes.
std::vector<std::string> seatNames(const UIGameRootNode& root) {
    std::vector<std::string> names;
    for (const auto& seat : root.players()->nodes()) names.push_back(seat->name());
    return names;
}

// The first child that is a seat.
std::shared_ptr<quandrel::core::Node> innerSeat(const quandrel::core::ContainerNode& node) {
    for (const auto& child : node.nodes()) {
        if (dynamic_cast<quandrel::arbiter::player::PlayerNode*>(child.get())) return child;
    }
    return nullptr;
}

// The scene brings a storage folder with it, so a test can leave one root's files there and have a
// second root resume from them.
class UIGameRootNodeTest : public ::testing::Test {
protected:
    // A new game of these rows, its players file written, set up in the scene.
    std::shared_ptr<RandomSeatRoot> newGame(const std::vector<PlayerRow>& rows = logic_test_support::mixedRows(3),
                                            const UIGameRootNode::GameOptions& options = {}, uint32_t seed = 4242) {
        auto root = Node::create<RandomSeatRoot>(game.storage(), options);
        // Seed and rows have to be in place before the root is added, because adding it deals the
        // game from them. Saving the rows also removes the log of an earlier game in the same
        // folder.
        root->setSeed(seed);
        root->playerData() = rows;
        root->savePlayerData();
        game.add(root);
        return root;
    }
    // The saved game, resumed in the scene.
    std::shared_ptr<RandomSeatRoot> resumedGame() {
        auto root = Node::create<RandomSeatRoot>(game.storage());
        // No seed is set here: it comes out of the requests file. The rows must be loaded before
        // the add, which replays the log on them.
        root->loadSavedPlayerData();
        game.add(root);
        return root;
    }
    // Plays until the first action choice asked once the log holds `answers`.
    static void playTo(LocalGameScene& scene, RandomSeatRoot& root, int32_t answers) {
        // The condition outlives this call inside the root, so it holds the recorder by value and
        // not through a local reference.
        auto recorder = root.recorder();
        *root.halt = [recorder, answers](const Request& asked) {
            // Both parts must hold, so play can run past the wanted count: with 40 asked for and a
            // choice of action not due until answer 43, it halts at 43.
            return recorder->requestCount() >= answers && isChoice(asked);
        };
        scene.play(root);
    }

    LocalGameScene game;
};

TEST_F(UIGameRootNodeTest, TheTutorialsRequestsFileIsItsSeedAndTheLogInTheFileForm) {
    auto root = Node::create<RandomSeatTutorialRoot>(game.storage());
    root->playerData() = TutorialUIGameRootNode::tutorialRows();
    root->savePlayerData();
    {
        // Lines are captured within this block alone, around the add, since the start-up is what
        // reports the seed.
        logic_test_support::TraceLines trace;
        game.add(root);
        ASSERT_FALSE(trace.lines().empty());
        EXPECT_EQ(trace.lines()[0], "RandomSeatTutorialRoot seed: 87654321");
    }
    EXPECT_EQ(seatNames(*root), (std::vector<std::string>{"Third", "Fourth", "Fifth"}));
    auto recorder = root->recorder();
    *root->halt = [recorder](const Request& asked) { return recorder->requestCount() >= 12 && isChoice(asked); };
    game.play(*root);

    const std::string bytes = game.fileBytes(TutorialUIGameRootNode::tutorialSaveRequestsFilename());
    const std::string text = root->recorder()->encodeRecordedRequests();
    // Four bytes of seed and four of length come before the text.
    ASSERT_EQ(bytes.size(), 8 + text.size());
    EXPECT_EQ(bigEndian(bytes, 0), 87654321u);
    EXPECT_EQ(bigEndian(bytes, 4), text.size());
    EXPECT_EQ(bytes.substr(8), text);
    // No temporary file is left beside the saves.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(game.folder)) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{TutorialUIGameRootNode::tutorialSavePlayersFilename(),
                                            TutorialUIGameRootNode::tutorialSaveRequestsFilename()}));
    // The local game's name stays free while the tutorial is saved, so neither kind of game offers
    // the other's save for resuming.
    EXPECT_FALSE(UIGameRootNode::isSavedGame(REQUESTS, game.storage()));
    EXPECT_TRUE(
        UIGameRootNode::isSavedGame(TutorialUIGameRootNode::tutorialSaveRequestsFilename(), game.storage()));

    // Taken before the root leaves the scene, as the state that the replay below has to reach.
    const std::string live = modelText(*root);
    root->removeFromParent();
    auto resumed = Node::create<RandomSeatTutorialRoot>(game.storage());
    // A tutorial has its seed from construction, before a file is read. The same check after the
    // add shows that resuming leaves it alone.
    EXPECT_EQ(resumed->seed(), 87654321u);
    resumed->loadSavedPlayerData();
    game.add(resumed);
    EXPECT_EQ(resumed->seed(), 87654321u);
    EXPECT_EQ(seatNames(*resumed), (std::vector<std::string>{"Third", "Fourth", "Fifth"}));
    EXPECT_EQ(modelText(*resumed), live);
}

// The file is read back inside the recording event, so the test sees what had been written by the
// time of that one answer. An answer with index 7 is the eighth: the file then holds 8 if it was
// saved at once and 7 if it waits.
TEST_F(UIGameRootNodeTest, OnlyTheChoiceOfAnActionOtherThanPassingWaitsForTheNextAnswer) {
    auto root = newGame();
    int32_t deferred = 0;
    int32_t passes = 0;
    int32_t others = 0;
    // The variable's value is of no interest; its address is the listener's key.
    const int key = 0;
    root->recorder()->addEventListener(
        quandrel::arbiter::request::RequestRecorderEvent::REQUEST_RECORDED,
        quandrel::event::Listener::keyed(&key, [&](quandrel::event::Event& e) {
            auto& event = static_cast<quandrel::arbiter::request::RequestRecorderEvent&>(e);
            const int32_t saved = savedAnswers(game.fileBytes(REQUESTS));
            auto choice = std::dynamic_pointer_cast<ChooseActionRequest>(event.request());
            // The event carries the seat's name, which is also the name of its colour, and the
            // colour leads to the player's model.
            auto color = std::dynamic_pointer_cast<PlayerColor>(
                orvik::enum_::Enum::enumForName(event.playerName(), PlayerColor::staticClass()));
            // The chosen index is a place in the list that was offered. This works as long as the
            // event comes before the action changes that list.
            const auto& actions = *root->gameModel()->playerModelForColor(color)->availableActions();
            const bool pass =
                choice && dynamic_cast<tavimore::model::speciesability::coreability::PassSpeciesAbility*>(
                              actions.at(choice->choseActionIndex()).get());
            if (choice && !pass) {
                ++deferred;
                EXPECT_EQ(saved, event.requestIndex()) << event.request()->toString();
            } else {
                // A choice other than passing went to the branch above, so "others" counts the
                // answers that are no choice of action.
                ++(pass ? passes : others);
                EXPECT_EQ(saved, event.requestIndex() + 1) << event.request()->toString();
            }
        }));
    playTo(game, *root, 90);
    // Without these three checks a game that met just one kind of answer would pass with the other
    // branch untested.
    EXPECT_GT(deferred, 0);
    EXPECT_GT(passes, 0);
    EXPECT_GT(others, 0);
}

TEST_F(UIGameRootNodeTest, RowsInAnotherOrderMakeTheSameGame) {
    std::vector<PlayerRow> rows = logic_test_support::mixedRows(4);
    auto root = newGame(rows);
    // A scene of its own, so the two games do not write their saves over each other.
    LocalGameScene other;
    auto reversed = Node::create<RandomSeatRoot>(other.storage());
    reversed->setSeed(4242);
    // The rows are set in memory and not saved, as this game is not resumed. The seed above must
    // equal newGame's default, or the two deals would differ for another reason than the order.
    reversed->playerData().assign(rows.rbegin(), rows.rend());
    other.add(reversed);

    // Compared once after the deal and again after play, so that a difference shows where it
    // began.
    EXPECT_EQ(seatNames(*reversed), seatNames(*root));
    EXPECT_EQ(modelText(*reversed), modelText(*root));
    playTo(game, *root, 40);
    playTo(other, *reversed, 40);
    EXPECT_EQ(reversed->recorder()->encodeRecordedRequests(), root->recorder()->encodeRecordedRequests());
    EXPECT_EQ(modelText(*reversed), modelText(*root));
}

TEST_F(UIGameRootNodeTest, AResumedGameEqualsTheGameThatWasSaved) {
    auto root = newGame(logic_test_support::mixedRows(4));
    playTo(game, *root, 70);
    const std::string live = modelText(*root);
    // This is where the random generator stands after play, unlike the root's seed, which stays
    // the 4242 the game started from. A replay that drew one number more or less would end in
    // another state.
    const uint32_t state = root->logicRandom()->seed();
    const int32_t answers = root->recorder()->requestCount();
    // The live game can be compared with its save only if the file has caught up. With a choice
    // still waiting for its next answer, the resumed game would be one answer short.
    ASSERT_EQ(savedAnswers(game.fileBytes(REQUESTS)), answers);
    root->removeFromParent();

    auto resumed = resumedGame();
    EXPECT_EQ(resumed->seed(), 4242u);
    EXPECT_EQ(resumed->recorder()->requestCount(), answers);
    EXPECT_EQ(resumed->logicRandom()->seed(), state);
    EXPECT_EQ(modelText(*resumed), live);
    // The replay took its answers from the log through the proxies, so no live seat was asked
    // during it.
    for (const auto& seat : resumed->seats) EXPECT_EQ(seat->answered(), 0);
    // The live seats take over from there.
    playTo(game, *resumed, answers + 10);
    EXPECT_GE(resumed->recorder()->requestCount(), answers + 10);
}

TEST_F(UIGameRootNodeTest, UndoRebuildsTheGameAsItStoodBeforeTheLastAction) {
    auto root = newGame();
    // The model's text at each choice of action, by the number of answers recorded when it was
    // asked. Undo has to land on one of these points.
    std::map<int32_t, std::string> atChoice;
    auto recorder = root->recorder();
    *root->halt = [&, recorder](const Request& asked) {
        if (!isChoice(asked)) return false;
        atChoice[recorder->requestCount()] = modelText(*root);
        return recorder->requestCount() >= 40;
    };
    game.play(*root);
    const int32_t before = recorder->requestCount();

    // Undo does not turn the model back. It puts a newly built root in the old one's place, so the
    // old pointer and its recorder no longer belong to the running game.
    auto fresh = root->undoLastAction();
    EXPECT_EQ(root->parentNode(), nullptr);
    EXPECT_EQ(fresh->parentNode(), game.scene.get());
    EXPECT_NE(dynamic_cast<RandomSeatRoot*>(fresh.get()), nullptr);
    // Suppose play halted at 41 answers and the last action was a choice with two follow-up
    // answers: 38 remain, and the model must read as it did when that choice was asked.
    const int32_t after = fresh->recorder()->requestCount();
    EXPECT_LT(after, before);
    // The file is cut back together with the log, so closing the program now would not bring the
    // undone action back.
    EXPECT_EQ(savedAnswers(game.fileBytes(REQUESTS)), after);
    // Has to come before the lookup below, since operator[] would add an empty text for an unknown
    // count and hide the real cause.
    ASSERT_EQ(atChoice.count(after), 1u);
    EXPECT_EQ(modelText(*fresh), atChoice[after]);
    // Resumed once: the game goes on at the next frame.
    EXPECT_ARBITER_IDLE(*fresh->arbiter());
}

TEST_F(UIGameRootNodeTest, AfterTheAddTheLiveArbiterIsPausedOnceAndOneResumeStartsPlay) {
    auto root = newGame();
    std::vector<std::string> names;
    for (const auto& child : root->nodes()) names.push_back(child->name());
    // The whole list is compared, order included, so a node added, dropped or moved in the
    // start-up shows here.
    EXPECT_EQ(names, (std::vector<std::string>{"TechnologyFactory", "ShipFactory", "ShipPartFactory",
                                               "PlayerProfileFactory", "SpeciesFactory", "GameModelFactory",
                                               "StateContainer", "PlayerContainer", "Controllers", "Updaters",
                                               "RequestRecorder", "ConcurrencyProvider", "GameModel", "GameRules",
                                               "Arbiter", "UIClones"}));
    // Compares the exact class, so a derived provider would not pass as the plain one.
    EXPECT_EQ(&root->concurrencyProvider()->getClass(), &tavimore::concurrency::ConcurrencyProviderNode::staticClass());
    // Built async, the root's computer decisions go to the background worker.
    auto async = Node::create<UIGameRootNode>(1, true, UIGameRootNode::GameOptions{}, game.storage());
    // This root is not added to the scene, so its provider has to be there from construction.
    EXPECT_NE(std::dynamic_pointer_cast<tavimore::concurrency::AsyncConcurrencyProviderNode>(
                  async->concurrencyProvider()),
              nullptr);
    EXPECT_ARBITER_PAUSED_BY(*root->arbiter(), 1);
    EXPECT_EQ(root->recorder()->arbiter(), root->arbiter());
    // A frame passes while the arbiter is paused and must record nothing. Without it, a root that
    // began to play by itself would go unnoticed.
    quandrel::QuandrelInternal::step(*game.scene, 1.0 / 60);
    EXPECT_EQ(root->recorder()->requestCount(), 0);
    playTo(game, *root, 5);
    EXPECT_GE(root->recorder()->requestCount(), 5);
}

TEST_F(UIGameRootNodeTest, SeatsAreWrappedTwiceWithAutomaticCombatAndOnceWithout) {
    // Without the option the nesting is playback proxy, then seat. With it, the automatic player
    // sits between the two.
    for (bool autoCombat : {false, true}) {
        SCOPED_TRACE(autoCombat);
        LocalGameScene scene;
        auto root = Node::create<RandomSeatRoot>(
            scene.storage(), autoCombat ? UIGameRootNode::GameOptions{GameOption::AutoCombat()}
                                        : UIGameRootNode::GameOptions{});
        root->playerData() = logic_test_support::mixedRows(3);
        scene.add(root);
        for (const auto& node : root->players()->nodes()) {
            auto proxy = std::dynamic_pointer_cast<TavimoreRequestPlaybackProxyNode>(node);
            ASSERT_NE(proxy, nullptr);
            auto inner = innerSeat(*proxy);
            ASSERT_NE(inner, nullptr);
            EXPECT_EQ(inner->name(), proxy->name());
            if (autoCombat) {
                auto automatic = std::dynamic_pointer_cast<tavimore::logic::player::auto_::AutoPlayerProxyNode>(inner);
                ASSERT_NE(automatic, nullptr);
                inner = innerSeat(*automatic);
                ASSERT_NE(inner, nullptr);
                // The names must agree at every level, so a seat is known by one name whichever
                // wrapper is asked.
                EXPECT_EQ(inner->name(), proxy->name());
            }
            EXPECT_NE(std::dynamic_pointer_cast<HaltingSeat>(inner), nullptr) << inner->toString();
        }
    }
}

TEST_F(UIGameRootNodeTest, NoPlasmaMissilesIsToldBeforeTheDealAndTheTutorialIgnoresIt) {
    for (bool without : {false, true}) {
        SCOPED_TRACE(without);
        LocalGameScene scene;
        auto root = Node::create<RandomSeatRoot>(
            scene.storage(), without ? UIGameRootNode::GameOptions{GameOption::NoPlasmaMissiles()}
                                     : UIGameRootNode::GameOptions{});
        root->playerData() = logic_test_support::mixedRows(2);
        scene.add(root);
        EXPECT_EQ(root->catalogue()->technologies().noPlasmaMissiles(), without);
        // Compares two truth values: the technology has to be missing with the option and present
        // without it, so one line serves both rounds.
        EXPECT_EQ(root->gameModel()->technologyWithName("plasma-missile") == nullptr, without);
    }
    // A tutorial players file that names the option anyway.
    auto rows = std::make_shared<runtime::Array>();
    // The players file is put together by hand here, under the same two keys that loading reads,
    // to get an option into a tutorial save.
    for (const PlayerRow& row : TutorialUIGameRootNode::tutorialRows()) rows->push(runtime::Value(row.toPlainObject()));
    auto options = orvik::collection::HashSet::create();
    options->add(runtime::Value(GameOption::NoPlasmaMissiles()));
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(rows), "playerData");
    output.writeObject(runtime::Value(options), "gameOptions");
    game.writeFile(TutorialUIGameRootNode::tutorialSavePlayersFilename(), fileForm(output.saveToJSONString()));
    auto tutorial = Node::create<RandomSeatTutorialRoot>(game.storage());
    tutorial->loadSavedPlayerData();
    game.add(tutorial);
    // The file named the option and loaded without an error, yet the catalogue was not told of it.
    EXPECT_FALSE(tutorial->catalogue()->technologies().noPlasmaMissiles());
}

TEST_F(UIGameRootNodeTest, ComputerSeatsAreNamedAfterTheirSpeciesAndOtherRowsArePeople) {
    auto rows = logic_test_support::mixedRows(3);
    // Turns a row into a remote one to show that such rows get a person's profile, like the local
    // ones.
    rows[2].type = PlayerRow::REMOTE;
    auto root = newGame(rows);
    for (const auto& player : *root->gameModel()->playerModels()) {
        auto profile = std::dynamic_pointer_cast<tavimore::model::player::AIPlayerProfile>(player->profile());
        // The seat of this colour is the one computer row among the three, so the other branch
        // covers both the local and the remote person.
        if (player->color() == PlayerColor::Second()) {
            ASSERT_NE(profile, nullptr);
            EXPECT_EQ(profile->name(), "Vedeviz");
            EXPECT_EQ(profile->character(), tavimore::model::player::AICharacter::Medium());
        } else {
            EXPECT_EQ(profile, nullptr);
            EXPECT_EQ(player->profile()->name(), "Player " + std::to_string(player->color()->index()));
        }
    }
}

TEST_F(UIGameRootNodeTest, PeoplesSeatsArePersonsSeats) {
    // Uses the root class itself, because RandomSeatRoot puts its own seats in place of the real
    // ones.
    auto root = Node::create<UIGameRootNode>(1, false, UIGameRootNode::GameOptions{}, game.storage());
    const auto rows = logic_test_support::mixedRows(3);
    // Leaves out the middle row, the computer's, so that the check below can hold for every seat.
    root->playerData() = {rows[0], rows[2]};
    game.add(root);
    for (const auto& proxy : root->players()->nodes()) {
        auto seat = innerSeat(static_cast<quandrel::core::ContainerNode&>(*proxy));
        EXPECT_NE(dynamic_cast<tavimore::logic::player::human::HumanPlayerNode*>(seat.get()), nullptr)
            << proxy->name();
    }
}

TEST_F(UIGameRootNodeTest, WithoutAPlayersFileThereIsNoSaveFile) {
    auto root = Node::create<RandomSeatRoot>(game.storage());
    root->playerData() = logic_test_support::mixedRows(2);
    EXPECT_ERROR(root->loadSavedPlayerData(), runtime::error::Error, "no save file");
    // The rows set above must not survive the failed load, or a game could start from rows that
    // were not in a save.
    EXPECT_TRUE(root->playerData().empty());
    // A log left without its rows is kept aside, so no resume is offered.
    game.writeFile(REQUESTS, "log");
    EXPECT_ERROR(root->loadSavedPlayerData(), runtime::error::Error, "no save file");
    EXPECT_FALSE(UIGameRootNode::isSavedGame(REQUESTS, game.storage()));
    // The log is moved with its bytes unchanged, although "log" is too short to be a requests
    // file.
    EXPECT_EQ(game.fileBytes(UIGameRootNode::backupFilename(REQUESTS)), "log");
}

// Each save writes through a temporary file of its own, so nothing another
// process (a second game on the same folder) or an earlier run left in the
// folder can make a save fail.
TEST_F(UIGameRootNodeTest, ASaveNeverDependsOnAFixedTemporaryFile) {
    // A directory with an entry inside takes the name a temporary file might have. A file cannot
    // be renamed over it and a plain remove fails on it, so a save that relied on this name would
    // break.
    std::filesystem::create_directories(game.folder / "save_requests_4.tmp.json" / "held");
    auto root = newGame();
    playTo(game, *root, 10);
    EXPECT_GE(savedAnswers(game.fileBytes(REQUESTS)), 10);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(game.folder)) {
        names.insert(entry.path().filename().string());
    }
    // The directory is still there, and the saves added nothing but their own two files.
    EXPECT_EQ(names, (std::set<std::string>{PLAYERS, REQUESTS, "save_requests_4.tmp.json"}));
}

TEST_F(UIGameRootNodeTest, ANewGameRemovesTheOldGamesLog) {
    auto root = newGame();
    playTo(game, *root, 10);
    EXPECT_TRUE(UIGameRootNode::isSavedGame(REQUESTS, game.storage()));
    root->removeFromParent();
    auto next = Node::create<RandomSeatRoot>(game.storage());
    next->playerData() = logic_test_support::mixedRows(5);
    // Saving the rows is enough to remove the old log: this root is not added to a scene before
    // the check.
    next->savePlayerData();
    EXPECT_FALSE(UIGameRootNode::isSavedGame(REQUESTS, game.storage()));
    auto reread = Node::create<RandomSeatRoot>(game.storage());
    reread->loadSavedPlayerData();
    EXPECT_EQ(reread->playerData().size(), 5u);
    // Read by another root, so the level has made the trip through the file and is not left over
    // in memory.
    EXPECT_EQ(reread->playerData()[1].aiDifficulty, tavimore::model::player::AICharacter::Medium());
}

// A players file of these rows (plain objects) and the options.
std::string playersFile(const std::vector<runtime::Value>& rows, bool withOptions = true) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(std::make_shared<runtime::Array>(rows)), "playerData");
    if (withOptions) output.writeObject(runtime::Value(orvik::collection::HashSet::create()), "gameOptions");
    return fileForm(output.saveToJSONString());
}

// Builds the row as the file stores it and not through PlayerRow, so that unknown types and
// species can be written. Without a level the key is left out.
runtime::Value row(const std::string& type, const std::shared_ptr<PlayerColor>& color, const std::string& species,
                   bool level = true) {
    auto plain = std::make_shared<runtime::PlainObject>();
    plain->set("type", runtime::Value(type));
    plain->set("color", runtime::Value(color));
    plain->set("species", runtime::Value(species));
    if (level) plain->set("aiDifficulty", runtime::Value(tavimore::model::player::AICharacter::Hard()));
    return runtime::Value(plain);
}

TEST_F(UIGameRootNodeTest, ADamagedSaveIsKeptAsideAndANewGameOffered) {
    auto root = newGame();
    playTo(game, *root, 30);
    root->removeFromParent();
    const std::string players = game.fileBytes(PLAYERS);
    const std::string requests = game.fileBytes(REQUESTS);
    // The cases cut the file at fixed places, and substr(8) needs the header to be there.
    ASSERT_GT(requests.size(), 8u);
    const std::string text = requests.substr(8);
    const std::string seed = requests.substr(0, 4);
    // Another kind's save stays as it is.
    game.writeFile(TutorialUIGameRootNode::tutorialSaveRequestsFilename(), "tutorial");

    // The log with its first action choice changed to one that was never offered.
    auto scratch = Node::create<TavimoreRequestRecorderNode>();
    scratch->decodeRecordedRequests(text);
    for (const auto& seat : scratch->requests().players()) {
        // Looks at each seat's first answer only. front() needs a seat to have at least one, which
        // 30 answers are played to provide.
        if (auto choice = std::dynamic_pointer_cast<ChooseActionRequest>(seat.entries.front().request)) {
            choice->setChoseActionIndex(99);
            break;
        }
    }
    // The length is worked out anew, so the header is right and the save can fail on nothing but
    // the answer itself.
    const std::string badAnswer = seed + fileForm(scratch->encodeRecordedRequests());
    // Well-formed text in the right form, but with another key where the log should be.
    orvik::object::ObjectOutputStream noLog;
    noLog.writeInt(1, "other");

    // Place 0 is the ancients' colour, which no seat may have. Places 1 to 6 are the seats'
    // colours.
    const auto C = PlayerColor::all();
    // One damaged save: which of the two files is replaced, with what bytes, and the text the
    // error must give after its fixed beginning. The first member just labels the trace.
    struct Case {
        const char* what;
        std::string file;
        std::string bytes;
        std::string reason;  // the end of the error's text
    };
    // The expected sizes leave out the header. Say the players file has 200 bytes: its header
    // gives 196 bytes of text, and with one byte added the file holds 197, which is its old size
    // less 3.
    const std::vector<Case> cases{
        {"requests shorter than the header", REQUESTS, requests.substr(0, 6),
         "Error: the file holds 6 bytes, fewer than its 8-byte header"},
        {"requests cut short", REQUESTS, requests.substr(0, requests.size() - 10),
         "Error: its header gives " + std::to_string(text.size()) + " bytes of text, the file holds " +
             std::to_string(text.size() - 10)},
        {"requests with bytes after the text", REQUESTS, requests + "\n",
         "Error: its header gives " + std::to_string(text.size()) + " bytes of text, the file holds " +
             std::to_string(text.size() + 1)},
        {"a seed of 0", REQUESTS, std::string(4, '\0') + requests.substr(4), "Error: its seed is 0"},
        {"no log", REQUESTS, seed + fileForm(noLog.saveToJSONString()),
         "object for key 'requests' does not exist"},
        {"an answer the game refuses", REQUESTS, badAnswer, "does not fit"},
        {"players shorter than the header", PLAYERS, players.substr(0, 3),
         "Error: the file holds 3 bytes, fewer than its 4-byte header"},
        {"players with bytes after the text", PLAYERS, players + "x",
         "bytes of text, the file holds " + std::to_string(players.size() - 3)},
        {"one row", PLAYERS, playersFile({row("ai", C[1], "duduz")}),
         "ArgumentError: player rows: 1 rows, a game takes 2 to 6"},
        {"seven rows", PLAYERS,
         playersFile({row("ai", C[1], "duduz"), row("ai", C[2], "duduz"), row("ai", C[3], "duduz"),
                      row("ai", C[4], "duduz"), row("ai", C[5], "duduz"), row("ai", C[6], "duduz"),
                      row("ai", C[6], "duduz")}),
         "ArgumentError: player rows: more than 6 rows, a game takes 2 to 6"},
        // Refused at the seventh row, before any later one is read.
        {"seven rows, the seventh no row", PLAYERS,
         playersFile({row("ai", C[1], "duduz"), row("ai", C[2], "duduz"), row("ai", C[3], "duduz"),
                      row("ai", C[4], "duduz"), row("ai", C[5], "duduz"), row("ai", C[6], "duduz"),
                      runtime::Value(3)}),
         "ArgumentError: player rows: more than 6 rows, a game takes 2 to 6"},
        {"a colour twice", PLAYERS, playersFile({row("ai", C[1], "duduz"), row("ai", C[1], "vedeviz")}),
         "ArgumentError: player row 1: colour First taken by row 0"},
        {"the ancients' colour", PLAYERS, playersFile({row("ai", C[0], "duduz"), row("ai", C[1], "vedeviz")}),
         "ArgumentError: player row 0: no seat colour"},
        {"an unknown species", PLAYERS, playersFile({row("ai", C[1], "duduz"), row("ai", C[2], "klingon")}),
         "ArgumentError: player row 1: unknown species \"klingon\""},
        {"an unknown type", PLAYERS, playersFile({row("robot", C[1], "duduz"), row("ai", C[2], "vedeviz")}),
         "ArgumentError: player row 0: unknown type \"robot\""},
        {"a computer seat without a level", PLAYERS,
         playersFile({row("ai", C[1], "duduz"), row("ai", C[2], "vedeviz", false)}),
         "ArgumentError: player row 1: an ai row without \"aiDifficulty\""},
        {"a row that is no keyed row", PLAYERS, playersFile({row("ai", C[1], "duduz"), runtime::Value(3)}),
         "ArgumentError: player row 1: not a keyed row"},
        {"no options", PLAYERS, playersFile({row("ai", C[1], "duduz"), row("ai", C[2], "vedeviz")}, false),
         "ArgumentError: object for key 'gameOptions' does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : {PLAYERS, REQUESTS}) {
            // Backups of the case before would otherwise satisfy the checks below. Removing a file
            // that is not there is no error.
            std::filesystem::remove(game.folder / UIGameRootNode::backupFilename(name));
        }
        // Both files are written anew, one damaged and the other good, so the case has a single
        // cause.
        game.writeFile(PLAYERS, c.file == PLAYERS ? c.bytes : players);
        game.writeFile(REQUESTS, c.file == REQUESTS ? c.bytes : requests);
        const std::string prefix = "saved game '" + (game.folder / c.file).string() + "' cannot be resumed (kept as '" +
                                   (game.folder / UIGameRootNode::backupFilename(c.file)).string() + "'): ";
        auto resumed = Node::create<RandomSeatRoot>(game.storage());
        try {
            // Some damage shows when the rows are read and some not until the add replays the log,
            // so both calls stand inside the try. An error of another type is not caught here and
            // fails the test.
            resumed->loadSavedPlayerData();
            game.add(resumed);
            ADD_FAILURE() << "the save was accepted";
        } catch (const runtime::error::IOError& error) {
            // rfind from position 0 can match at the start alone, so this asks whether the message
            // begins with the prefix.
            EXPECT_EQ(error.message().rfind(prefix, 0), 0u) << error.message();
            const std::string& message = error.message();
            // The search starts behind the prefix, so a reason cannot be found by chance in one of
            // the paths.
            EXPECT_TRUE(message.size() >= c.reason.size() &&
                        message.find(c.reason, prefix.size()) != std::string::npos)
                << message;
        }
        // The add may have failed with the root already in the scene, and the next case needs the
        // scene without it.
        resumed->removeFromParent();
        EXPECT_FALSE(UIGameRootNode::isSavedGame(REQUESTS, game.storage()));
        EXPECT_FALSE(std::filesystem::exists(game.folder / PLAYERS));
        EXPECT_EQ(game.fileBytes(UIGameRootNode::backupFilename(c.file)), c.bytes);
        // The undamaged file is put aside as well. Left alone, it would be half a save in the way
        // of the next game.
        EXPECT_EQ(game.fileBytes(UIGameRootNode::backupFilename(c.file == PLAYERS ? REQUESTS : PLAYERS)),
                  c.file == PLAYERS ? requests : players);
        EXPECT_EQ(game.fileBytes(TutorialUIGameRootNode::tutorialSaveRequestsFilename()), "tutorial");
    }
    // The program offers a new game, which starts and plays in the same scene.
    auto fresh = newGame();
    playTo(game, *fresh, 10);
    EXPECT_GE(fresh->recorder()->requestCount(), 10);
}

}  // namespace

// The root's own seats for computer rows: each a computer seat inside its
// playback proxy, deciding in place and saved after its answers (beginners,
// whose decisions are the quickest: whole games are WholeGamesResumeTest's).
TEST_F(UIGameRootNodeTest, ComputerRowsAreComputerSeatsThatPlayAndSave) {
    // The second argument is false, so the computer seats decide within the step and the loop
    // below needs no waiting for a worker.
    auto root = Node::create<UIGameRootNode>(1, false, UIGameRootNode::GameOptions{}, game.storage());
    root->setSeed(4242);
    auto rows = logic_test_support::mixedRows(2);
    for (auto& row : rows) {
        // Replaces the whole row, so that people's rows become computer rows too, and keeps just
        // the colour and species.
        row = PlayerRow{PlayerRow::AI, std::nullopt, row.color, row.species,
                        tavimore::model::player::AICharacter::Beginner()};
    }
    root->playerData() = rows;
    root->savePlayerData();
    game.add(root);
    for (const auto& proxy : root->players()->nodes()) {
        ASSERT_NE(std::dynamic_pointer_cast<tavimore::logic::player::TavimoreRequestPlaybackProxyNode>(proxy), nullptr);
        auto seat = innerSeat(dynamic_cast<const quandrel::core::ContainerNode&>(*proxy));
        ASSERT_NE(std::dynamic_pointer_cast<tavimore::logic::ai::seats::AIPlayerNode>(seat), nullptr);
        EXPECT_EQ(seat->name(), proxy->name());
    }
    root->arbiter()->resumeExecution();
    // The limit makes a game that stops answering fail at the check below instead of hanging. 2000
    // steps of a sixtieth are about 33 seconds of game time.
    for (int step = 0; step < 2000 && root->recorder()->requestCount() < 12; ++step) {
        quandrel::QuandrelInternal::step(*game.scene, 1.0 / 60);
    }
    ASSERT_GE(root->recorder()->requestCount(), 12);
    // Two fewer than were recorded, because the file may trail the log: a choice of action other
    // than passing is not written until the next answer.
    EXPECT_GE(savedAnswers(game.fileBytes(REQUESTS)), 10);
}
