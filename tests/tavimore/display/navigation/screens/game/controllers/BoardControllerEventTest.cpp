/*
 * Checks the events that a board controller sends: their type strings, the payload set by their
 * reset methods, and the controller they report as their target. An event object is made once and
 * used again; reset stores the new payload, clears the old target and returns the event, so the
 * result can go straight into dispatchEvent. Listeners must therefore read what they need during
 * the call, as the next reset overwrites it. The tests register listeners on real nodes and
 * compare what arrived with what was sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerFleetEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexRotationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerPlanetEvent.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexDirection.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using namespace tavimore::display::navigation::screens::game::controllers::event;
using quandrel::core::Node;
using quandrel::event::Event;
using quandrel::event::Listener;

TEST(BoardControllerEventTest, TheNineteenTypeStringsAreDistinctAndExact) {
    // The two lists are compared position by position, so a new type needs its constant here and
    // its string at the same place below. As the expected strings all differ, equality also proves
    // that the constants do.
    const std::vector<std::string> types{
        BoardControllerEvent::FOCUSED,          BoardControllerEvent::INFLUENCE_SHOWN,
        BoardControllerEvent::INFLUENCE_HIDDEN, BoardControllerEvent::EXPLORATION_STATS_SHOWN,
        BoardControllerEvent::EXPLORATION_STATS_HIDDEN, BoardControllerEvent::OVERLAY_SHOWN,
        BoardControllerEvent::OVERLAY_HIDDEN,   BoardControllerEvent::ZOOMED_IN,
        BoardControllerEvent::ZOOMED_OUT,       BoardControllerEvent::SHIP_MOVE_STARTED,
        BoardControllerEvent::SHIP_MOVE_FINISHED, BoardControllerEvent::BUILD_STARTED,
        BoardControllerEvent::BUILD_FINISHED,   BoardControllerHexEvent::SELECTED,
        BoardControllerPlanetEvent::SELECTED,   BoardControllerFleetEvent::SELECTED,
        BoardControllerHexRotationEvent::BEGAN, BoardControllerHexRotationEvent::CHANGED,
        BoardControllerHexRotationEvent::FINISHED};
    const std::vector<std::string> expected{
        "focusedEventBoardControllerEvent", "influenceShownEventBoardControllerEvent",
        "influenceHiddenEventBoardControllerEvent", "explorationStatsShownEventBoardControllerEvent",
        "explorationStatsHiddenEventBoardControllerEvent", "overlayShownEventBoardControllerEvent",
        "overlayHiddenEventBoardControllerEvent", "zoomedInEventBoardControllerEvent",
        "zoomedOutEventBoardControllerEvent", "shipMoveStartedEventBoardControllerEvent",
        "shipMoveFinishedEventBoardControllerEvent", "buildStartedEventBoardControllerEvent",
        "buildFinishedEventBoardControllerEvent", "selectedBoardControllerHexEvent",
        "selectedBoardControllerPlanetEvent", "selectedBoardControllerFleetEvent",
        "beganBoardControllerHexRotationEvent", "changedBoardControllerHexRotationEvent",
        "finishedBoardControllerHexRotationEvent"};
    EXPECT_EQ(types, expected);
}

// Records what each delivery carried, read during the call.
struct Received {
    // The four lists grow together, so one index describes one delivery across all of them.
    std::vector<int32_t> hexes;
    std::vector<int32_t> planets;
    // Kept only to compare addresses; the events are not read through these pointers.
    std::vector<const void*> objects;
    std::vector<BoardControllerNode*> controllers;
    void onPlanet(Event& e) {
        // The cast is unchecked and holds because this method is registered for the planet event
        // type alone.
        auto& planet = static_cast<BoardControllerPlanetEvent&>(e);
        hexes.push_back(planet.hexIdx());
        planets.push_back(planet.planetIndex());
        objects.push_back(&e);
        controllers.push_back(planet.controller());
        EXPECT_FALSE(e.bubbles());
    }
};

TEST(BoardControllerEventTest, ResetAndDispatchCarriesTheNewPayloadInTheSameObjectOnTheControllerOnly) {
    auto parent = Node::create<quandrel::core::ContainerNode>("Controllers");
    auto controller = Node::create<BoardControllerNode>();
    // The controller needs a parent that listens for the same type; otherwise an empty record
    // there would say nothing about bubbling.
    parent->addNode(controller);
    Received onController, onParent;
    controller->addEventListener(BoardControllerPlanetEvent::SELECTED,
                                 Listener::of(&onController, &Received::onPlanet));
    parent->addEventListener(BoardControllerPlanetEvent::SELECTED, Listener::of(&onParent, &Received::onPlanet));
    auto planet = std::make_shared<BoardControllerPlanetEvent>(BoardControllerPlanetEvent::SELECTED);
    // The reset runs before the dispatch, as its result is the argument, so the listener sees hex
    // 30002 and planet 1.
    controller->dispatchEvent(planet->resetHexAndPlanet(30002, 1));
    // The orbital of a sector with three planets is reported as 3.
    controller->dispatchEvent(planet->resetHexAndPlanet(-10001, 3));
    // Both payloads survive although one object carried them, because the listener copied the
    // values at each delivery.
    EXPECT_EQ(onController.hexes, (std::vector<int32_t>{30002, -10001}));
    EXPECT_EQ(onController.planets, (std::vector<int32_t>{1, 3}));
    // Equal addresses show that the second delivery reused the event and made no copy of it.
    EXPECT_EQ(onController.objects[0], onController.objects[1]);
    EXPECT_EQ(onController.controllers[0], controller.get());
    EXPECT_TRUE(onParent.hexes.empty());
}

TEST(BoardControllerEventTest, ResetsStorePayloadAndClearTheTarget) {
    auto controller = Node::create<BoardControllerNode>();
    auto fleet = std::make_shared<BoardControllerFleetEvent>(BoardControllerFleetEvent::SELECTED);
    std::shared_ptr<tavimore::model::PlayerColor> seen;
    controller->addEventListener(BoardControllerFleetEvent::SELECTED,
                                 Listener::keyed(&seen, [&seen](Event& e) {
                                     seen = static_cast<BoardControllerFleetEvent&>(e).fleetColor();
                                 }));
    controller->dispatchEvent(fleet->resetHexAndFleet(2, tavimore::model::PlayerColor::Ancient()));
    EXPECT_EQ(seen, tavimore::model::PlayerColor::Ancient());
    EXPECT_EQ(fleet->hexIdx(), 2);
    // The target stays set after the dispatch has returned, so the sender can still be read here.
    EXPECT_EQ(fleet->controller(), controller.get());
    fleet->resetHexAndFleet(5, tavimore::model::PlayerColor::First());
    // A reset drops the former target at once, before any new dispatch, while the new payload is
    // already in place.
    EXPECT_EQ(fleet->controller(), nullptr);
    EXPECT_EQ(fleet->hexIdx(), 5);

    auto rotation = std::make_shared<BoardControllerHexRotationEvent>(BoardControllerHexRotationEvent::CHANGED);
    // Comparing addresses proves that the reset returns the event itself, which is what allows it
    // to be nested in a dispatch call.
    EXPECT_EQ(&rotation->resetRotation(tavimore::model::board::HexDirection::Backward()), rotation.get());
    EXPECT_EQ(rotation->rotation(), tavimore::model::board::HexDirection::Backward());
    EXPECT_FALSE(rotation->bubbles());
}

TEST(BoardControllerEventTest, AnEventWithoutListenerIsNotDeliveredAndKeepsNoTarget) {
    auto controller = Node::create<BoardControllerNode>();
    auto zoomed = std::make_shared<BoardControllerEvent>(BoardControllerEvent::ZOOMED_IN);
    controller->dispatchEvent(zoomed->reset());
    // The target is set only for a delivery. With no listener there is none, unlike the fleet
    // event above, which kept its controller after being delivered.
    EXPECT_EQ(zoomed->controller(), nullptr);
}

}  // namespace
