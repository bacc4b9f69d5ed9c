/*
 * Plays whole battles against the battle controller on a simulated clock and compares the events
 * it sends, their times and what the battle layer then shows. A fixture supplies the battle model,
 * and a scene built on that model binds the controller and records its events. The tests repeat
 * one cycle: call the controller, advance the clock until an event is recorded, then take the
 * record, which empties it for the next wait. An event is kept as text, its type, sometimes
 * arguments in brackets, then an at sign and the time in seconds, so the helpers match beginnings
 * and parse the tail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleFixture.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/support/BattleControllerScene.h"

namespace {

using battletest::BattleFixture;
using battletest::ints;
using displaytest::BattleControllerScene;
using tavimore::display::game::battle::BattleLayerDisplay;
using tavimore::display::game::battle::groups::BattleFleetDisplay;
using tavimore::display::game::battle::groups::BattlePlanetDisplay;
using tavimore::display::game::battle::ships::BattleShipDisplay;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
namespace events = tavimore::display::navigation::screens::game::controllers::event;

// Gives null both when the side has no group of that name and when the group found is not a fleet,
// because of the cast. Callers therefore assert the result before they use it.
std::shared_ptr<BattleFleetDisplay> fleetGroup(const BattleLayerDisplay& layer, bool attacker,
                                               const std::string& name) {
    for (const auto& group : attacker ? layer.attackerGroups() : layer.defenderGroups()) {
        if (group->name() == name) return std::dynamic_pointer_cast<BattleFleetDisplay>(group);
    }
    return nullptr;
}

// Keeps the order of the groups, so comparing the result with a list checks their order as well as
// which ones are left.
std::vector<std::string> names(
    const std::vector<std::shared_ptr<tavimore::display::game::battle::groups::BattleGroupDisplay>>& groups) {
    std::vector<std::string> out;
    for (const auto& g : groups) out.push_back(g->name());
    return out;
}

// The stage point of a ship's centre.
runtime::geom::Point shipPoint(const BattleShipDisplay& ship) {
    // The ship's x and y are measured in its parent, so the parent is the space to convert from,
    // not the ship itself.
    return BattleControllerScene::stagePoint(*ship.parent(), ship.x(), ship.y());
}

// The stage point of the middle of a shot's box in the centre panel.
runtime::geom::Point shotPoint(const BattleLayerDisplay& layer, int32_t hitIndex) {
    auto shot = layer.centerPanel()->getShotByName(std::to_string(hitIndex));
    // The bounds are asked for in the panel's own space because the conversion below starts from
    // the panel; the two must name the same object. The shot must exist in the panel, since the
    // result of the lookup is used unchecked.
    auto bounds = shot->getBounds(layer.centerPanel().get());
    return BattleControllerScene::stagePoint(*layer.centerPanel(), bounds.x + bounds.width / 2,
                                             bounds.y + bounds.height / 2);
}

// True if some event begins with the prefix. Callers end the prefix with the at sign, so the whole
// type and any arguments have to match, not just their beginning.
bool has(const std::vector<std::string>& events, const std::string& prefix) {
    for (const auto& e : events) {
        if (e.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// The time of the first event of a type, or -1.
double timeOf(const std::vector<std::string>& events, const std::string& type) {
    for (const auto& e : events) {
        if (e.rfind(type, 0) == 0) return std::stod(e.substr(e.rfind('@') + 1));
    }
    return -1;
}

TEST(BattleControllerNode, ItBindsWhenAllFiveReferencesAreSetAndUnbindsWhenOneGoes) {
    BattleFixture fixture;
    BattleControllerScene s(fixture.model);
    EXPECT_FALSE(s.controller->isBound());
    s.completeAll();
    EXPECT_TRUE(s.controller->isBound());
    // Being bound is not enough to show or hide: both need a layer, and none has been created yet.
    EXPECT_ERROR(s.controller->showBattleDisplay(true), runtime::error::Error, "battle layer not set");
    EXPECT_ERROR(s.controller->hideBattleDisplay(true), runtime::error::Error, "battle layer not set");
    s.listenToAll();
    // Destroying, unlike showing and hiding, is accepted without a layer. It reports at once,
    // although an animation is asked for, and sends no hidden event first.
    s.controller->destroyBattleDisplay(true, true);
    EXPECT_EQ(s.takeEvents(), std::vector<std::string>{"destroyedBattleControllerEvent@0.000"});
    s.removeScreen();
    EXPECT_FALSE(s.controller->isBound());
}

// A whole exchange of fire, scripted as the updater and the hits plugin drive
// it, with a person dragging the shots.
TEST(BattleControllerNode, AScriptedShipBattlePlaysToItsEndWithTheEventsAndTimesOfTheBattle) {
    BattleFixture fixture;
    BattleControllerScene s(fixture.model);
    s.completeAll();
    s.listenToAll();
    auto& controller = *s.controller;

    // The first argument asks for a fade and the second for the layer to be shown. The created
    // event comes during the call, while the layer is still transparent; the shown event follows
    // when the half-second fade ends.
    controller.createBattleDisplay(true, true);
    auto layer = s.layer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(s.sprite().battleLayer(), layer);
    EXPECT_EQ(layer->alpha(), 0);
    EXPECT_EQ(s.takeEvents(), std::vector<std::string>{"createdBattleControllerEvent@0.000"});
    // The wait ends as soon as the condition holds, and gives false if the seconds run out first.
    // The limit is therefore generous and the exact time is checked on the event itself.
    ASSERT_TRUE(s.advance(1, [&] { return !s.events.empty(); }));
    EXPECT_EQ(s.takeEvents(), std::vector<std::string>{"shownBattleControllerEvent@0.500"});
    EXPECT_EQ(layer->alpha(), 1);

    // The attacker's cruiser fires a 6 and a bright die that a shield stops.
    const int32_t cruiser = fixture.unitIDs(true, ShipType::Cruiser()).at(0);
    const int32_t computers = fixture.design(PlayerColor::First(), ShipType::Cruiser())->computers();
    // These bounds keep the three dice distinct: 6 - computers lies between 2 and 5, so it is
    // neither the 6 nor the 1. With 2 computers the die is a 4, and 4 + 2 comes to exactly 6,
    // which lights the shot but leaves nothing over for a shield.
    ASSERT_GE(computers, 1);
    ASSERT_LE(computers, 4);
    const int32_t six = fixture.hit(true, cruiser, 6);
    const int32_t shielded = fixture.hit(true, cruiser, 6 - computers);
    const int32_t one = fixture.hit(true, cruiser, 1);
    const double fireCall = s.t;
    controller.fireSalvos(PlayerColor::First(), *ints({six, shielded, one}));
    ASSERT_TRUE(s.advance(5, [&] { return !s.events.empty(); }));
    auto fired = s.takeEvents();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_TRUE(has(fired, "firedBattleControllerEvent@"));
    // Strictly later than the call: with hits to fire, the event waits for the salvos instead of
    // being sent at once.
    EXPECT_GT(timeOf(fired, "firedBattleControllerEvent"), fireCall);

    const double revealCall = s.t;
    controller.revealHits(*ints({six, shielded, one}), PlayerColor::First());
    // Dragging stays off while the shots are still coming in and is on once the hits are revealed.
    EXPECT_FALSE(controller.userShipHitDragEnabled());
    ASSERT_TRUE(s.advance(3, [&] { return !s.events.empty(); }));
    auto revealed = s.takeEvents();
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_TRUE(has(revealed, "hitsRevealedBattleControllerEvent@"));
    // The panel has to open and the shots have to enter before the event, so the two durations add
    // up. The small slack lets an event that falls exactly on the sum pass despite floating-point
    // error.
    EXPECT_GE(timeOf(revealed, "hitsRevealedBattleControllerEvent") + 1e-6,
              revealCall + BattleLayerDisplay::CENTER_PANEL_ANIM_DURATION +
                  tavimore::display::game::battle::center::BattleCenterPanelDisplay::SHOT_ENTRY_ANIM_DURATION);
    EXPECT_TRUE(controller.userShipHitDragEnabled());
    EXPECT_TRUE(controller.userShipHitSelectionEnabled());
    auto& panel = *layer->centerPanel();
    EXPECT_EQ(panel.hAlign(), "right");
    EXPECT_EQ(panel.getShotByName(std::to_string(six))->alpha(), 1);
    EXPECT_EQ(panel.getShotByName(std::to_string(shielded))->alpha(), 1);
    // A shot that cannot be assigned is dimmed to 0.4 and not removed, so it can still be found by
    // its index.
    EXPECT_DOUBLE_EQ(panel.getShotByName(std::to_string(one))->alpha(), 0.4);

    // The plugin offers auto-assign and tells the player to assign.
    controller.updateCenterPanelButtons(PlayerColor::First(), false);
    controller.showAssignHitsInfoText(PlayerColor::First());
    EXPECT_EQ(layer->leftButtonTextID(), "AUTOASSIGN_BUTTON_LABEL");
    EXPECT_EQ(layer->infoDisplay()->infoText(), "First: Assign all shots available for assignment to enemies.");
    s.advance(0.3);
    s.frame();

    const int32_t target = fixture.unitIDs(false, ShipType::Interceptor()).at(0);
    auto interceptors = fleetGroup(*layer, false, "01");
    ASSERT_TRUE(interceptors);
    auto targetShip = interceptors->getShipByName(std::to_string(target));
    ASSERT_TRUE(targetShip);
    // Measured once and used for both drags below, so the ship must stay where it is between them.
    const auto to = shipPoint(*targetShip);

    // The 6 hits whatever the shields.
    auto from = shotPoint(*layer, six);
    s.drag(from.x, from.y, to.x, to.y);
    const std::string id = std::to_string(target);
    auto dropped = s.takeEvents();
    ASSERT_EQ(dropped.size(), 2u);
    // Each event is wrapped in a list of its own to pin the order: the pick-up first, still
    // without a target, then the drop with the colour and unit ID of the ship hit.
    EXPECT_TRUE(has({dropped[0]}, "pickedUpBattleControllerShipHitEvent(" + std::to_string(six) + ",none,-1)@"));
    EXPECT_TRUE(
        has({dropped[1]}, "assignedBattleControllerShipHitEvent(" + std::to_string(six) + ",Second," + id + ")@"));
    EXPECT_TRUE(layer->dragLayer()->numChildren() == 0);
    // A used shot is dimmed like one that cannot hit.
    controller.tapHit(six);
    EXPECT_DOUBLE_EQ(panel.getShotByName(std::to_string(six))->alpha(), 0.4);

    // A bright die that the target's shield stops is refused by the rules.
    s.rules->asked.clear();
    from = shotPoint(*layer, shielded);
    s.drag(from.x, from.y, to.x, to.y);
    auto refused = s.takeEvents();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_TRUE(has(refused, "pickedUpBattleControllerShipHitEvent(" + std::to_string(shielded) + ",none,-1)@"));
    EXPECT_TRUE(has({refused[1]}, "canceledBattleControllerShipHitEvent(" + std::to_string(shielded) + ",none,-1)@"));
    // The record of questions was cleared before this drag, so the single entry belongs to this
    // drop. Its first number is the die as rolled, without the computers added.
    ASSERT_EQ(s.rules->asked.size(), 1u);
    EXPECT_EQ(s.rules->asked[0], std::make_pair(6 - computers, 1));

    // A dimmed shot cannot be picked up at all.
    from = shotPoint(*layer, one);
    s.drag(from.x, from.y, to.x, to.y);
    EXPECT_TRUE(s.takeEvents().empty());

    // All assigned: shoot; the press ends in hideHits.
    controller.updateCenterPanelButtons(PlayerColor::First(), true);
    s.advance(0.5);
    // The flag passed to updateCenterPanelButtons picks the label: false gave the auto-assign
    // button earlier, true turns the same button into the shoot button.
    EXPECT_EQ(layer->leftButtonTextID(), "SHOOT_BUTTON_LABEL");
    // The part of the button that shows beside the open centre panel.
    const auto button =
        BattleControllerScene::stagePoint(*layer, layer->leftButton()->x() - 10, layer->leftButton()->y() + 20);
    s.tap(button.x, button.y);
    auto shoot = s.takeEvents();
    ASSERT_EQ(shoot.size(), 1u);
    EXPECT_TRUE(has(shoot, "shootBattleControllerButtonEvent@"));
    // The tap sends an event and no more. Switching off dragging and selection and hiding the hits
    // are separate calls, made here by the test in the place of whoever handles that event.
    controller.setUserShipHitDragEnabled(false);
    controller.setUserShipHitSelectionEnabled(false);
    const double hideCall = s.t;
    controller.hideHits();
    ASSERT_TRUE(s.advance(2, [&] { return !s.events.empty(); }));
    auto hidden = s.takeEvents();
    EXPECT_TRUE(has(hidden, "hitsHiddenBattleControllerEvent@"));
    EXPECT_GE(timeOf(hidden, "hitsHiddenBattleControllerEvent") + 1e-6,
              hideCall + BattleLayerDisplay::CENTER_PANEL_ANIM_DURATION);

    // The updater plays the assignment: the shot comes in, the fleets follow the model.
    auto assigned = orvik::collection::TypedMap<int32_t, int32_t>::create();
    // The key is the index of the hit and the value the unit ID of the ship it is aimed at.
    assigned->set(six, target);
    controller.receiveSalvos(PlayerColor::Second(), *assigned);
    ASSERT_TRUE(s.advance(5, [&] { return !s.events.empty(); }));
    EXPECT_TRUE(has(s.takeEvents(), "receivedFireBattleControllerEvent@"));
    // Damage is written to the model first; updateFleets then brings the display into line with
    // it, on the same ship object that was looked up before.
    fixture.fleet(false)->fleetUnit(target)->setDamages(1);
    controller.updateFleets();
    EXPECT_EQ(targetShip->damage(), 1);
    // A ship stands one hit more than its hull. With a hull of 0 the readout after one damage is
    // "0/1", with a hull of 1 it is "1/2".
    const int32_t maxHull = fixture.design(PlayerColor::Second(), ShipType::Interceptor())->hull() + 1;
    EXPECT_EQ(interceptors->getShipHit(*targetShip)->hullTextField()->text(),
              std::to_string(maxHull - 1) + "/" + std::to_string(maxHull));

    // The dreadnought is destroyed: its group, emptied, shrinks away.
    const int32_t dreadnought = fixture.unitIDs(false, ShipType::Dreadnought()).at(0);
    const double destroyCall = s.t;
    controller.destroyShips(PlayerColor::Second(), ints({dreadnought}));
    ASSERT_TRUE(s.advance(
        12, [&] { return !s.events.empty(); }, 1.0 / 16));
    auto destroyed = s.takeEvents();
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_TRUE(has(destroyed, "shipsDestroyedBattleControllerEvent@"));
    // The event waits for the emptied group to finish shrinking, so at least that duration lies
    // between call and event.
    EXPECT_GE(timeOf(destroyed, "shipsDestroyedBattleControllerEvent"),
              destroyCall + tavimore::display::game::battle::groups::BattleGroupDisplay::MINIMIZE_DURATION);
    EXPECT_EQ(names(layer->defenderGroups()), std::vector<std::string>{"01"});

    const double leaveCall = s.t;
    controller.destroyBattleDisplay(true, true);
    // Waits for two events, because stopping at the first could leave the destroyed event out of
    // the comparison.
    ASSERT_TRUE(s.advance(2, [&] { return s.events.size() >= 2; }));
    char expectHidden[64], expectDestroyed[64];
    // Three decimals, as in the recorded events, since the comparison is between texts. Both
    // events carry the same time: the layer is destroyed in the same moment its fade ends.
    std::snprintf(expectHidden, sizeof expectHidden, "hiddenBattleControllerEvent@%.3f", leaveCall + 0.5);
    std::snprintf(expectDestroyed, sizeof expectDestroyed, "destroyedBattleControllerEvent@%.3f", leaveCall + 0.5);
    EXPECT_EQ(s.takeEvents(), (std::vector<std::string>{expectHidden, expectDestroyed}));
    EXPECT_FALSE(s.sprite().battleLayer());
    EXPECT_FALSE(controller.battleLayer());
    EXPECT_FALSE(controller.userShipHitDragEnabled());
}

TEST(BattleControllerNode, APlanetBattleShowsThePlanetsAndClosesOneAndAHalfSecondsAfterTheCall) {
    BattleFixture fixture(true);
    BattleControllerScene s(fixture.model);
    s.completeAll();
    s.listenToAll();
    // Without a fade both events come during the call, so no time has to pass before they are
    // taken.
    s.controller->createBattleDisplay(false, true);
    EXPECT_EQ(s.takeEvents(),
              (std::vector<std::string>{"createdBattleControllerEvent@0.000", "shownBattleControllerEvent@0.000"}));
    auto layer = s.layer();
    EXPECT_TRUE(s.controller->planetCombat());
    const auto& planets = fixture.battleHex->sector()->planets();
    ASSERT_EQ(static_cast<int32_t>(layer->defenderGroups().size()), planets->size());
    for (const auto& group : layer->defenderGroups()) {
        EXPECT_TRUE(std::dynamic_pointer_cast<BattlePlanetDisplay>(group));
    }

    // Two shots at planet 0 make one salvo of two.
    const int32_t cruiser = fixture.unitIDs(true, ShipType::Cruiser()).at(0);
    const int32_t a = fixture.hit(true, cruiser, 6), b = fixture.hit(true, cruiser, 5);
    auto onPlanets = orvik::collection::TypedMap<int32_t, int32_t>::create();
    // Here the value of the map is the planet's index in the sector, not a unit ID.
    onPlanets->set(a, 0);
    onPlanets->set(b, 0);
    s.controller->receivePlanetSalvos(*onPlanets);
    ASSERT_TRUE(s.advance(5, [&] { return !s.events.empty(); }));
    EXPECT_TRUE(has(s.takeEvents(), "receivedFireBattleControllerEvent@"));

    // Neutron bombs: the last planet starts 0.15 × count seconds in, then 2.5 s.
    const double nukeCall = s.t;
    s.controller->receiveNuke();
    ASSERT_TRUE(s.advance(
        6, [&] { return !s.events.empty(); }, 1.0 / 16));
    // For three planets this is 0.15 × 3 = 0.45 s, plus the two durations.
    const double expected = nukeCall + 0.15 * planets->size() + BattlePlanetDisplay::NUKE_START_DURATION +
                            BattlePlanetDisplay::NUKE_FINISH_DURATION;
    // The clock moves in steps of 1/16 s here, so the event may be seen up to 0.0625 s after the
    // computed moment. The tolerance is just above one step.
    EXPECT_NEAR(timeOf(s.takeEvents(), "receivedNukeBattleControllerEvent"), expected, 0.0626);

    const double leaveCall = s.t;
    s.controller->destroyBattleDisplay(true, true);
    ASSERT_TRUE(s.advance(3, [&] { return s.events.size() >= 2; }));
    char expectHidden[64], expectDestroyed[64];
    // A planet battle closes a full second later than the ship battle above, 1.5 s after the call
    // instead of 0.5 s.
    std::snprintf(expectHidden, sizeof expectHidden, "hiddenBattleControllerEvent@%.3f", leaveCall + 1.5);
    std::snprintf(expectDestroyed, sizeof expectDestroyed, "destroyedBattleControllerEvent@%.3f", leaveCall + 1.5);
    EXPECT_EQ(s.takeEvents(), (std::vector<std::string>{expectHidden, expectDestroyed}));
    EXPECT_FALSE(s.controller->planetCombat());
}

}  // namespace
