/*
 * Plays the user in a battle: taps, drags and button presses go in, and the recorded events of the
 * controller are compared with what they should have caused. Bound gives each test a battle on
 * display with an empty event list. The controller reports what the user did, and the tests then
 * call selectShip, deselectShip or the update methods themselves, as the events alone don't change
 * the display. Places to touch are measured from the display objects, mostly after a validate or a
 * short wait, so that they match what is shown. takeEvents empties the list, so each check sees
 * only what came since the last one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/ui/Button.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleFixture.h"
#include "tavimore/display/support/BattleControllerScene.h"

namespace {

using battletest::BattleFixture;
using battletest::ints;
using displaytest::BattleControllerScene;
using tavimore::display::game::battle::BattleLayerDisplay;
using tavimore::display::game::battle::groups::BattleFleetDisplay;
using tavimore::display::game::battle::groups::BattlePlanetDisplay;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

// Groups go by the name of their ship type, "01" for interceptors. Gives null both when no group
// has the name and when the one found isn't a fleet, as with a planet.
std::shared_ptr<BattleFleetDisplay> group(const BattleLayerDisplay& layer, bool attacker, const std::string& name) {
    for (const auto& g : attacker ? layer.attackerGroups() : layer.defenderGroups()) {
        if (g->name() == name) return std::dynamic_pointer_cast<BattleFleetDisplay>(g);
    }
    return nullptr;
}

runtime::geom::Point middleOf(const engine::displaylist::DisplayObject& object) {
    // Measured in the object's own space, because stagePoint converts from there; bounds taken
    // relative to a parent would be shifted twice.
    auto bounds = object.getBounds(&object);
    return BattleControllerScene::stagePoint(object, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

// Searching backwards from position 0 can match only at the very start. The tests use it where the
// time after "@" isn't fixed.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A battle with the controller bound, its display created without a transition and a first frame
// passed. The events of the set-up are thrown away, so a test starts from an empty list at time 0.
struct Bound {
    explicit Bound(bool planetBattle = false) : fixture(planetBattle), s(fixture.model) {
        s.completeAll();
        s.listenToAll();
        s.controller->createBattleDisplay(false);
        s.takeEvents();
        s.frame();
    }
    // Reveals the attacker's shots and waits for them.
    void reveal(const std::vector<int32_t>& hits) {
        // A failed ASSERT in this method leaves only the method; the calling test goes on. The
        // event list must be empty on entry, since the wait ends at the first event in it.
        auto list = orvik::collection::ArrayList::create();
        for (int32_t h : hits) list->add(runtime::Value(h));
        s.controller->revealHits(*list, PlayerColor::First());
        ASSERT_TRUE(s.advance(5, [&] { return !s.events.empty(); }));
        ASSERT_TRUE(startsWith(s.takeEvents().at(0), "hitsRevealedBattleControllerEvent@"));
        s.frame();
    }
    // Declared ahead of `s`, which is built from its model.
    BattleFixture fixture;
    BattleControllerScene s;
};

TEST(BattleControllerInput, TheSwitchesReadFalseWithoutADisplayAndTheHandlersStartDisabled) {
    BattleFixture fixture;
    BattleControllerScene s(fixture.model);
    s.completeAll();
    s.controller->setUserShipHitDragEnabled(true);
    // Without a display the switch has nothing to act on: the setting is dropped, and the display
    // created next doesn't take it up either.
    EXPECT_FALSE(s.controller->userShipHitDragEnabled());
    s.controller->createBattleDisplay(false);
    EXPECT_FALSE(s.controller->userShipHitDragEnabled());
    EXPECT_FALSE(s.controller->userShipHitSelectionEnabled());
    EXPECT_FALSE(s.controller->userPlanetHitDragEnabled());
    EXPECT_FALSE(s.controller->userPlanetHitSelectionEnabled());
    s.controller->setUserPlanetHitSelectionEnabled(true);
    EXPECT_TRUE(s.controller->userPlanetHitSelectionEnabled());
}

TEST(BattleControllerInput, ATappedShipIsReportedAndOnceSelectedATapOnItsReadoutReportsTheWeapon) {
    Bound b;
    auto& c = *b.s.controller;
    c.setUserShipHitSelectionEnabled(true);
    const int32_t id = b.fixture.unitIDs(false, ShipType::Interceptor()).at(0);
    auto interceptors = group(*b.s.layer(), false, "01");
    auto ship = interceptors->getShipByName(std::to_string(id));
    // x and y of the ship are relative to its parent, so the parent does the conversion.
    const auto at = BattleControllerScene::stagePoint(*ship->parent(), ship->x(), ship->y());
    b.s.tap(at.x, at.y);
    // Tapping passes frames but doesn't move the clock, hence the time 0.000.
    EXPECT_EQ(b.s.takeEvents(), std::vector<std::string>{"selectedBattleControllerShipEvent(Second,01," +
                                                         std::to_string(id) + ")@0.000"});
    // The plugin selects it and shows its hits; a tap on the ion row takes one back.
    c.selectShip(PlayerColor::Second(), ShipType::Interceptor(), id);
    c.updateSelectedShipHits(1, 1, 1, 0, 0, PlayerColor::Second(), ShipType::Interceptor());
    b.s.advance(0.5);
    // Brings the layout of the readout up to date; the position of the icon is measured right
    // after it.
    interceptors->selectedHitDisplay()->validate();
    const auto icon = middleOf(*interceptors->selectedHitDisplay()->hitImage(0));
    b.s.tap(icon.x, icon.y);
    auto events = b.s.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(startsWith(
        events[0], "selectedBattleControllerShipHitSelectedEvent(Second,01," + std::to_string(id) + ",ion-cannon)@"));
    // A tap where no group lies lets the selection go.
    b.s.tap(512, 5);
    events = b.s.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(startsWith(events[0], "deselectedBattleControllerShipEvent(Second,01," + std::to_string(id) + ")@"));
    // The tap only reported that the selection should go. It is this call that ends it, and half a
    // second later the group has no selected ship.
    c.deselectShip(PlayerColor::Second(), ShipType::Interceptor());
    b.s.advance(0.5);
    EXPECT_FALSE(interceptors->selectedShip());
    // Back in selection mode: a tap on the ship selects again.
    b.s.tap(at.x, at.y);
    EXPECT_EQ(b.s.takeEvents().size(), 1u);
}

TEST(BattleControllerInput, PlanetShotsGoToThePlanetUnderTheDropAndAreCancelledOnTheAttackersHalf) {
    Bound b(true);
    auto& c = *b.s.controller;
    const int32_t cruiser = b.fixture.unitIDs(true, ShipType::Cruiser()).at(0);
    const int32_t a = b.fixture.hit(true, cruiser, 6), d = b.fixture.hit(true, cruiser, 6);
    b.reveal({a, d});
    c.setUserPlanetHitDragEnabled(true);
    // Only the drag to planets is on, so the shots can't be assigned to ships on the way.
    c.setUserShipHitDragEnabled(false);
    const auto& layer = *b.s.layer();
    auto planet = std::dynamic_pointer_cast<BattlePlanetDisplay>(layer.defenderGroups().at(1));
    const auto onPlanet = middleOf(*planet);
    auto shot = middleOf(*layer.centerPanel()->getShotByName(std::to_string(a)));
    b.s.drag(shot.x, shot.y, onPlanet.x, onPlanet.y);
    auto events = b.s.takeEvents();
    ASSERT_EQ(events.size(), 2u);
    // At pick-up there is no target yet, which shows as no colour and planet -1. The drop on the
    // planet then fills in the owner and the index 1, its place among the defender groups.
    EXPECT_TRUE(startsWith(events[0], "pickedUpBattleControllerPlanetHitEvent(" + std::to_string(a) + ",none,-1)@"));
    EXPECT_TRUE(startsWith(events[1], "assignedBattleControllerPlanetHitEvent(" + std::to_string(a) + ",Second,1)@"));
    // Measured only now, after the first shot has left the panel, since the remaining one may
    // stand elsewhere.
    shot = middleOf(*layer.centerPanel()->getShotByName(std::to_string(d)));
    b.s.drag(shot.x, shot.y, 900, 400);
    events = b.s.takeEvents();
    ASSERT_EQ(events.size(), 2u);
    // A cancelled shot names no target, just like one being picked up.
    EXPECT_TRUE(startsWith(events[1], "canceledBattleControllerPlanetHitEvent(" + std::to_string(d) + ",none,-1)@"));
    // A tap on the planet's ion row reports the planet; elsewhere on it, nothing.
    c.setUserPlanetHitSelectionEnabled(true);
    c.updatePlanetHits(1, 1);
    planet->hitDisplay()->validate();
    const auto icon = middleOf(*planet->hitDisplay()->hitImage(0));
    b.s.tap(icon.x, icon.y);
    events = b.s.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    // The type reads "ShipHit" although a planet was tapped, as both selections share that string.
    // The single number in brackets, the planet's index, marks it as the planet event.
    EXPECT_TRUE(startsWith(events[0], "selectedBattleControllerShipHitSelectedEvent(1)@"));
    const auto art = middleOf(*planet->planetImage());
    b.s.tap(art.x, art.y);
    EXPECT_TRUE(b.s.takeEvents().empty());
}

TEST(BattleControllerInput, GroupButtonsSlideInAndOutAndReportEveryPressUntilHidden) {
    Bound b;
    auto& c = *b.s.controller;
    c.showGroupButtons(false, false, ShipType::Interceptor(), PlayerColor::Second());
    // With neither button asked for there is nothing to slide, so shown and hidden are both
    // reported at once.
    EXPECT_EQ(b.s.takeEvents(), std::vector<std::string>{"buttonsShownBattleControllerEvent@0.000"});
    c.hideGroupButtons(ShipType::Interceptor(), PlayerColor::Second());
    EXPECT_EQ(b.s.takeEvents(), std::vector<std::string>{"buttonsHiddenBattleControllerEvent@0.000"});
    // An obligatory retreat: the retreat button alone.
    c.showGroupButtons(false, true, ShipType::Interceptor(), PlayerColor::Second());
    ASSERT_TRUE(b.s.advance(1, [&] { return !b.s.events.empty(); }));
    auto events = b.s.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(startsWith(events[0], "buttonsShownBattleControllerEvent@"));
    auto interceptors = group(*b.s.layer(), false, "01");
    EXPECT_EQ(interceptors->retreatButtonVisibility(), 1);
    EXPECT_EQ(interceptors->attackButtonVisibility(), 0);
    // Sent straight to the group, so the test doesn't depend on where the button stands at that
    // moment.
    engine::notice::Notice press(BattleFleetDisplay::RETREAT_TRIGGERED_EVENT);
    interceptors->dispatchNotice(press);
    interceptors->dispatchNotice(press);
    // A press doesn't use the button up: the same notice sent twice gives two events.
    EXPECT_EQ(b.s.takeEvents().size(), 2u);
    c.hideGroupButtons(ShipType::Interceptor(), PlayerColor::Second());
    // Pressed while the button is still sliding out. The only event that follows is the hidden
    // one, so presses stop counting as soon as the hide is asked for.
    interceptors->dispatchNotice(press);
    ASSERT_TRUE(b.s.advance(1, [&] { return !b.s.events.empty(); }));
    events = b.s.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(startsWith(events[0], "buttonsHiddenBattleControllerEvent@"));
    // A hide while the button still slides in ends with the hidden event and the button gone.
    c.showGroupButtons(true, false, ShipType::Interceptor(), PlayerColor::Second());
    b.s.advance(0.1);
    c.hideGroupButtons(ShipType::Interceptor(), PlayerColor::Second());
    b.s.advance(1);
    events = b.s.takeEvents();
    int hidden = 0;
    // Adds 1 for each hidden event. Only these are counted, so it makes no difference whether the
    // interrupted slide in reported as well.
    for (const auto& e : events) hidden += startsWith(e, "buttonsHiddenBattleControllerEvent@");
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(interceptors->attackButtonVisibility(), 0);
}

TEST(BattleControllerInput, TheSideButtonOfTheShooterAndTheMapButtonReportTheirPresses) {
    Bound b;
    auto& c = *b.s.controller;
    // A defender shooter with nothing assignable: the right button, labelled skip, shoots.
    c.updateCenterPanelButtons(PlayerColor::Second(), true, true);
    b.s.advance(0.5);
    const auto& layer = *b.s.layer();
    EXPECT_EQ(layer.rightButtonTextID(), "SKIP_BUTTON_LABEL");
    engine::notice::Notice triggered(engine::ui::Button::TRIGGERED, true);
    layer.rightButton()->dispatchNotice(triggered);
    // The button is labelled skip, but its press arrives as shoot: the label changes with the
    // shots, the event doesn't.
    EXPECT_EQ(b.s.takeEvents(), std::vector<std::string>{"shootBattleControllerButtonEvent@0.500"});
    c.updateCenterPanelButtons(PlayerColor::First(), false);
    b.s.advance(0.5);
    // For an attacker the left button is used, and with the third argument left out it offers to
    // assign the shots, which arrives as auto.
    EXPECT_EQ(layer.leftButtonTextID(), "AUTOASSIGN_BUTTON_LABEL");
    layer.leftButton()->dispatchNotice(triggered);
    layer.infoDisplay()->mapButton()->dispatchNotice(triggered);
    EXPECT_EQ(b.s.takeEvents(), (std::vector<std::string>{"autoBattleControllerButtonEvent@1.000",
                                                          "hideBattleControllerButtonEvent@1.000"}));
    c.showAttackInfoText(PlayerColor::First(), ShipType::Cruiser());
    EXPECT_EQ(layer.infoDisplay()->infoText(), "First: Attack or retreat with your cruisers.");
    c.showSkipHitsInfoText(PlayerColor::Second());
    EXPECT_EQ(layer.infoDisplay()->infoText(), "Second: Skip, all shots have missed.");
    c.hideInfoText();
    EXPECT_EQ(layer.infoDisplay()->infoText(), "");
}

TEST(BattleControllerInput, TheMoreShotsButtonsShowOnlyWhereThereIsAPage) {
    Bound b;
    const int32_t cruiser = b.fixture.unitIDs(true, ShipType::Cruiser()).at(0);
    std::vector<int32_t> hits;
    // The dice run through 1 to 6 again and again: shot 0 has a 1, shot 5 a 6 and shot 6 a 1
    // again.
    for (int i = 0; i < 40; ++i) hits.push_back(b.fixture.hit(true, cruiser, 1 + i % 6));
    b.reveal(hits);
    auto& panel = *b.s.layer()->centerPanel();
    // Checked first, because with a single page the loop below would not run at all.
    ASSERT_GE(panel.verticalPageCount(), 2);
    EXPECT_FALSE(panel.moreShotsUpEnabled());
    EXPECT_TRUE(panel.moreShotsDownEnabled());
    engine::notice::Notice down(
        tavimore::display::game::battle::center::BattleCenterPanelDisplay::MORE_SHOTS_DOWN_EVENT);
    // Pages count from 0, so the last is one less than their number. The loop ends only there, so
    // each notice has to turn a page; the 0.6 s give it time to do so.
    while (panel.verticalPage() < panel.verticalPageCount() - 1) {
        panel.dispatchNotice(down);
        b.s.advance(0.6);
        EXPECT_TRUE(panel.moreShotsUpEnabled());
    }
    EXPECT_FALSE(panel.moreShotsDownEnabled());
}

}  // namespace
