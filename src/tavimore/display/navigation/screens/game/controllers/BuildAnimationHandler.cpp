/*
 * Runs one build on the board so that the started event, the updater and the finished event come
 * in that order, with or without a flash. The public build calls share one routine: it either goes
 * through the steps at once or places two clips, waits for the controller's focused event and lets
 * a pair of tweens drive the clips. A generation counter ties a waiting focus listener to the
 * build that made it, and both a newer animated build and disposal outdate it. The controller and
 * the clock are held as plain pointers, so they must stay alive until disposal, after which build
 * calls return at once.
 */
#include "tavimore/display/navigation/screens/game/controllers/BuildAnimationHandler.h"

#include <utility>

#include "engine/assets/AssetStore.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/FrameClip.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::display::navigation::screens::game::controllers {

using ::tavimore::display::game::board::BoardTextures;
using ::tavimore::display::game::board::HexSize;
using engine::animation::Tween;
using event::BoardControllerEvent;
using model::board::HexModel;
using runtime::geom::Point;

namespace {
// Forms the listener's key together with the handler's address. Removal can therefore pass an
// empty callback, since the key is what has to match.
constexpr intptr_t FOCUS_SLOT = 2;
}

BuildAnimationHandler::BuildAnimationHandler(BoardControllerNode& controller,
                                             std::shared_ptr<IGameScreenSprite> gameSprite,
                                             engine::animation::AnimationClock& clock,
                                             const engine::assets::AssetStore& assets)
    : _controller(&controller),
      _gameSprite(std::move(gameSprite)),
      _clock(&clock),
      _normalFlash(std::make_shared<FrameClip>(BoardTextures::family(assets, "board/move/flash/"))),
      _smallFlash(std::make_shared<FrameClip>(BoardTextures::family(assets, "board/move/flash/"))),
      _startedEvent(std::make_shared<BoardControllerEvent>(BoardControllerEvent::BUILD_STARTED)),
      _finishedEvent(std::make_shared<BoardControllerEvent>(BoardControllerEvent::BUILD_FINISHED)) {
    // Both clips are made from the same texture family, so the small one is shrunk by the ratio of
    // the hex edges, equally on both axes to keep its proportions.
    const double smallScale = HexSize::Small()->edgeLength / HexSize::Normal()->edgeLength;
    _smallFlash->setScaleX(smallScale);
    _smallFlash->setScaleY(smallScale);
}

BuildAnimationHandler::~BuildAnimationHandler() { dispose(); }

// Reuses the preallocated event unless it is still on its way through listeners, where resetting
// it would change what they are reading. The substitute lives on the stack, so listeners must not
// keep a reference to it after the call.
void BuildAnimationHandler::dispatch(const std::shared_ptr<BoardControllerEvent>& event) {
    if (!_controller) return;
    if (event->isDispatching()) {
        BoardControllerEvent fresh(event->type());
        _controller->dispatchEvent(fresh);
        return;
    }
    _controller->dispatchEvent(event->reset());
}

void BuildAnimationHandler::buildShip(bool animated, const std::shared_ptr<model::PlayerColor>& playerColor,
                                      int32_t hexIdx, std::function<void()> updater) {
    build(Kind::Ship, animated, playerColor, hexIdx, std::move(updater));
}

void BuildAnimationHandler::buildOrbital(bool animated, int32_t hexIdx, std::function<void()> updater) {
    // No colour is passed because only the ship case looks up a player.
    build(Kind::Orbital, animated, nullptr, hexIdx, std::move(updater));
}

void BuildAnimationHandler::buildMonolith(bool animated, int32_t hexIdx, std::function<void()> updater) {
    build(Kind::Monolith, animated, nullptr, hexIdx, std::move(updater));
}

// Starts from the hex centre in the hex layer's space and refines it by kind. When the hex has no
// display, the centre itself is used.
Point BuildAnimationHandler::flashPosition(Kind kind, bool small,
                                           const std::shared_ptr<model::PlayerColor>& color, int32_t hexIdx) {
    auto layer = small ? _gameSprite->smallHexLayer() : _gameSprite->normalHexLayer();
    auto animation = small ? _gameSprite->smallHexAnimationLayer() : _gameSprite->normalHexAnimationLayer();
    const int32_t col = HexModel::columnWithIdx(hexIdx), row = HexModel::rowWithIdx(hexIdx);
    Point p;
    layer->getHexCenter(col, row, p);
    auto display = layer->getHexDisplayForCoords(col, row);
    if (display) {
        switch (kind) {
            case Kind::Ship: {
                std::shared_ptr<model::Species> species;
                // A missing colour, player or species leaves the fleet null, so the flash falls
                // through to the next free spot. With no free spot either, it stays at the centre.
                auto player = color ? _controller->activeGameModel()->playerModelForColor(color) : nullptr;
                if (player) species = BoardControllerNode::displaySpecies(*player);
                auto fleet = species ? display->getFleetDisplay(*species) : nullptr;
                if (fleet) {
                    // A fleet of this species already stands here, so the flash goes to it. Its
                    // position is read in the hex display's space and has to be converted to the
                    // layer's.
                    p = layer->globalToLocal(display->localToGlobal(Point(fleet->x(), fleet->y())));
                } else if (display->freeSpotCount() > 0) {
                    p.setTo(p.x + display->nextFreeOffset().x, p.y + display->nextFreeOffset().y);
                }
                break;
            }
            case Kind::Orbital:
                // The orbital's offset is relative to the hex centre and is simply added, whereas
                // the monolith's location is in the display's own space and needs the conversion
                // below.
                p.setTo(p.x + display->orbitalOffset().x, p.y + display->orbitalOffset().y);
                break;
            case Kind::Monolith:
                p = layer->globalToLocal(display->localToGlobal(display->monolithLocation()));
                break;
        }
    }
    // The hex layer and the animation layer may have different origins or scales, so the point
    // passes through global coordinates.
    return animation->globalToLocal(layer->localToGlobal(p));
}

void BuildAnimationHandler::build(Kind kind, bool animated, const std::shared_ptr<model::PlayerColor>& color,
                                  int32_t hexIdx, std::function<void()> updater) {
    if (!_controller) return;
    // This path is synchronous: the updater has run and both events are out before the call
    // returns.
    if (!animated) {
        dispatch(_startedEvent);
        _controller->focusOnHex(hexIdx, false, false);
        if (updater) updater();
        dispatch(_finishedEvent);
        return;
    }
    // Placed before any scrolling: the layers' own coordinates do not move with the view.
    const Point normal = flashPosition(kind, false, color, hexIdx);
    // Both points are taken before the updater runs, so a ship's free spot is read from the board
    // as it stood before the update.
    const Point small = flashPosition(kind, true, color, hexIdx);
    _normalFlash->setPosition(normal.x, normal.y);
    _smallFlash->setPosition(small.x, small.y);
    // If one build takes generation 1 and another takes 2 before focus arrives, a listener still
    // holding 1 no longer matches and starts no flash.
    const uint64_t generation = ++_generation;
    // Registered before the focus request, so that a focused event sent from inside that call is
    // not missed.
    _controller->addEventListener(
        BoardControllerEvent::FOCUSED,
        quandrel::event::Listener::keyed(this, FOCUS_SLOT, [this, generation, updater = std::move(updater)] {
            if (!_controller) return;
            // The listener serves one focus only; left in place, later focus changes would call it
            // again.
            _controller->removeEventListener(BoardControllerEvent::FOCUSED,
                                             quandrel::event::Listener::keyed(this, FOCUS_SLOT, [] {}));
            if (generation == _generation) flash(updater);
        }));
    _controller->focusOnHex(hexIdx, true, false);
}

void BuildAnimationHandler::flash(std::function<void()> updater) {
    dispatch(_startedEvent);
    // The callbacks take plain pointers to the clips and tweens. A tween whose own callback held a
    // shared pointer to it would keep itself alive for good.
    FrameClip* normalClip = _normalFlash.get();
    FrameClip* smallClip = _smallFlash.get();
    const double duration = BoardControllerNode::BUILD_FLASH_ANIM_DURATION;
    // The engine's tween runs once: each flash makes its pair.
    _normalTween = std::make_shared<Tween>(nullptr, duration);
    _smallTween = std::make_shared<Tween>(nullptr, duration);
    Tween* normalTween = _normalTween.get();
    Tween* smallTween = _smallTween.get();
    _normalTween->onUpdate([normalClip, normalTween] { normalClip->setClipTime(normalTween->progress()); });
    _smallTween->onUpdate([smallClip, smallTween] { smallClip->setClipTime(smallTween->progress()); });
    // The normal tween handles start and completion for both clips. That works because the two
    // tweens have equal durations and join the clock together.
    _normalTween->onStart([this] {
        for (auto* clip : {_normalFlash.get(), _smallFlash.get()}) {
            clip->rewind();
            clip->setVisible(true);
        }
        _gameSprite->normalHexAnimationLayer()->addChild(_normalFlash);
        _gameSprite->smallHexAnimationLayer()->addChild(_smallFlash);
    });
    // The updater comes before the finished event, so listeners of that event find the change
    // already applied.
    _normalTween->onComplete([this, updater = std::move(updater)] {
        if (updater) updater();
        _normalFlash->removeFromParent();
        _smallFlash->removeFromParent();
        dispatch(_finishedEvent);
    });
    _clock->add(_smallTween);
    _clock->add(_normalTween);
}

// Can be called repeatedly, and the destructor calls it too. The tweens leave the clock before the
// clips are released, because their callbacks use this handler and point at the clips.
void BuildAnimationHandler::dispose() {
    ++_generation;
    if (_controller) {
        _controller->removeEventListener(BoardControllerEvent::FOCUSED,
                                         quandrel::event::Listener::keyed(this, FOCUS_SLOT, [] {}));
    }
    if (_clock) {
        if (_normalTween) _clock->remove(_normalTween.get());
        if (_smallTween) _clock->remove(_smallTween.get());
    }
    _normalTween.reset();
    _smallTween.reset();
    // Iterates over the members' addresses so that the reset empties the members themselves, and a
    // second call then skips them.
    for (auto* flash : {&_normalFlash, &_smallFlash}) {
        if (!*flash) continue;
        (*flash)->removeFromParent();
        (*flash)->dispose();
        flash->reset();
    }
    _gameSprite.reset();
    _controller = nullptr;
    _clock = nullptr;
}

}  // namespace tavimore::display::navigation::screens::game::controllers
