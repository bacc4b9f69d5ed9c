/*
 * Drives a board controller with simulated touches and turns its events into text lines that a
 * test can compare. The scene starts an engine, hangs the controller's view under the engine's
 * root, refreshes the hexes and only then attaches the log, so events of the set-up are not noted.
 * Each pointer step also advances a frame, which moves the clock that the log reads for its time
 * stamps. A test aims at a tile, touches it and takes the lines, which empties the log for the
 * next step.
 */
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerFleetEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexRotationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerPlanetEvent.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"

namespace displaytest {

// Notes every board controller event as a line ("hex 10002", "planet 10002 1",
// "fleet 10002 First", "zoomedIn @0.30", …) with the controller clock's time
// where asked.
struct BoardEventLog {
    std::vector<std::string> lines;
    // Borrowed, and null until listen() is called; time() reads through it without a check.
    controllers::BoardControllerNode* controller = nullptr;

    // The listeners capture this log's address, so it must not be copied, moved or destroyed while
    // the controller can still send events. Each one is keyed by the log and a number of its own.
    void listen(controllers::BoardControllerNode& c) {
        controller = &c;
        namespace ev = controllers::event;
        c.addEventListener(ev::BoardControllerHexEvent::SELECTED,
                           quandrel::event::Listener::keyed(this, 1, [this](quandrel::event::Event& e) {
                               lines.push_back("hex " + std::to_string(static_cast<ev::BoardControllerHexEvent&>(e).hexIdx()));
                           }));
        c.addEventListener(ev::BoardControllerPlanetEvent::SELECTED,
                           quandrel::event::Listener::keyed(this, 2, [this](quandrel::event::Event& e) {
                               auto& p = static_cast<ev::BoardControllerPlanetEvent&>(e);
                               lines.push_back("planet " + std::to_string(p.hexIdx()) + " " +
                                               std::to_string(p.planetIndex()));
                           }));
        c.addEventListener(ev::BoardControllerFleetEvent::SELECTED,
                           quandrel::event::Listener::keyed(this, 3, [this](quandrel::event::Event& e) {
                               auto& f = static_cast<ev::BoardControllerFleetEvent&>(e);
                               // An event without a fleet colour is noted as "none" instead of
                               // reading through a null pointer.
                               lines.push_back("fleet " + std::to_string(f.hexIdx()) + " " +
                                               (f.fleetColor() ? f.fleetColor()->value() : std::string("none")));
                           }));
        const char* timed[] = {ev::BoardControllerEvent::FOCUSED,
                               ev::BoardControllerEvent::INFLUENCE_SHOWN,
                               ev::BoardControllerEvent::INFLUENCE_HIDDEN,
                               ev::BoardControllerEvent::EXPLORATION_STATS_SHOWN,
                               ev::BoardControllerEvent::EXPLORATION_STATS_HIDDEN,
                               ev::BoardControllerEvent::OVERLAY_SHOWN,
                               ev::BoardControllerEvent::OVERLAY_HIDDEN,
                               ev::BoardControllerEvent::ZOOMED_IN,
                               ev::BoardControllerEvent::ZOOMED_OUT,
                               ev::BoardControllerEvent::SHIP_MOVE_STARTED,
                               ev::BoardControllerEvent::SHIP_MOVE_FINISHED,
                               ev::BoardControllerEvent::BUILD_STARTED,
                               ev::BoardControllerEvent::BUILD_FINISHED};
        // Numbers continue past the fixed 1 to 3: the thirteen timed events take 10 to 22 and the
        // three rotation events 23 to 25.
        intptr_t slot = 10;
        for (const char* type : timed) {
            std::string name = type;
            // Keeps what stands before the marker, so "zoomedInEventBoardControllerEvent" becomes
            // "zoomedIn". Without the marker find() gives npos and the whole type is kept.
            name = name.substr(0, name.find("EventBoardControllerEvent"));
            // The name is captured by value, since the loop's string is gone when the event
            // arrives; time() runs at that moment, not now.
            c.addEventListener(type, quandrel::event::Listener::keyed(this, slot++, [this, name] {
                                   lines.push_back(name + " @" + time());
                               }));
        }
        const char* rotations[] = {ev::BoardControllerHexRotationEvent::BEGAN, ev::BoardControllerHexRotationEvent::CHANGED,
                                   ev::BoardControllerHexRotationEvent::FINISHED};
        for (const char* type : rotations) {
            std::string name = type;
            // The marker for these types has no leading "Event", so the cut differs from the one
            // above.
            name = name.substr(0, name.find("BoardControllerHexRotationEvent"));
            c.addEventListener(type, quandrel::event::Listener::keyed(this, slot++, [this, name](quandrel::event::Event& e) {
                                   auto& r = static_cast<ev::BoardControllerHexRotationEvent&>(e);
                                   lines.push_back(name + " " + (r.rotation() ? r.rotation()->value() : std::string("none")));
                               }));
        }
    }
    // The controller clock's time to the hundredth.
    std::string time() const {
        char text[32];
        // The tiny addition lifts times that sit on or just under a half hundredth: 0.125 alone
        // would print as 0.12, with it as 0.13.
        std::snprintf(text, sizeof text, "%.2f", controller->animationClock().elapsedTime() + 1e-9);
        return text;
    }
    // The lines without their times.
    std::vector<std::string> takeNames() {
        // Empties the log just as take() does. Lines without " @", such as "hex 10002", come
        // through whole because npos keeps the full text.
        auto out = take();
        for (auto& line : out) line = line.substr(0, line.find(" @"));
        return out;
    }
    std::vector<std::string> take() {
        auto out = std::move(lines);
        // A moved-from vector is valid but its content is unspecified, so it is cleared before new
        // lines are added.
        lines.clear();
        return out;
    }
};

// A bound board controller over a two-seat game whose screen sprite's view
// is the root of an engine on the in-memory platform, so that touches go
// through the real recognisers. Frames advance the main clock, and with it
// the controller's.
struct TouchBoardScene {
    TouchBoardScene() : s(factories.standard(game_model_test_support::firstSeats(2))) {
        // Switched off before the engine starts, so that no frame is recorded.
        platform->recordingRenderer().setRecording(false);
        engine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        // Lets a test hold pointers 0 and 1 down together, as a two-finger gesture needs.
        engine->setMultitouchEnabled(true);
        engine->start();
        frame(0.01);
        s.completeAll();
        root->addChild(s.sprite().view);
        // Runs updateHex() once for each hex of the model, so that the tiles are up to date before
        // the first touch.
        for (const auto& hex : *s.model->boardModel()->hexModels()) {
            s.controller->updateHex(std::dynamic_pointer_cast<tavimore::model::board::HexModel>(hex)->idx());
        }
        // The influence map starts where its toggle wants it: hidden, at alpha 0.
        for (auto* set : {&s.sprite().normal, &s.sprite().small}) {
            set->influence->setAlpha(0);
            set->influence->setVisible(false);
        }
        log.listen(*s.controller);
    }
    // The view leaves the root before the engine stops. The members then go in reverse order: log,
    // engine, root and platform first, the board scene and its factories last.
    ~TouchBoardScene() {
        s.sprite().view->removeFromParent();
        engine->stop();
    }
    controllers::BoardControllerNode& controller() { return *s.controller; }
    FakeGameScreenSprite& sprite() { return s.sprite(); }
    void frame(double dt = 0.05) { platform->advanceFrame(dt); }
    // At the default step, six frames advance the main clock by 0.30; a count of zero or less
    // advances nothing.
    void frames(int count, double dt = 0.05) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    // The frame after the pointer call lets the engine handle this step before the next one;
    // without it, several steps would fall into the same frame. The id tells fingers apart.
    void down(int id, double x, double y) {
        platform->pointerDown(id, x, y);
        frame();
    }
    void move(int id, double x, double y) {
        platform->pointerMove(id, x, y);
        frame();
    }
    void up(int id, double x, double y) {
        platform->pointerUp(id, x, y);
        frame();
    }
    // Takes two frames, 0.10 in all, and uses pointer 0, which must not be held down already.
    void tap(const runtime::geom::Point& p) {
        down(0, p.x, p.y);
        up(0, p.x, p.y);
    }
    // Moves the view so that the tile's centre lies at the middle of the stage.
    void aim(const board::base::HexDisplay& tile) {
        auto centre = tile.localToGlobal(runtime::geom::Point(tile.width() / 2, tile.height() / 2));
        auto& view = *s.sprite().view;
        // Shifts the view by the distance from the tile's centre to (512, 384), half of the 1024
        // by 768 stage. A centre at (700, 300) moves the view by -188 and +84. Stage distances can
        // be added to the view's position because its parent, the root, is not scaled here.
        view.setPosition(view.x() + 512 - centre.x, view.y() + 384 - centre.y);
    }
    // The stage point at the middle of a display's bounds.
    static runtime::geom::Point middleOf(const engine::displaylist::DisplayObject& display) {
        // A null target asks for bounds in stage coordinates, which the pointer calls expect: a
        // box at (100, 200) sized 50 by 40 gives (125, 220).
        auto b = display.getBounds(nullptr);
        return runtime::geom::Point(b.x + b.width / 2, b.y + b.height / 2);
    }
    // The index is split into column and row to find the tile in the chosen layer. The result is
    // dereferenced unchecked, so the index must belong to a hex that has a tile there.
    board::base::HexDisplay& tile(int32_t idx, bool small = false) {
        auto& layer = small ? *s.sprite().small.hexes : *s.sprite().normal.hexes;
        return *layer.getHexDisplayForCoords(tavimore::model::board::HexModel::columnWithIdx(idx),
                                             tavimore::model::board::HexModel::rowWithIdx(idx));
    }

    // Must stay declared before the board scene, whose initialiser uses it; members are built in
    // order of declaration.
    game_model_test_support::Factories factories;
    BoardControllerScene s;
    // A change of this size also needs new centre numbers in aim().
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    // Empty until the constructor body fills it, after the platform and root it is given exist.
    std::shared_ptr<engine::core::Engine> engine;
    BoardEventLog log;
};

}  // namespace displaytest
