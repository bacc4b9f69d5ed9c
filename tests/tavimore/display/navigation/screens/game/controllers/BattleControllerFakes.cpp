/*
 * Builds the scene in which the battle controller tests run and supplies the parts around the
 * controller: simple hit rules, a clock moved by hand, touches and a written record of events. The
 * constructor prepares the nodes, and completeAll adds what the controller needs to bind, so a
 * test can also look at the time before. advance moves the clock and, when there is a touch
 * engine, lets it process a frame after each step; drag and tap need that engine. Events that were
 * listened for end up in `events` as text, with the scene time `t`.
 */
#include <cstdio>
#include <string>

#include "engine/displaylist/DisplayObject.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitSelectedEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitSelectedEvent.h"
#include "tavimore/display/support/BattleControllerScene.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

namespace displaytest {

ORVIK_DEFINE_CLASS(FakeBattleRulesNode, "tests.display::FakeBattleRulesNode", quandrel::core::Node)

namespace events = controllers::event;

// Decides by die, computers and shields: a 1 misses, a 6 hits, and anything else needs die +
// computers - shields of at least 6. A 4 with 3 computers against 1 shield makes 6 and hits;
// against 2 shields it makes 5 and misses. A missing ship on either side counts as 0.
bool FakeBattleRulesNode::isHit(const std::shared_ptr<tavimore::model::combat::Hit>& hit,
                                const std::shared_ptr<tavimore::model::ship::Ship>& destinationShip,
                                const std::shared_ptr<tavimore::model::GameModelNode>&) {
    const int32_t shields = destinationShip ? destinationShip->shields() : 0;
    // Noted before any early return, so that refused questions are on the list too.
    asked.emplace_back(hit->value(), shields);
    if (!dynamic_cast<const tavimore::model::ship::shippartability::WeaponShipPartAbility*>(hit->weapon().get())) {
        return false;
    }
    const int32_t die = hit->value();
    // Has to come before the sum: with 5 computers and no shields a 1 would otherwise reach 6 and
    // hit.
    if (die == 1) return false;
    const int32_t computers = hit->sourceShip() ? hit->sourceShip()->computers() : 0;
    return die == 6 || die + computers - shields >= 6;
}

BattleControllerScene::BattleControllerScene(tavimore::model::GameModelNodePtr gameModel, bool touchEngine)
    : model(std::move(gameModel)) {
    // Without the engine, frame does nothing and only the clock drives the scene.
    if (touchEngine) {
        platform->recordingRenderer().setRecording(false);
        engine = std::make_shared<engine::core::Engine>(platform, [s = stage] { return s; });
        engine->start();
    }
    texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    for (const char* bundle : {"battle_ui", "ship_ui", "game_ui"}) texts->loadBundle("en_US", bundle);
    controller->setParentClock(&clock);
    controller->setSkeletonFolder(builtSkeletonFolder());
    // A constant, so whatever depends on the creation time is the same in each run.
    controller->setLayerCreationMillis(1'700'000'000'000.0);
    scene->addNode(root);
    scene->addNode(navigator);
    controllersNode->addNode(controller);
    root->addNode(controllersNode);
}

// Unbinds first, while the screen and its sprite still exist, and only then takes the sprite
// apart: the battle layer is detached before the HUD is disposed of and released.
BattleControllerScene::~BattleControllerScene() {
    if (controller->isBound()) removeScreen();
    if (screen->sprite) {
        screen->sprite->setBattleLayer(nullptr);
        if (screen->sprite->ui) screen->sprite->ui->dispose();
        screen->sprite->ui.reset();
    }
}

// To be called once, before anything that needs a bound controller. The model, the rules, the
// store and the texts go in ahead of the screen, whose sprite is filled in last.
void BattleControllerScene::completeAll() {
    root->addNode(model);
    root->addNode(rules);
    scene->addObject(runtime::Value(store), "AssetManager");
    scene->addObject(runtime::Value(texts), "LocaleService");
    navigator->addNode(screen);
    // The sprite is made when the controller binds; the HUD and the stage come after.
    auto& s = sprite();
    s.width = 1024;
    s.height = 745;
    s.ui = std::make_shared<tavimore::display::game::ui::UILayerDisplay>(*hudArt(), *hudTexts(), 2, clock);
    if (engine) s.battleHost = stage;
}

// Advances by `seconds` in steps and stops early once `until` holds. Returns whether it held, or
// true if there is no condition, so a test can assert that something happened in time.
bool BattleControllerScene::advance(double seconds, const std::function<bool()>& until, double step) {
    double done = 0;
    // The small margin keeps rounding in `done` from causing one more, tiny step at the end.
    while (done < seconds - 1e-9) {
        // Asked before the step, so a condition that already holds costs no time.
        if (until && until()) return true;
        // The last step is cut to fit: 0.25 s in steps of 0.1 runs as 0.1, 0.1 and 0.05.
        const double dt = std::min(step, seconds - done);
        // Events heard during the step carry the time at its end.
        t += dt;
        done += dt;
        clock.advanceTime(dt);
        frame();
    }
    // The last step may have met the condition after the check in the loop.
    return until ? until() : true;
}

void BattleControllerScene::frame(double dt) {
    if (engine) platform->advanceFrame(dt);
}

// Each pointer change gets a frame of its own, so that the engine sees press, moves and release
// one after another. The clock stands still meanwhile, and events of the drag all carry the same
// time.
void BattleControllerScene::drag(double fromX, double fromY, double toX, double toY) {
    platform->pointerDown(0, fromX, fromY);
    frame();
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // The eighth move lands exactly on the target: from 100 to 180 the pointer passes 110, 120
        // and so on up to 180.
        platform->pointerMove(0, fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
        frame();
    }
    platform->pointerUp(0, toX, toY);
    frame();
}

void BattleControllerScene::tap(double x, double y) {
    platform->pointerDown(0, x, y);
    frame();
    platform->pointerUp(0, x, y);
    frame();
}

// Takes x and y in the object's own coordinates. For an object's position, which is relative to
// its parent, pass the parent.
runtime::geom::Point BattleControllerScene::stagePoint(const engine::displaylist::DisplayObject& object, double x,
                                                       double y) {
    return object.localToGlobal(runtime::geom::Point(x, y));
}

void BattleControllerScene::listen(const std::string& type) {
    controller->addEventListener(type, quandrel::event::Listener::of(this, &BattleControllerScene::record));
}

// The planet version of the hit-selected type isn't in the list, since it equals the ship
// version's string and is heard through it; record tells the two apart by class.
void BattleControllerScene::listenToAll() {
    for (const char* type : {events::BattleControllerEvent::CREATED,
                             events::BattleControllerEvent::DESTROYED,
                             events::BattleControllerEvent::SHOWN,
                             events::BattleControllerEvent::HIDDEN,
                             events::BattleControllerEvent::FIRED,
                             events::BattleControllerEvent::RECEIVED_FIRE,
                             events::BattleControllerEvent::RECEIVED_NUKE,
                             events::BattleControllerEvent::SHIPS_DESTROYED,
                             events::BattleControllerEvent::SHIPS_RETREATED,
                             events::BattleControllerEvent::HITS_REVEALED,
                             events::BattleControllerEvent::HITS_HIDDEN,
                             events::BattleControllerEvent::BUTTONS_SHOWN,
                             events::BattleControllerEvent::BUTTONS_HIDDEN,
                             events::BattleControllerButtonEvent::AUTO,
                             events::BattleControllerButtonEvent::SKIP,
                             events::BattleControllerButtonEvent::SHOOT,
                             events::BattleControllerButtonEvent::ATTACK,
                             events::BattleControllerButtonEvent::RETREAT,
                             events::BattleControllerButtonEvent::HIDE,
                             events::BattleControllerShipHitEvent::PICKED_UP,
                             events::BattleControllerShipHitEvent::ASSIGNED,
                             events::BattleControllerShipHitEvent::CANCELED,
                             events::BattleControllerPlanetHitEvent::PICKED_UP,
                             events::BattleControllerPlanetHitEvent::ASSIGNED,
                             events::BattleControllerPlanetHitEvent::CANCELED,
                             events::BattleControllerShipEvent::SELECTED,
                             events::BattleControllerShipEvent::DESELECTED,
                             events::BattleControllerShipHitSelectedEvent::SELECTED}) {
        listen(type);
    }
}

namespace {

std::string colorName(const std::shared_ptr<tavimore::model::PlayerColor>& color) {
    return color ? color->toString() : "none";
}

}  // namespace

// Writes the type, the payload in brackets and the time, as in
// "assignedBattleControllerPlanetHitEvent(7,Second,1)@0.500". Events without a payload get type
// and time only. The text is made at once, so later changes to the event object don't reach it.
void BattleControllerScene::record(quandrel::event::Event& event) {
    std::string text = event.type();
    if (auto* e = dynamic_cast<events::BattleControllerShipHitEvent*>(&event)) {
        text += "(" + std::to_string(e->hitIndex()) + "," + colorName(e->destinationColor()) + "," +
                std::to_string(e->unitID()) + ")";
    } else if (auto* e = dynamic_cast<events::BattleControllerPlanetHitEvent*>(&event)) {
        text += "(" + std::to_string(e->hitIndex()) + "," + colorName(e->destinationColor()) + "," +
                std::to_string(e->planetIndex()) + ")";
    } else if (auto* e = dynamic_cast<events::BattleControllerShipHitSelectedEvent*>(&event)) {
        text += "(" + colorName(e->playerColor()) + "," + (e->shipType() ? e->shipType()->name : "none") + "," +
                std::to_string(e->unitID()) + "," + e->weaponID() + ")";
    } else if (auto* e = dynamic_cast<events::BattleControllerShipEvent*>(&event)) {
        text += "(" + colorName(e->playerColor()) + "," + (e->shipType() ? e->shipType()->name : "none") + "," +
                std::to_string(e->unitID()) + ")";
    } else if (auto* e = dynamic_cast<events::BattleControllerPlanetHitSelectedEvent*>(&event)) {
        text += "(" + std::to_string(e->planetIndex()) + ")";
    }
    char time[32];
    // Three decimals hide the rounding of many small steps, so that a test can expect "@0.500"
    // literally.
    std::snprintf(time, sizeof time, "@%.3f", t);
    events.push_back(text + time);
}

}  // namespace displaytest
