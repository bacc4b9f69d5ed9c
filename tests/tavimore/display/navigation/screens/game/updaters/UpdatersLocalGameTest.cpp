// Whole games on the game screen with every updater at work: the seats are
// random seats (and a person's real seat), the controllers and the
// navigator are the real ones, and a popup is closed as soon as a touch
// would close it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/ScreenGame.h"
#include "tavimore/logic/state/game/phase/combat/RetreatStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/PlayerModel.h"

namespace {

using quandrel::core::Node;
using quandrel::event::Listener;
using tavimore::PlayerRow;
using tavimore::model::PlayerColor;
using updatertest::ScreenGame;
namespace events = tavimore::display::navigation::screens::game::controllers::event;

// Three AI seats on the Beginner character, in the order First, Second, Third. The order matters
// to callers: the test with a person overwrites index 1 and has to give that row the Second colour
// again.
std::vector<PlayerRow> computerRows() {
    return {
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::First(), "terran_republic",
                  tavimore::model::player::AICharacter::Beginner()},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Second(), "vedeviz",
                  tavimore::model::player::AICharacter::Beginner()},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Third(), "rerudo",
                  tavimore::model::player::AICharacter::Beginner()},
    };
}

// A notice dispatched on a node, logged under a name.
void logEvents(const std::shared_ptr<Node>& node, const std::vector<std::pair<const char*, std::string>>& types,
               std::vector<std::string>& log, const void* key) {
    // Numbers the listeners under the one key, so eight types take slots 1 to 8 and no two
    // registrations on a node share the same key and slot.
    std::intptr_t slot = 0;
    for (const auto& [type, name] : types) {
        // The name is copied into the listener because the list of types may be a temporary that
        // ends with the call. The log is held by reference, so it has to outlive every dispatch
        // that can reach the listener.
        node->addEventListener(type, Listener::keyed(key, ++slot, [&log, name = name] { log.push_back(name); }));
    }
}

TEST(UpdatersLocalGame, ComputerSeatsPlayToTheFinishedScreenAndEveryHoldIsReleased) {
    ScreenGame game(computerRows(), 4242);
    ASSERT_TRUE(game.screen->updatersEnabled());
    auto& arbiter = *game.root->arbiter();
    auto popups = game.popups();
    auto battle = game.battle();
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(battle, nullptr);

    // Every new-round popup is shown while the engine waits, once per round at least.
    std::map<int32_t, int> newRoundPopups;
    int ungatedPopups = 0;
    // Only the address is used, as the key under which the listener is added here and removed at
    // the end of the test.
    int token = 0;
    // SHOW comes for other kinds of popup too, hence the filter. The pause is read inside the
    // dispatch, at the moment the popup appears; a check after the frame could miss a hold that
    // came late or had already ended.
    popups->addEventListener(events::PopupControllerEvent::SHOW, Listener::keyed(&token, [&] {
        if (!game.showing(ScreenGame::Kind::NewRound)) return;
        ++newRoundPopups[game.root->gameModel()->currentRound()];
        if (!arbiter.isPaused()) ++ungatedPopups;
    }));
    // The battle controller's notices and the begin-battle popup in one log.
    std::vector<std::string> battleLog;
    logEvents(battle,
              {{events::BattleControllerEvent::CREATED, "created"},
               {events::BattleControllerEvent::SHOWN, "shown"},
               {events::BattleControllerEvent::FIRED, "fired"},
               {events::BattleControllerEvent::RECEIVED_FIRE, "receivedFire"},
               {events::BattleControllerEvent::RECEIVED_NUKE, "receivedNuke"},
               {events::BattleControllerEvent::SHIPS_DESTROYED, "destroyedShips"},
               {events::BattleControllerEvent::SHIPS_RETREATED, "retreated"},
               {events::BattleControllerEvent::DESTROYED, "destroyed"}},
              battleLog, &battleLog);
    int beginBattle = 0;
    // Writes into the same log as the battle controller's notices, so the order between the popup
    // and those notices can be read from their positions.
    popups->addEventListener(events::PopupControllerEvent::SHOW, Listener::keyed(&beginBattle, [&] {
        if (game.showing(ScreenGame::Kind::BeginBattle)) battleLog.push_back("beginBattlePopup");
    }));
    int bankruptcyPopups = 0;
    popups->addEventListener(events::PopupControllerEvent::SHOW, Listener::keyed(&bankruptcyPopups, [&] {
        if (game.showing(ScreenGame::Kind::TotalBankruptcy)) ++bankruptcyPopups;
    }));
    int retreatStates = 0;
    // Counts the switches into a retreat state on the engine's side, to be compared later with the
    // retreats seen on screen. The cast gives null for any other state, which is then not counted.
    arbiter.addEventListener(quandrel::arbiter::ArbiterStateEvent::WILL_SWITCH_STATE,
                             Listener::keyed(&retreatStates, [&](quandrel::event::Event& e) {
                                 auto& s = static_cast<quandrel::arbiter::ArbiterStateEvent&>(e);
                                 if (dynamic_cast<tavimore::logic::state::game::phase::combat::RetreatStateNode*>(
                                         s.newState().get())) {
                                     ++retreatStates;
                                 }
                             }));

    // Every hold is released: the engine runs again after each, and the
    // count never goes below 0 (a resume without its pause throws).
    // The other seats' answers are replayed on the UI clone on the way.
    int clones = 0;
    auto uiClones = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(game.root->getNodeByName("UIClones"));
    ASSERT_NE(uiClones, nullptr);
    int pausedFrames = 0;
    int runningFrames = 0;
    int frames = 0;
    // The frame limit turns a game that gets stuck into a failed expectation, with the frame and
    // round printed, instead of a test that never ends.
    for (; frames < 60000 && game.finishedScreens == 0; ++frames) {
        game.frame();
        // The conditional picks one of the two counters and the increment applies to it, so the
        // two always add up to the number of frames run.
        ++(arbiter.pausedCount() > 0 ? pausedFrames : runningFrames);
        // Counts frames in which a clone is present, not clones: three clones that stay for two
        // frames add 2.
        if (uiClones->nodeCount() > 0) ++clones;
    }
    EXPECT_EQ(game.finishedScreens, 1) << "frames " << frames << ", round " << game.root->gameModel()->currentRound();
    EXPECT_TRUE(game.screen->gameFinished());
    EXPECT_EQ(arbiter.pausedCount(), 0);
    EXPECT_GT(pausedFrames, 100);
    EXPECT_GT(clones, 100);
    EXPECT_EQ(uiClones->nodeCount(), 0);
    EXPECT_GT(runningFrames, 0);
    EXPECT_EQ(ungatedPopups, 0);
    // The random seats overspend and go bankrupt in the second round's upkeep.
    const int32_t rounds = game.root->gameModel()->currentRound();
    EXPECT_GE(rounds, 1);
    // Rounds count from 0 and the current one is left out: if the game ends with currentRound() at
    // 2, rounds 0 and 1 must each have had a popup. A round missing from the map reads as 0 and
    // fails.
    for (int32_t round = 0; round < rounds; ++round) EXPECT_GE(newRoundPopups[round], 1) << "round " << round;
    EXPECT_GT(bankruptcyPopups, 0);

    // Every battle: opened on screen after the announcement, fought, closed.
    ASSERT_FALSE(battleLog.empty());
    // Cuts the log into one group per battle. Each entry joins the last group, and "destroyed"
    // then opens a new one, so a log with two complete battles gives three groups, the third
    // empty.
    std::vector<std::vector<std::string>> battles(1);
    for (const auto& entry : battleLog) {
        battles.back().push_back(entry);
        if (entry == "destroyed") battles.emplace_back();
    }
    // Drops the group after the last "destroyed", whether empty or an unfinished battle. If no
    // battle was closed, nothing remains and the next assertion stops the test.
    battles.pop_back();
    ASSERT_FALSE(battles.empty());
    int salvos = 0;
    int retreats = 0;
    for (const auto& fight : battles) {
        // Guards the fixed indices below. Four is the shortest complete battle: popup, created,
        // shown, destroyed.
        ASSERT_GE(fight.size(), 4u);
        EXPECT_EQ(fight[0], "beginBattlePopup");
        EXPECT_EQ(fight[1], "created");
        EXPECT_EQ(fight[2], "shown");
        EXPECT_EQ(fight.back(), "destroyed");
        // Starts afresh for each battle, so a salvo in one cannot excuse hits in the next. One
        // salvo is enough for all later hits of the same battle.
        bool fired = false;
        for (const auto& entry : fight) {
            if (entry == "fired") {
                fired = true;
                ++salvos;
            }
            if (entry == "receivedFire") {
                EXPECT_TRUE(fired) << "hits received before a salvo";
            }
            if (entry == "retreated") ++retreats;
        }
    }
    EXPECT_GT(salvos, 0);
    // Retreats depend on what the random seats choose, so a notice is demanded only if the engine
    // entered a retreat state.
    if (retreatStates > 0) {
        EXPECT_GT(retreats, 0);
    }
    // The listeners write to locals that are destroyed before the game, which was declared first.
    // The key identifies each one, so an empty body is enough for the removal.
    popups->removeEventListener(events::PopupControllerEvent::SHOW, Listener::keyed(&token, [] {}));
    popups->removeEventListener(events::PopupControllerEvent::SHOW, Listener::keyed(&beginBattle, [] {}));
    popups->removeEventListener(events::PopupControllerEvent::SHOW, Listener::keyed(&bankruptcyPopups, [] {}));
}

TEST(UpdatersLocalGame, APersonIsHandedTheTurnWithTheBeginTurnPopupBeforeTheirPluginStarts) {
    auto rows = computerRows();
    // Replaced before the game is built, so that exactly one seat belongs to a person.
    rows[1] = PlayerRow{PlayerRow::HUMAN, "player two", PlayerColor::Second(), "vedeviz", nullptr};
    ScreenGame game(rows, 99);
    ASSERT_EQ(game.root->people.size(), 1u);
    auto person = game.root->people[0];
    auto& arbiter = *game.root->arbiter();
    bool open = true;
    // Set before the first frame, since the popup could otherwise be closed as soon as it appears.
    // Other popups are still closed, which lets the game reach this turn; clearing the flag
    // releases this one too.
    game.keepOpen = [&] { return open && game.showing(ScreenGame::Kind::BeginTurn); };
    int frames = 0;
    for (; frames < 3000 && !game.showing(ScreenGame::Kind::BeginTurn); ++frames) game.frame();
    ASSERT_TRUE(game.showing(ScreenGame::Kind::BeginTurn)) << "frames " << frames;
    EXPECT_EQ(game.root->gameModel()->gamePhase(), tavimore::model::GamePhaseType::Action());
    EXPECT_EQ(game.root->gameModel()->currentPlayerColor(), PlayerColor::Second());
    // The game waits for the popup: the person's seat is not asked yet.
    for (int i = 0; i < 50; ++i) game.frame();
    EXPECT_TRUE(arbiter.isPaused());
    EXPECT_EQ(person->activePlugin(), nullptr);
    open = false;
    // Stops at the first frame with an active plugin, so the last expectation checks that the
    // popup is already gone by then.
    for (frames = 0; frames < 100 && !person->activePlugin(); ++frames) game.frame();
    EXPECT_NE(person->activePlugin(), nullptr);
    EXPECT_FALSE(game.showing(ScreenGame::Kind::BeginTurn));
}

}  // namespace
