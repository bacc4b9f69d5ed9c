// A person assigns the hits of First's salvo to Second's ships: by drag, by
// taking hits back, by automatic assignment, and shoots; the answer, the
// side button and the info texts follow each step.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "orvik/collection/TypedMap.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignHitsRequestPluginNode.h"
#include "tavimore/logic/player/human/support/BattleSeatScene.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using tavimore::display::navigation::screens::game::controllers::event::BattleControllerButtonEvent;
using tavimore::logic::player::human::plugin::combat::HumanPlayerAssignHitsRequestPluginNode;
using tavimore::logic::request::combat::AssignHitsRequest;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

// Drives the assign-hits plugin through a battle seat whose display records its calls, and checks
// those calls, the side button's label and the answer that gets queued. A test makes its hits
// first, because the request carries their indexes; reveal() then asks and settles, drops, taps
// and presses follow, and answer() reads the result. That result is the asked request itself,
// filled with a map from hit index to unit id, which entries() copies into a std::map so that
// whole answers compare with ==. Pressing a button and queueing the answer are separate steps, so
// tests settle between the two.
std::map<int32_t, int32_t> entries(const orvik::collection::TypedMap<int32_t, int32_t>& map) {
    std::map<int32_t, int32_t> result;
    map.forEach([&](const int32_t& key, const int32_t& value) { result[key] = value; });
    return result;
}

// Holds the ids the tests aim with: First's ships roll the hits, Second's two interceptors and
// dreadnought take them. The expected labels and answers rest on how these ships are built: the
// cruiser's computer adds 1, First's interceptor adds nothing, Second's interceptors have shields
// of 1 and the dreadnought has none. With 6 needed, a cruiser's 5 reaches 5 + 1 = 6 on the
// dreadnought but only 5 + 1 − 1 = 5 on an interceptor.
class AssignHitsTest : public ::testing::Test, protected humantest::BattleSeatScene {
protected:
    void SetUp() override {
        // The flag picks the side, true for First and false for Second. at(0) throws if the scene
        // has no such ship, so a changed fleet shows up here rather than as a wrong id later.
        interceptor = unitIDs(true, ShipType::Interceptor()).at(0);
        cruiser = unitIDs(true, ShipType::Cruiser()).at(0);
        enemyInterceptors = unitIDs(false, ShipType::Interceptor());
        dreadnought = unitIDs(false, ShipType::Dreadnought()).at(0);
    }
    // Asks with the salvo and lets the reveal end.
    void reveal(std::initializer_list<int32_t> hits) {
        request = std::make_shared<AssignHitsRequest>(indexes(hits), 0);
        // A failed ASSERT_TRUE returns from this helper only; the calling test carries on.
        ASSERT_TRUE(paused(ask(request)));
        settle();
        // Dropping the calls made by the reveal lets a test compare the whole list with what its
        // own actions cause. A test about the reveal itself therefore has to ask without this
        // helper.
        battle->calls.clear();
    }
    // The cast to a reference throws std::bad_cast when a plugin of another type is active.
    HumanPlayerAssignHitsRequestPluginNode& plugin() {
        return dynamic_cast<HumanPlayerAssignHitsRequestPluginNode&>(*seat->activePlugin());
    }
    // The comparison is by pointer: the queued object has to be the very request that was asked,
    // with the assignments written into it, and not an equal copy.
    std::map<int32_t, int32_t> answer() {
        auto queuedAnswer = std::dynamic_pointer_cast<AssignHitsRequest>(queued());
        EXPECT_EQ(queuedAnswer, request);
        return entries(*queuedAnswer->assignedHits());
    }

    // Unit ids stay at -1 until SetUp has looked them up.
    int32_t interceptor = -1;
    int32_t cruiser = -1;
    std::vector<int32_t> enemyInterceptors;
    int32_t dreadnought = -1;
    std::shared_ptr<AssignHitsRequest> request;
};

// Asks directly instead of through reveal(), which would clear the very calls checked here.
TEST_F(AssignHitsTest, TheRevealOffersAutoAssignmentWhileSomethingCanHit) {
    const int32_t six = hit(cruiser, 6);
    request = std::make_shared<AssignHitsRequest>(indexes({six}), 0);
    EXPECT_TRUE(paused(ask(request)));
    // Before settling, the reveal is the only call. Dragging, selection, button and info text are
    // checked after it has ended.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"revealHits " + std::to_string(six) + " First"}));
    settle();
    EXPECT_TRUE(battle->shipDrag);
    EXPECT_TRUE(battle->shipSelection);
    EXPECT_EQ(battle->callsOf("updateCenterPanelButtons"),
              (std::vector<std::string>{"updateCenterPanelButtons First 00"}));
    EXPECT_EQ(battle->sideButton, "AUTO-ASSIGN");
    EXPECT_EQ(battle->info, "ASSIGN_HITS_INFO_TEMPLATE");
    EXPECT_TRUE(engine->isPaused());
}

// Covers the three kinds of hit in one salvo: one that can hit any target, one that can hit none
// and one that can hit a single ship.
TEST_F(AssignHitsTest, DraggedShotsAreTheAnswerOnceShot) {
    const int32_t six = hit(cruiser, 6);
    const int32_t low = hit(interceptor, 5);      // 5 + no computer: hits nothing
    const int32_t fiveUp = hit(cruiser, 5);       // 5 + 1: the unshielded dreadnought only
    reveal({six, low, fiveUp});

    battle->dropOnShip(six, PlayerColor::Second(), dreadnought);
    // The order matters to the comparison: the shot is marked as used, then the target's counters
    // change, then the buttons follow the new state.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{
                                 "tapHit " + std::to_string(six),
                                 "updateShipHits 1 0 0 Second " + std::to_string(dreadnought),
                                 "updateCenterPanelButtons First 00"}));
    // The cruiser's 5 can still hit the dreadnought, so there is something left to assign.
    EXPECT_EQ(battle->sideButton, "AUTO-ASSIGN");
    battle->dropOnShip(fiveUp, PlayerColor::Second(), dreadnought);
    // The interceptor's 5 is still unplaced, but a hit without a possible target does not count as
    // open, so the label turns to SHOOT.
    EXPECT_EQ(battle->sideButton, "SHOOT");
    EXPECT_EQ(battle->info, "SHOOT_INFO_TEMPLATE");

    battle->calls.clear();
    battle->press(BattleControllerButtonEvent::SHOOT);
    // Input is shut off at the press itself, before the hits have finished hiding, so no drop can
    // change the assignment in between.
    EXPECT_FALSE(battle->shipDrag);
    EXPECT_FALSE(battle->shipSelection);
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"hideHits", "hideInfoText"}));
    EXPECT_FALSE(seat->readyToSend()) << "queued once the hits are hidden";
    settle();
    // The useless 5 has no entry at all; an unassigned hit is left out of the map rather than
    // given a marker value.
    EXPECT_EQ(answer(), (std::map<int32_t, int32_t>{{six, dreadnought}, {fiveUp, dreadnought}}));
    EXPECT_FALSE(engine->isPaused());
    // Every target's counters are reset.
    auto counters = battle->callsOf("updateShipHits");
    // The count is checked on the list first, because the set below would swallow a repeated
    // reset. The set leaves the order of the ships open.
    ASSERT_EQ(counters.size(), 3u);
    std::set<std::string> resets(counters.begin(), counters.end());
    EXPECT_EQ(resets, (std::set<std::string>{"updateShipHits 0 0 0 Second " + std::to_string(enemyInterceptors.at(0)),
                                             "updateShipHits 0 0 0 Second " + std::to_string(enemyInterceptors.at(1)),
                                             "updateShipHits 0 0 0 Second " + std::to_string(dreadnought)}));
}

// Neither die reaches 6: a 1 misses whatever is added to it, and the interceptor's 4 gets no
// bonus. The button then says SKIP instead of AUTO-ASSIGN, and the answer is still sent, as an
// empty map.
TEST_F(AssignHitsTest, ASalvoThatCannotDamageAnythingIsSkippedWithAnEmptyAnswer) {
    const int32_t one = hit(cruiser, 1);
    const int32_t four = hit(interceptor, 4);
    reveal({one, four});
    EXPECT_EQ(battle->sideButton, "SKIP");
    EXPECT_EQ(battle->info, "SKIP_NO_HITS_INFO_TEMPLATE");
    // The skip label's press arrives as a shoot.
    battle->press(BattleControllerButtonEvent::SHOOT);
    settle();
    EXPECT_TRUE(answer().empty());
}

// Shows that open hits are judged against the ships still standing after the drops made so far. At
// first the six can hit the dreadnought; once that ship is destroyed, only the shielded
// interceptors are left, and 6 − 1 = 5 is too low.
TEST_F(AssignHitsTest, ASixThatCannotBeatTheShieldsOfAnyStandingShipLeavesNothingOpen) {
    const int32_t antimatter = hit(cruiser, 6, 4);
    const int32_t six = hit(interceptor, 6);  // 6 − shields 1 < 6 on the interceptors
    reveal({antimatter, six});
    EXPECT_EQ(battle->sideButton, "AUTO-ASSIGN");
    // Four damage is past the dreadnought's hull: it no longer stands, and
    // the drop is still recorded.
    battle->dropOnShip(antimatter, PlayerColor::Second(), dreadnought);
    // The three counters split hits by damage, 1, 2 and 4 in that order, so one antimatter hit
    // reads 0 0 1.
    EXPECT_EQ(battle->callsOf("updateShipHits"),
              (std::vector<std::string>{"updateShipHits 0 0 1 Second " + std::to_string(dreadnought)}));
    EXPECT_EQ(battle->sideButton, "SHOOT");
    battle->press(BattleControllerButtonEvent::SHOOT);
    settle();
    // The six that lost its last target is absent from the answer.
    EXPECT_EQ(answer(), (std::map<int32_t, int32_t>{{antimatter, dreadnought}}));
}

// One AUTO press fills in the remaining hits and also sends the answer; no SHOOT press follows.
TEST_F(AssignHitsTest, AutoAssignmentKeepsTheShotsDraggedByHand) {
    const int32_t first = hit(cruiser, 6);
    const int32_t second = hit(cruiser, 6, 2);
    const int32_t third = hit(interceptor, 6);
    reveal({first, second, third});
    battle->dropOnShip(first, PlayerColor::Second(), enemyInterceptors.at(1));

    // The expected map comes from the game rules, given the hand-made drop as a preset, and is
    // worked out before the press. The test thus pins that the plugin passes its drops on, without
    // fixing which ships the rules choose for the others.
    auto presets = orvik::collection::TypedMap<int32_t, int32_t>::create();
    presets->set(first, enemyInterceptors.at(1));
    auto expected = game.rules->autoAssignHitsWithHitIndexes(*request->hitIndexes(), fleet(false), presets, false,
                                                             game.model);
    battle->press(BattleControllerButtonEvent::AUTO);
    settle();
    const auto answered = answer();
    EXPECT_EQ(answered, entries(*expected));
    EXPECT_EQ(answered.at(first), enemyInterceptors.at(1));
    // Each of the three is a 6 and the dreadnought has no shields, so none is left without a
    // target.
    EXPECT_EQ(answered.size(), 3u);
}

// Assignments are kept by unit id and not by ship type; otherwise the two interceptors would share
// one set of counters.
TEST_F(AssignHitsTest, TwoShipsOfOneKindKeepTheirOwnHits) {
    const int32_t ion = hit(cruiser, 6);
    const int32_t plasma = hit(cruiser, 6, 2);
    const int32_t missile = hit(cruiser, 6, 2, true);
    reveal({ion, plasma, missile});
    battle->dropOnShip(ion, PlayerColor::Second(), enemyInterceptors.at(0));
    battle->dropOnShip(plasma, PlayerColor::Second(), enemyInterceptors.at(1));
    battle->dropOnShip(missile, PlayerColor::Second(), enemyInterceptors.at(1));
    // The missile does two damage like the plasma shot, so it raises the same middle counter, from
    // 1 to 2. Being a missile gives it no counter of its own.
    EXPECT_EQ(battle->callsOf("updateShipHits"),
              (std::vector<std::string>{"updateShipHits 1 0 0 Second " + std::to_string(enemyInterceptors.at(0)),
                                        "updateShipHits 0 1 0 Second " + std::to_string(enemyInterceptors.at(1)),
                                        "updateShipHits 0 2 0 Second " + std::to_string(enemyInterceptors.at(1))}));
    // The list keeps the hits in the order they were dropped.
    EXPECT_EQ(plugin().hitIndicesByUnitID().at(enemyInterceptors.at(1)), (std::vector<int32_t>{plasma, missile}));
}

// Follows one ship from two hits down to none, through the weapon taps of its opened view.
TEST_F(AssignHitsTest, AHitTakenBackOpensTheAssignmentAgain) {
    const int32_t first = hit(cruiser, 6);
    const int32_t second = hit(cruiser, 6);
    reveal({first, second});
    battle->dropOnShip(first, PlayerColor::Second(), dreadnought);
    battle->dropOnShip(second, PlayerColor::Second(), dreadnought);
    ASSERT_EQ(battle->sideButton, "SHOOT");
    battle->calls.clear();

    const std::string d = std::to_string(dreadnought);
    // Tapping a ship that holds hits opens it: its counters are shown first, then it is selected,
    // and the plugin remembers the colour.
    battle->tapShip(PlayerColor::Second(), ShipType::Dreadnought(), dreadnought);
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"updateSelectedShipHits 3/3 2 0 0 Second Dreadnought",
                                                       "selectShip Second Dreadnought " + d}));
    EXPECT_EQ(plugin().selectedColor(), PlayerColor::Second());
    battle->calls.clear();

    // A weapon the ship holds no hit of takes nothing back, yet the button
    // turns to auto-assignment.
    battle->tapShipWeapon(PlayerColor::Second(), ShipType::Dreadnought(), dreadnought, "plasma-cannon");
    EXPECT_EQ(battle->sideButton, "AUTO-ASSIGN");
    EXPECT_EQ(plugin().hitIndicesByUnitID().at(dreadnought).size(), 2u);
    battle->calls.clear();

    battle->tapShipWeapon(PlayerColor::Second(), ShipType::Dreadnought(), dreadnought, "ion-cannon");
    // Of two equal hits the one dropped last comes back first. The ship keeps one, so it stays
    // open and both its counters and the selected view are refreshed.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"untapHit " + std::to_string(second),
                                                       "info ASSIGN_HITS_INFO_TEMPLATE",
                                                       "updateShipHits 1 0 0 Second " + d,
                                                       "updateSelectedShipHits 3/3 1 0 0 Second Dreadnought",
                                                       "updateCenterPanelButtons First 00"}));
    battle->calls.clear();
    battle->tapShipWeapon(PlayerColor::Second(), ShipType::Dreadnought(), dreadnought, "ion-cannon");
    // Taking the last hit back closes the ship, since there is nothing more in it to tap.
    EXPECT_EQ(battle->calls.back(), "deselectShip Second Dreadnought");
    // The ship's entry is erased along with its last hit; an empty list left behind would fail
    // this check.
    EXPECT_TRUE(plugin().hitIndicesByUnitID().empty());
    EXPECT_EQ(plugin().selectedColor(), nullptr);

    // SHOOT is accepted even while both sixes could still be placed, and the answer holds just
    // what was assigned, here nothing.
    battle->press(BattleControllerButtonEvent::SHOOT);
    settle();
    EXPECT_TRUE(answer().empty());
}

TEST_F(AssignHitsTest, OwnShipsAndShipsWithoutHitsOpenNothingAndADropOnAnOwnShipIsUndone) {
    const int32_t six = hit(cruiser, 6);
    reveal({six});
    battle->dropOnShip(six, PlayerColor::First(), interceptor);
    // The shot is marked as used and released again, with no counter or button update in between,
    // because nothing was assigned.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"tapHit " + std::to_string(six),
                                                       "untapHit " + std::to_string(six)}));
    EXPECT_TRUE(plugin().hitIndicesByUnitID().empty());
    battle->calls.clear();
    battle->tapShip(PlayerColor::First(), ShipType::Interceptor(), interceptor);
    battle->tapShip(PlayerColor::Second(), ShipType::Dreadnought(), dreadnought);
    // An own ship and an enemy ship without hits behave alike: the tap makes no call.
    EXPECT_TRUE(battle->calls.empty());
    // A side that is not in the battle is an error once the unit has hits.
    battle->dropOnShip(six, PlayerColor::Second(), dreadnought);
    // The drop just before is needed: without hits on the dreadnought the tap would be ignored, as
    // above, and the colour never looked at.
    EXPECT_ERROR(plugin().onShipSelected(PlayerColor::Third(), ShipType::Dreadnought(), dreadnought),
                 runtime::error::Error, "invalid color: Third");
}

TEST_F(AssignHitsTest, PickingUpAShotClosesTheOpenShip) {
    const int32_t first = hit(cruiser, 6);
    const int32_t second = hit(cruiser, 6);
    reveal({first, second});
    battle->dropOnShip(first, PlayerColor::Second(), dreadnought);
    battle->tapShip(PlayerColor::Second(), ShipType::Dreadnought(), dreadnought);
    battle->calls.clear();
    battle->pickUpShot(second);
    // The open ship is closed before the shot is marked.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"deselectShip Second Dreadnought",
                                                       "tapHit " + std::to_string(second)}));
    battle->calls.clear();
    battle->cancelShot(second);
    // Cancelling only frees the shot; the ship that was closed by the pick-up is not opened again.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"untapHit " + std::to_string(second)}));
}

TEST_F(AssignHitsTest, TheMapViewAndTheWayBackKeepTheAssignments) {
    const int32_t six = hit(cruiser, 6);
    reveal({six});
    battle->dropOnShip(six, PlayerColor::Second(), dreadnought);
    bar->calls.clear();
    battle->press(BattleControllerButtonEvent::HIDE);
    settle();
    // The bar is filled while it is still hidden, and only then shown with its way back.
    EXPECT_EQ(bar->calls, (std::vector<std::string>{"callWhileHidden", "updateBasicInfoAction BACK_TO_BATTLE_TEXT",
                                                    "appendControls 001", "setControlsEnabled 001"}));
    EXPECT_FALSE(battle->layerShown);
    EXPECT_TRUE(bar->actionBarVisible());
    EXPECT_FALSE(board->overlayVisible());

    bar->trigger("accept");  // ignored
    bar->trigger("cancel");  // ignored
    bar->trigger("back");
    settle();
    EXPECT_TRUE(battle->layerShown);
    EXPECT_FALSE(bar->actionBarVisible()) << "the bar stays hidden over the battle";

    // Shooting straight after the return proves the drop made before the visit to the map was
    // kept.
    battle->press(BattleControllerButtonEvent::SHOOT);
    settle();
    EXPECT_EQ(answer(), (std::map<int32_t, int32_t>{{six, dreadnought}}));
}

// The six could hit, so had the AUTO press counted, the answer would hold an entry. The empty map
// shows that the first press decides.
TEST_F(AssignHitsTest, PressesAfterTheFirstAnswerNothingMore) {
    const int32_t six = hit(cruiser, 6);
    reveal({six});
    battle->press(BattleControllerButtonEvent::SHOOT);
    battle->press(BattleControllerButtonEvent::AUTO);
    settle();
    battle->press(BattleControllerButtonEvent::SHOOT);
    settle();
    EXPECT_TRUE(answer().empty());
    EXPECT_EQ(battle->callsOf("hideHits").size(), 1u);
    // The engine, resumed, asks again: the sender answers and this plugin lets go.
    EXPECT_EQ(ask(request).cast<AssignHitsRequest>(), request);
    // Asking again has handed the answer over, so nothing is left waiting to be sent.
    EXPECT_FALSE(seat->readyToSend());
    battle->calls.clear();
    battle->press(BattleControllerButtonEvent::SHOOT);
    EXPECT_TRUE(battle->calls.empty());
}

}  // namespace
