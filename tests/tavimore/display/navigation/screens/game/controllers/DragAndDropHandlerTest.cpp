/*
 * Drives the three drag handlers and the matching automatic flights on a laid-out HUD, and checks
 * where copies fly, when callbacks and events come, and how a drop is judged. A flight is started
 * through the controller and moved on by stepping its clock by hand, while a drag goes either
 * through simulated touches or straight into beginDrag, changeDrag and endDrag. Both ways end in
 * events that the shared fixture's log collects, and most checks compare that log. Rule stubs
 * decide what may be dragged or dropped, and the panels must be updated and laid out before any
 * position is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/DisplayObject.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipSchemeDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/DragAndDropHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ResearchDragAndDropHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipDowngradeHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipUpgradeHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerDowngradeEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/display/support/UIControllerScene.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::UIControllerScene;
using event::UIControllerDowngradeEvent;
using event::UIControllerResearchEvent;
using event::UIControllerUpgradeEvent;
using runtime::geom::Point;
using tavimore::model::ship::ShipType;

tavimore::model::GameModelNodePtr game() {
    // Static, so the factories outlive every HUD in this program. The price is that what they
    // share, such as ship designs, carries over from one test to the next.
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(2));
}

// One travel from s to e with the control point expected of each of the two curve helpers:
// research for leftControlPoint, part for upperControlPoint.
struct ControlCase {
    const char* name;
    Point s;
    Point e;
    Point research;
    Point part;
};

TEST(DragAndDropHandlerTest, ControlPointsBowToTheSpecifiedSide) {
    const std::vector<ControlCase> cases = {
        {"straight down", {0, 0}, {0, 90}, {30, 45}, {-30, 45}},   // research right, parts left
        {"straight up", {0, 90}, {0, 0}, {-30, 45}, {-30, 45}},    // both left
        {"right to left", {90, 0}, {0, 0}, {45, 30}, {45, -30}},   // parts upwards
        {"left to right", {0, 0}, {90, 0}, {45, -30}, {45, -30}},  // upwards for both
    };
    for (const auto& c : cases) {
        // The control point sits at the middle of the travel, moved sideways by a third of its
        // length. Straight down from (0, 0) to (0, 90) has its middle at (0, 45) and a shift of
        // 30, which gives (30, 45) to the left of the travel.
        const Point r = DragAndDropHandler::leftControlPoint(c.s, c.e);
        // This one picks whichever perpendicular points up the screen, so right to left and left
        // to right both give y = -30. A vertical travel has no upper side, and both vertical cases
        // go to x = -30.
        const Point p = DragAndDropHandler::upperControlPoint(c.s, c.e);
        EXPECT_DOUBLE_EQ(r.x, c.research.x) << c.name;
        EXPECT_DOUBLE_EQ(r.y, c.research.y) << c.name;
        EXPECT_DOUBLE_EQ(p.x, c.part.x) << c.name;
        EXPECT_DOUBLE_EQ(p.y, c.part.y) << c.name;
    }
}

// A laid-out HUD over a two-seat game with the panels filled, the
// controller's clock stepped by hand, the drag and flight events noted.
struct Hud {
    displaytest::HudTouchScene touches;
    // Declared before the reference below, which is bound to this scene's controller while the
    // members are being built.
    UIControllerScene s{game()};
    UIControllerNode& c = *s.controller;
    displaytest::EventLog log;
    std::shared_ptr<tavimore::model::research::technology::Technology> tech;
    // The steps build on each other: the technology has to be in the track before the panels are
    // filled, the HUD has to be on the stage before the frame lays it out, and the log starts
    // listening last, so that it opens empty.
    Hud() {
        auto deck = s.factory->technologiesForGameType(tavimore::model::GameType::Standard());
        s.model->researchTrack()->addTechnology(deck->at(0));
        tech = s.model->researchTrack()->technologyWithName(deck->at(0)->name());
        // Takes the controller's clock off the main one, so only step() moves it and the times
        // noted in the log are exact.
        engine::animation::AnimationClock::main().remove(&c.animationClock());
        touches.root->addChild(s.hud);
        c.updateResearchPanel();
        c.updateTechnologyPanel();
        c.updateShipPanel();
        touches.frame();
        log.listen(c, {UIControllerResearchEvent::STARTED, UIControllerResearchEvent::FINISHED,
                       UIControllerResearchEvent::CANCELED, UIControllerResearchEvent::ANIMATION_STARTED,
                       UIControllerResearchEvent::ANIMATION_FINISHED, UIControllerUpgradeEvent::STARTED,
                       UIControllerUpgradeEvent::FINISHED, UIControllerUpgradeEvent::CANCELED,
                       UIControllerUpgradeEvent::ANIMATION_STARTED, UIControllerUpgradeEvent::ANIMATION_FINISHED,
                       UIControllerDowngradeEvent::STARTED, UIControllerDowngradeEvent::FINISHED,
                       UIControllerDowngradeEvent::CANCELED, UIControllerDowngradeEvent::ANIMATION_STARTED,
                       UIControllerDowngradeEvent::ANIMATION_FINISHED});
    }
    // The stage root is declared first and so outlives the HUD scene; the HUD is taken off it
    // while both still exist.
    ~Hud() { touches.root->removeChildren(); }
    // A point of an object's box (fractions of its size), in the UI layer's space.
    Point at(const engine::displaylist::DisplayObject& o, double fx = 0.5, double fy = 0.5) const {
        // Measured in the HUD's own space, which is what the drag handlers take. The default
        // fractions give the centre; 0 and 0 would give the top left corner.
        const auto b = o.getBounds(s.hud.get());
        return {b.x + b.width * fx, b.y + b.height * fy};
    }
    // Simulated touches need stage coordinates, so a point from at() passes through here first.
    // Calls made directly on a handler use it unconverted.
    Point stage(const Point& p) const { return s.hud->localToGlobal(p); }
    const engine::displaylist::DisplayObject& researchTile() const {
        return *s.hud->researchTrackDisplay()->getTechnologyDisplay(tech->name(), *tech->category());
    }
    const engine::displaylist::DisplayObject& flying() const {
        // Valid only while a copy is in the layer; the tests check flyingCount() before they first
        // use it.
        return *s.hud->dragAndDropLayer()->getChildAt(0);
    }
    size_t flyingCount() const { return static_cast<size_t>(s.hud->dragAndDropLayer()->numChildren()); }
    void step(double seconds) { c.animationClock().advanceTime(seconds); }
};

// Where a flying copy is, against the straight line from s to e: below 0 to
// the left of the travel as seen on screen (y down), above 0 to its right.
double side(const Point& s, const Point& e, const Point& p) {
    // The cross product of the travel with the way from s to p. Going down from (0, 0) to (0, 90),
    // the point (30, 45) gives 0 * 45 - 90 * 30 = -2700: below 0, on the left of someone moving
    // down the screen.
    return (e.x - s.x) * (p.y - s.y) - (e.y - s.y) * (p.x - s.x);
}

TEST(DragAndDropHandlerTest, AResearchFlightStartsAtOnceShowsAfterTheDelayAndLandsAtThreeAndAHalfSeconds) {
    Hud h;
    std::vector<std::string> calls;
    h.c.researchTechnology(
        h.tech->name(), h.tech->category(),
        [&] { calls.push_back("source " + std::to_string(h.c.animationClock().elapsedTime())); },
        [&] { calls.push_back("destination " + std::to_string(h.c.animationClock().elapsedTime())); });
    ASSERT_EQ(h.log.entries.size(), 1u);
    EXPECT_EQ(h.log.entries[0].type, UIControllerResearchEvent::ANIMATION_STARTED);
    EXPECT_EQ(h.log.entries[0].time, 0);
    ASSERT_EQ(h.flyingCount(), 1u);
    // Read before the first step, while the copy still stands at its start. It is in the layer
    // from the beginning and merely has alpha 0.
    const Point s(h.flying().x(), h.flying().y());
    EXPECT_EQ(h.flying().alpha(), 0);
    h.step(0.5);
    EXPECT_EQ(h.flying().alpha(), 0);
    EXPECT_TRUE(calls.empty());
    h.step(0.25);
    EXPECT_EQ(h.flying().alpha(), 1);
    // The steps 0.5 and 0.25 are exact in binary, so the sum can be compared as text;
    // std::to_string writes six decimals.
    EXPECT_EQ(calls, std::vector<std::string>{"source 0.750000"});
    h.step(1);
    // At 1.75 s the copy is 1 s into its 2 s flight. The position has to be saved now, because the
    // copy leaves the layer on landing.
    const Point mid(h.flying().x(), h.flying().y());
    h.step(1);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(h.flyingCount(), 0u);
    h.step(0.5);
    // At 3.25 s the copy has landed and both callbacks have run, but the finish event is still to
    // come.
    EXPECT_EQ(h.log.entries.size(), 1u);
    h.step(0.25);
    ASSERT_EQ(h.log.entries.size(), 2u);
    EXPECT_EQ(h.log.entries[1].type, UIControllerResearchEvent::ANIMATION_FINISHED);
    EXPECT_DOUBLE_EQ(h.log.entries[1].time, 3.5);
    EXPECT_EQ(calls[1], "destination 2.750000");

    // The curve bows to the left of the travel, towards the first free place of the row.
    auto& end = h.s.hud->technologyTrackDisplay()->getTechnologyAt(0, *h.tech->category());
    // The target's position is in its parent's space, so it goes through stage coordinates into
    // the layer's, where the copy's start and middle were measured.
    const Point e = h.s.hud->dragAndDropLayer()->globalToLocal(end.parent()->localToGlobal(Point(end.x(), end.y())));
    EXPECT_LT(side(s, e, mid), 0);
}

TEST(DragAndDropHandlerTest, PartFlightsBowUpwardsAndTheDowngradeLandsWithoutADestination) {
    Hud h;
    const std::string part = h.s.model->shipParts()->at(0)->name();
    h.c.upgradeShip(part, ShipType::Cruiser(), 0);
    ASSERT_EQ(h.flyingCount(), 1u);
    const Point s(h.flying().x(), h.flying().y());
    // The delay of 0.75 s plus half of the 2 s flight, where the curve is well away from the
    // straight line.
    h.step(1.75);
    const Point mid(h.flying().x(), h.flying().y());
    h.step(1);
    const auto& slot = *h.s.hud->shipsPanelDisplay()->getScheme(*ShipType::Cruiser())->getPartAt(0);
    const auto b = slot.getBounds(h.s.hud->dragAndDropLayer().get());
    const Point e(b.x, b.y);
    // Upwards: the curve passes above the straight line at its middle.
    const double lineY = s.y + (e.y - s.y) * (mid.x - s.x) / (e.x - s.x);
    EXPECT_LT(mid.y, lineY);
    h.step(0.75);
    EXPECT_EQ(h.log.types(), (std::vector<std::string>{UIControllerUpgradeEvent::ANIMATION_STARTED,
                                                       UIControllerUpgradeEvent::ANIMATION_FINISHED}));
    EXPECT_DOUBLE_EQ(h.log.entries[1].time, 3.5);

    // Empties the log of the upgrade's two events, so the downgrade's pair can be compared as a
    // whole list.
    h.log.clear();
    int sourceCalls = 0;
    h.c.downgradeShip(ShipType::Interceptor(), 0, [&] { ++sourceCalls; });
    // One step jumps over both the delay and the flight, and the source callback must still run
    // exactly once.
    h.step(2.75);
    h.step(0.75);
    EXPECT_EQ(sourceCalls, 1);
    EXPECT_EQ(h.log.types(), (std::vector<std::string>{UIControllerDowngradeEvent::ANIMATION_STARTED,
                                                       UIControllerDowngradeEvent::ANIMATION_FINISHED}));
    EXPECT_EQ(h.flyingCount(), 0u);
}

TEST(DragAndDropHandlerTest, TeardownLandsAFlightAtOnceAndItsFinishReachesNobody) {
    Hud h;
    bool landed = false;
    // The source callback may be null; the destination one alone shows whether the flight was
    // landed.
    h.c.researchTechnology(h.tech->name(), h.tech->category(), nullptr, [&] { landed = true; });
    // Taking the model out of the tree ends the flight without any clock step. The destination
    // callback still runs, so its change is not lost, but the log keeps only the start event.
    h.s.root->removeNode(h.s.model);
    EXPECT_TRUE(landed);
    EXPECT_EQ(h.log.entries.size(), 1u);
    EXPECT_EQ(h.flyingCount(), 0u);
    h.s.root->addNode(h.s.model);
}

TEST(DragAndDropHandlerTest, AResearchDragByTouchReportsTheVerdictThenClicks) {
    Hud h;
    // Allows this one technology, so the drag started below can only be for the tile that was
    // pressed.
    h.s.rules->research = [&](const tavimore::model::research::technology::Technology& t) {
        return t.name() == h.tech->name();
    };
    h.c.setUserResearchDragEnabled(true);
    // -1 means the listener never ran, which keeps a missing event apart from a count of 0 clicks.
    int clicksAtVerdict = -1;
    // Notes the click count at the moment the verdict arrives. Reading 0 there and 1 after the
    // release proves the event comes before the sound.
    h.c.addEventListener(UIControllerResearchEvent::FINISHED,
                         quandrel::event::Listener::keyed(&h, [&] { clicksAtVerdict = h.s.plays("click"); }));
    const Point from = h.stage(h.at(h.researchTile()));
    const Point to = h.stage(h.at(*h.s.hud->technologyTrackDisplay()));
    h.touches.down(from.x, from.y);
    // Pressing is followed by a move of 20 each way, and by then the handler must be tracking the
    // finger.
    h.touches.move(from.x + 20, from.y + 20);
    ASSERT_TRUE(h.c.researchDragHandler()->tracking());
    EXPECT_EQ(h.c.researchDragHandler()->dragged()->name(), h.tech->name());
    h.touches.move(to.x, to.y);
    h.touches.up(to.x, to.y);
    EXPECT_EQ(h.log.types(),
              (std::vector<std::string>{UIControllerResearchEvent::STARTED, UIControllerResearchEvent::FINISHED}));
    EXPECT_EQ(clicksAtVerdict, 0);
    EXPECT_EQ(h.s.plays("click"), 1);
    EXPECT_FALSE(h.c.researchDragHandler()->tracking());
    EXPECT_EQ(h.flyingCount(), 0u);

    // A technology the seat may not research starts nothing.
    h.log.clear();
    // With no rule set the stub refuses, and the same press and move must leave the log empty,
    // without even a start event.
    h.s.rules->research = nullptr;
    h.touches.down(from.x, from.y);
    h.touches.move(from.x + 20, from.y + 20);
    h.touches.up(from.x + 20, from.y + 20);
    EXPECT_TRUE(h.log.entries.empty());
}

TEST(DragAndDropHandlerTest, AResearchDropIsJudgedOnTheCopysBoundsTouchingTheTrack) {
    Hud h;
    auto& drag = *h.c.researchDragHandler();
    const Point from = h.at(h.researchTile());
    // Goes straight to the handler in the HUD's space, because the test below needs exact edges
    // rather than a finger's path.
    drag.beginDrag(from.x, from.y);
    const auto& copy = *drag.dragged();
    const auto track = h.s.hud->technologyTrackDisplay()->getBounds(h.s.hud.get());
    // The copy's left edge on the track's right edge: they touch.
    drag.changeDrag(track.right() + copy.pivotX(), track.y + track.height / 2);
    drag.endDrag(0, 0);
    // One unit further right leaves a gap of 1 and the drop is cancelled. Both endDrag calls get
    // (0, 0), so the verdict comes from where changeDrag last put the copy. The drag is not begun
    // again, hence one start event for two verdicts.
    drag.changeDrag(track.right() + copy.pivotX() + 1, track.y + track.height / 2);
    drag.endDrag(0, 0);
    EXPECT_EQ(h.log.types(), (std::vector<std::string>{UIControllerResearchEvent::STARTED,
                                                       UIControllerResearchEvent::FINISHED,
                                                       UIControllerResearchEvent::CANCELED}));
}

TEST(DragAndDropHandlerTest, PartDropsAreJudgedByBlueprintSlotAndRules) {
    Hud h;
    auto& up = *h.c.upgradeDragHandler();
    auto& down = *h.c.downgradeDragHandler();
    auto& panel = *h.s.hud->shipsPanelDisplay();
    const std::string partName = h.s.model->shipParts()->at(0)->name();
    // Two separate questions: this rule decides whether a part may be picked up at all, the next
    // one whether it fits a given blueprint and slot. Only slot 1 of the Cruiser is allowed.
    h.s.rules->upgradeAny = [](const auto&) { return true; };
    h.s.rules->upgrade = [](const auto& type, const auto&, int32_t slot) { return type == ShipType::Cruiser() && slot == 1; };
    h.s.rules->downgrade = [](const auto&, int32_t) { return true; };
    auto seat = h.s.model->playerModelForColor(h.s.model->currentPlayerColor());
    // A spare part has to be in the seat's stock before the panel shows it, and the panel needs a
    // frame to lay it out before its position is read.
    seat->shipParts()->addCount(runtime::Value(h.s.model->shipParts()->at(0)), 1);
    h.c.updateShipPanel();
    h.touches.frame();
    const Point spare = h.at(*panel.getUnusedPartByName(partName));
    ASSERT_TRUE(up.shouldStartTracking(spare.x, spare.y));
    up.beginDrag(spare.x, spare.y);
    // While an upgrade drag runs no downgrade starts, and the other way round.
    const Point fitted = h.at(*panel.getScheme(*ShipType::Interceptor())->getPartAt(0));
    // The downgrade rule allows everything, so only the upgrade drag in progress can explain the
    // refusal.
    EXPECT_FALSE(down.shouldStartTracking(fitted.x, fitted.y));
    const auto cruiser = panel.getScheme(*ShipType::Cruiser());
    const Point allowed = h.at(*cruiser->getPartAt(1));
    const Point refused = h.at(*cruiser->getPartAt(0));
    up.changeDrag(allowed.x, allowed.y);
    up.endDrag(0, 0);
    EXPECT_EQ(h.log.entries.back().type, UIControllerUpgradeEvent::FINISHED);
    up.changeDrag(refused.x, refused.y);
    up.endDrag(0, 0);
    EXPECT_EQ(h.log.entries.back().type, UIControllerUpgradeEvent::CANCELED);
    // Far outside every blueprint, so there is no slot to ask the rule about; that cancels too.
    up.changeDrag(-500, -500);
    up.endDrag(0, 0);
    EXPECT_EQ(h.log.entries.back().type, UIControllerUpgradeEvent::CANCELED);

    std::vector<std::string> details;
    // Added only now, so it sees just the two cancelled drops that follow.
    h.c.addEventListener(UIControllerUpgradeEvent::CANCELED,
                         quandrel::event::Listener::keyed(&details, [&](quandrel::event::Event& e) {
                             auto& u = static_cast<UIControllerUpgradeEvent&>(e);
                             // A drop outside the blueprints carries no ship type and slot -1, so
                             // the null type is written as a dash. A refused slot still names its
                             // type and index, which lets a listener tell the two cancels apart.
                             details.push_back(u.partName() + "|" + (u.shipType() ? u.shipType()->name : "-") + "|" +
                                               std::to_string(u.slotIndex()));
                         }));
    up.changeDrag(refused.x, refused.y);
    up.endDrag(0, 0);
    up.changeDrag(-500, -500);
    up.endDrag(0, 0);
    EXPECT_EQ(details, (std::vector<std::string>{partName + "|02|0", partName + "|-|-1"}));
}

TEST(DragAndDropHandlerTest, ADowngradeCancelsOnlyWhenDroppedOnTheSamePartObject) {
    Hud h;
    auto& down = *h.c.downgradeDragHandler();
    auto& panel = *h.s.hud->shipsPanelDisplay();
    h.s.rules->downgrade = [](const auto&, int32_t) { return true; };
    auto interceptor = h.s.model->shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), h.s.model->currentPlayerColor());
    int32_t fittedSlot = -1;
    // Finds the first filled slot, as a design may have empty ones. It stays at -1 when none is
    // filled, and the assertion below stops the test before that is used as an index.
    for (int32_t i = 0; i < interceptor->size() && fittedSlot < 0; ++i) {
        if (interceptor->shipPartAtIndex(i)) fittedSlot = i;
    }
    ASSERT_GE(fittedSlot, 0);
    const auto scheme = panel.getScheme(*ShipType::Interceptor());
    const Point own = h.at(*scheme->getPartAt(fittedSlot));
    ASSERT_TRUE(down.shouldStartTracking(own.x, own.y));
    down.beginDrag(own.x, own.y);
    // The copy's name tells where the part came from: the number before the comma stands for the
    // Interceptor here, the one after it is the slot, so slot 1 reads 0,1.
    EXPECT_EQ(down.dragged()->name(), "0," + std::to_string(fittedSlot));
    down.changeDrag(own.x, own.y);
    down.endDrag(0, 0);
    // The same far-off drop that cancels an upgrade confirms a downgrade, since dragging a part
    // off its blueprint is the way to remove it.
    down.changeDrag(-500, -500);
    down.endDrag(0, 0);
    EXPECT_EQ(h.log.types(), (std::vector<std::string>{UIControllerDowngradeEvent::STARTED,
                                                       UIControllerDowngradeEvent::CANCELED,
                                                       UIControllerDowngradeEvent::FINISHED}));

    // Another blueprint fitted with that very part object cancels too; a slot
    // with another part confirms.
    auto cruiser = h.s.model->shipDesignForTypeAndPlayerColor(*ShipType::Cruiser(), h.s.model->currentPlayerColor());
    auto shared = interceptor->shipPartAtIndex(fittedSlot);
    // Copies taken before the slots are overwritten; they are what the end of the test puts back.
    const auto before0 = cruiser->shipParts()->at(0), before1 = cruiser->shipParts()->at(1);
    cruiser->setShipPart(shared, 0);
    // Equal in name, abilities and basic flag, yet a second object. Dropping on it confirms, so
    // the handler compares identity and not content.
    auto other = std::make_shared<tavimore::model::ship::ShipPart>(shared->name(), shared->shipPartAbilities(),
                                                                   shared->isBasicPart());
    cruiser->setShipPart(other, 1);
    h.c.updateShipPanel();
    h.touches.frame();
    const auto cruiserScheme = panel.getScheme(*ShipType::Cruiser());
    const Point same = h.at(*cruiserScheme->getPartAt(0));
    const Point equalButNotSame = h.at(*cruiserScheme->getPartAt(1));
    h.log.clear();
    // Still the drag begun on the Interceptor's slot, so the part in hand is the shared one and no
    // second start event is logged.
    down.changeDrag(same.x, same.y);
    down.endDrag(0, 0);
    down.changeDrag(equalButNotSame.x, equalButNotSame.y);
    down.endDrag(0, 0);
    EXPECT_EQ(h.log.types(), (std::vector<std::string>{UIControllerDowngradeEvent::CANCELED,
                                                       UIControllerDowngradeEvent::FINISHED}));
    // The fixture's designs are shared by the games of this program.
    cruiser->setShipPart(before0, 0);
    cruiser->setShipPart(before1, 1);
}

TEST(DragAndDropHandlerTest, InDiscoveryUpgradeModeOnlyTheGrantedPartMayBeDragged) {
    Hud h;
    auto& up = *h.c.upgradeDragHandler();
    auto& panel = *h.s.hud->shipsPanelDisplay();
    h.s.rules->upgradeAny = [](const auto&) { return true; };
    auto seat = h.s.model->playerModelForColor(h.s.model->currentPlayerColor());
    const auto& standard = *h.s.model->shipParts();
    const auto granted = standard.at(0);
    const auto other = standard.at(1);
    // Both parts are in stock and the general rule allows either, so the different answers below
    // come from the discovery mode alone.
    seat->shipParts()->addCount(runtime::Value(granted), 1);
    seat->shipParts()->addCount(runtime::Value(other), 1);
    h.c.updateShipPanel();
    h.touches.frame();
    auto parts = orvik::collection::TypedList<tavimore::model::ship::ShipPart>::create();
    // Only the first part is granted; the second stays an ordinary spare.
    parts->add(granted);
    h.s.model->setShipPartsFromDiscoveries(parts);
    auto discoveries = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
    // Index 0 is a ship part discovery and index 1 a resource one, so moving the current index
    // switches between a discovery that grants a part and one that does not.
    discoveries->add(std::make_shared<tavimore::model::discovery::AncientShipPartDiscovery>(0, 0));
    discoveries->add(std::make_shared<tavimore::model::discovery::ResourceDiscovery>());
    h.s.model->setDiscoveries(discoveries);
    h.s.model->setCurrentDiscoveryIndex(0);
    h.c.setUserDiscoveryUpgradeEnabled(true);
    const Point g = h.at(*panel.getUnusedPartByName(granted->name()));
    const Point o = h.at(*panel.getUnusedPartByName(other->name()));
    EXPECT_TRUE(up.shouldStartTracking(g.x, g.y));
    EXPECT_FALSE(up.shouldStartTracking(o.x, o.y));
    h.s.model->setCurrentDiscoveryIndex(1);
    // The mode is still on and the granted list unchanged, but the current discovery is no ship
    // part, so even the granted part stays put.
    EXPECT_FALSE(up.shouldStartTracking(g.x, g.y));
    h.c.setUserDiscoveryUpgradeEnabled(false);
    // With the mode off the general rule decides again, and the part refused before can be picked
    // up although the discovery index still stands at 1.
    EXPECT_TRUE(up.shouldStartTracking(o.x, o.y));
}

}  // namespace
