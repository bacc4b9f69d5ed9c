// A person's seat in a local game against computer seats, with automatic
// combat: the person, scripted by bar triggers, passes every action choice
// and cancels every upkeep offer, round after round.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/FakeControllers.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

using quandrel::core::Node;
using tavimore::PlayerRow;
using tavimore::logic::player::human::HumanPlayerNode;
using tavimore::model::PlayerColor;
using tavimore::logic::player::human::plugin::HumanPlayerBaseActionRequestPluginNode;
namespace action = tavimore::logic::player::human::plugin::action;

namespace {

// The local root, keeping its person's seat.
class PersonRoot : public tavimore::UIGameRootNode {
    ORVIK_CLASS(PersonRoot)
public:
    // The game gets the automatic combat option, so the loop below has no answers for battle
    // requests.
    explicit PersonRoot(tavimore::StorageFolder storage)
        : UIGameRootNode(1, false, GameOptions{tavimore::model::GameOption::AutoCombat()}, std::move(storage)) {}
    // Filled by the hook below while the root sets up its seats; null before that.
    std::shared_ptr<HumanPlayerNode> person;

protected:
    // Returns the stored node itself, so the seat driven by the loop is the one in the game.
    SeatPtr setupHumanPlayer(const PlayerModelPtr& playerModel) override {
        person = Node::create<HumanPlayerNode>(playerModel);
        return person;
    }
};
ORVIK_DEFINE_CLASS(PersonRoot, "tests.human::PersonRoot", tavimore::UIGameRootNode)

TEST(HumanSeatLocalGame, APersonWhoPassesPlaysRoundAfterRoundAgainstComputerSeats) {
    logic_test_support::LocalGameScene scene;
    auto root = Node::create<PersonRoot>(scene.storage());
    // A fixed seed and fixed rows, both set before the root joins the scene, give each run the
    // same starting point.
    root->setSeed(777);
    root->playerData() = {
        PlayerRow{PlayerRow::HUMAN, "Player One", PlayerColor::First(), "terran_republic", nullptr},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Second(), "vedeviz",
                  tavimore::model::player::AICharacter::all()[0]},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Third(), "rerudo",
                  tavimore::model::player::AICharacter::all()[1]},
    };
    scene.add(root);
    auto controllers = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
    ASSERT_NE(controllers, nullptr);
    auto bar = Node::create<humantest::FakeActionBarController>();
    auto ui = Node::create<humantest::FakeUIController>();
    auto popups = Node::create<humantest::FakePopupController>();
    // All three fakes are in the tree before the arbiter is resumed and can send the seat its
    // first request.
    controllers->addNode(bar);
    controllers->addNode(ui);
    controllers->addNode(popups);
    ASSERT_NE(root->person, nullptr);

    logic_test_support::TraceLines trace;
    auto& arbiter = *root->arbiter();
    arbiter.resumeExecution();
    int passes = 0;
    int upkeepCancels = 0;
    int frames = 0;
    // Three rounds; with TAVIMORE_WHOLE_GAME set, the whole game to its end.
    const bool whole = std::getenv("TAVIMORE_WHOLE_GAME") != nullptr;
    // In a whole game 1000 is just a ceiling: the loop is expected to leave through ended() or a
    // stopped arbiter long before it.
    const int rounds = whole ? 1000 : 3;
    // Evaluated anew on each pass, since the phase changes while the frames are stepped.
    auto ended = [&] { return root->gameModel()->gamePhase() == tavimore::model::GamePhaseType::EndGame(); };
    // Without the variable the loop ends once the current round reaches 3. The frame limit of
    // 200000, about 3333 seconds of game time, stops a game that makes no progress.
    for (; frames < 200000 && !arbiter.isStopped() && !ended() && root->gameModel()->currentRound() < rounds;
         ++frames) {
        quandrel::QuandrelInternal::step(*scene.scene, 1.0 / 60);
        bar->settle();
        // Frames go on until the game waits for the person and the bar has come to rest; a trigger
        // before that could meet controls that are not up yet.
        if (!arbiter.isPaused() || !bar->settled()) continue;
        auto active = root->person->activePlugin();
        // The person acts once the displays are up and the game waits for them.
        if (auto choose = std::dynamic_pointer_cast<action::HumanPlayerChooseActionRequestPluginNode>(active)) {
            if (!choose->displaysRefreshed()) continue;
            // An empty action history means the person has done nothing yet, and the bar is
            // answered with "pass". Once the history has an entry, the same choice is answered
            // with "endTurn".
            const bool first = root->person->playerModel()->actionHistory()->isEmpty();
            bar->trigger(first ? "pass" : "endTurn");
            // Counts both kinds of answer, so it can be higher than the number of rounds played.
            ++passes;
        } else if (auto offer = std::dynamic_pointer_cast<HumanPlayerBaseActionRequestPluginNode>(active)) {
            // This branch comes after the action choice because it tests for the base type and
            // would take derived plugins as well.
            if (!offer->displaysSetUp()) continue;
            bar->trigger("cancel");
            ++upkeepCancels;
        } else {
            break;  // paused by something the person cannot answer
        }
    }
    if (whole) {
        // A stopped arbiter counts as an end too, so the test accepts either way out and names the
        // round when neither happened.
        EXPECT_TRUE(ended() || arbiter.isStopped()) << "round " << root->gameModel()->currentRound();
    } else {
        // The counters in the message tell a game that hung on one request from one that ran out
        // of frames.
        EXPECT_GE(root->gameModel()->currentRound(), rounds)
            << "frames " << frames << ", passes " << passes << ", upkeep offers cancelled " << upkeepCancels;
    }
    // Guards against a run that reached its round without the person having been asked.
    EXPECT_GE(passes, 2);
    // Every refill of the bar was for a choice the person made.
    EXPECT_GE(bar->refills, passes);
    // No request of the person's reached the catch-all.
    for (const auto& line : trace.lines()) EXPECT_EQ(line.find("PhonyHumanPlayerPlugin"), std::string::npos) << line;
    // When the loop ends, each answer given has left the seat: nothing is marked ready and the
    // queue is empty.
    EXPECT_FALSE(root->person->readyToSend());
    EXPECT_EQ(root->person->requestsToSend()->size(), 0);
}

}  // namespace
