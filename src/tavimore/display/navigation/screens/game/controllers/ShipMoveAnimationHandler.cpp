/*
 * Plays a fleet's journey over the board as a chain of asynchronous steps, in parallel on the
 * normal and the small hex stack. A move stores its route and callbacks, then each leg waits for
 * the controller's focus event, computes its end points, and hands two tweens to the clock. The
 * normal stack's tween alone drives the chain: its completion starts the next leg or finishes the
 * move. Since one route, one leg counter and one set of displays serve all moves, a generation
 * number tells a late focus event whether it still belongs to the current move.
 */
#include "tavimore/display/navigation/screens/game/controllers/ShipMoveAnimationHandler.h"

#include <cmath>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/SliceImage.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/FrameClip.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/LineAnimationTween.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::display::navigation::screens::game::controllers {

using ::tavimore::display::game::board::BoardTextures;
using ::tavimore::display::game::board::HexSize;
using event::BoardControllerEvent;
using model::board::HexModel;
using runtime::geom::Point;

namespace {

// Together with this it forms the listener key, so a listener can be removed by building another
// with the same key and an empty body.
constexpr intptr_t FOCUS_SLOT = 1;

std::shared_ptr<engine::ui::ThreeSliceImage> makeLine(const engine::assets::AssetStore& assets) {
    auto line = std::make_shared<engine::ui::ThreeSliceImage>(BoardTextures::texture(assets, "board/hex_edge"), 6, 2);
    // Additive blending brightens the board under the line instead of covering it.
    line->setBlendMode(engine::render::BlendMode::Add);
    line->setPivotX(4);
    line->setPivotY(5.5);
    return line;
}

}  // namespace

ShipMoveAnimationHandler::ShipMoveAnimationHandler(BoardControllerNode& controller,
                                                   std::shared_ptr<IGameScreenSprite> gameSprite,
                                                   engine::animation::AnimationClock& clock,
                                                   const engine::assets::AssetStore& assets,
                                                   std::shared_ptr<engine::audio::SoundManager> audioManager)
    : _controller(&controller),
      _gameSprite(std::move(gameSprite)),
      _clock(&clock),
      _audioManager(std::move(audioManager)),
      _startedEvent(std::make_shared<BoardControllerEvent>(BoardControllerEvent::SHIP_MOVE_STARTED)),
      _finishedEvent(std::make_shared<BoardControllerEvent>(BoardControllerEvent::SHIP_MOVE_FINISHED)) {
    if (_audioManager) _moveSound = _audioManager->sound(SHIP_MOVE_SFX_ID);
    // Ratio of the two hex sizes: a small edge of 30 against a normal edge of 60 gives 0.5. It is
    // applied to the small flash and dot only; the line keeps its scale here.
    const double smallScale = HexSize::Small()->edgeLength / HexSize::Normal()->edgeLength;
    for (Stack* stack : {&_normal, &_small}) {
        stack->line = makeLine(assets);
        stack->flash = std::make_shared<FrameClip>(BoardTextures::family(assets, "board/move/flash/"));
        stack->dot = std::make_shared<FrameClip>(BoardTextures::family(assets, "board/move/dot/"));
        stack->tween = std::make_shared<LineAnimationTween>();
    }
    _small.flash->setScaleX(smallScale);
    _small.flash->setScaleY(smallScale);
    _small.dot->setScaleX(smallScale);
    _small.dot->setScaleY(smallScale);
}

// Teardown may already have run by hand. A second run is harmless because the first leaves null
// pointers and empty stacks, all of which are checked.
ShipMoveAnimationHandler::~ShipMoveAnimationHandler() { dispose(); }

void ShipMoveAnimationHandler::dispatch(const std::shared_ptr<BoardControllerEvent>& event) {
    if (!_controller) return;
    // A listener may cause the same event to be sent again while it is still being dispatched, for
    // example by making an unanimated move from a finished handler. Resetting the shared object
    // would disturb the outer dispatch, so the nested one gets its own.
    if (event->isDispatching()) {
        BoardControllerEvent fresh(event->type());
        _controller->dispatchEvent(fresh);
        return;
    }
    _controller->dispatchEvent(event->reset());
}

void ShipMoveAnimationHandler::playSound() {
    if (_audioManager && _moveSound) _audioManager->playEffect(_moveSound);
}

void ShipMoveAnimationHandler::move(bool animated, const std::shared_ptr<model::PlayerColor>& playerColor,
                                    const std::vector<int32_t>& routeIdxes, std::function<void()> sourceUpdater,
                                    std::function<void()> destinationUpdater) {
    // After teardown a move is dropped whole: neither updater runs and no event is sent.
    if (!_controller) return;
    // This path runs to its end inside the call and touches none of the stored route state.
    if (!animated) {
        if (sourceUpdater) sourceUpdater();
        dispatch(_startedEvent);
        if (destinationUpdater) destinationUpdater();
        dispatch(_finishedEvent);
        return;
    }
    ++_generation;
    _color = playerColor;
    _sourceUpdater = std::move(sourceUpdater);
    _destinationUpdater = std::move(destinationUpdater);
    // The route is copied because later legs read it long after this call has returned. An
    // animated move needs at least one hex index.
    _route = routeIdxes;
    _leg = 0;
    for (Stack* stack : {&_small, &_normal}) {
        auto layer = stack == &_small ? _gameSprite->smallHexAnimationLayer() : _gameSprite->normalHexAnimationLayer();
        // Later children are drawn on top, so the dot lies over the flash and the flash over the
        // line. Both clips are hidden at once so that neither shows at an old position while the
        // board is still scrolling.
        layer->addChild(stack->line);
        layer->addChild(stack->flash);
        layer->addChild(stack->dot);
        stack->flash->setVisible(false);
        stack->dot->setVisible(false);
    }
    // A route of one hex has no edge to cross and runs as the last leg at once; with two or more
    // hexes the first leg leads to the edge shared with the second.
    focusThen(_route.front(), [this] { runLeg(_route.size() > 1 ? Leg::First : Leg::Last); });
}

// Runs then once, after the controller reports the hex as focused. The listener removes itself on
// the first event, so focus changes made later for other reasons do not start a leg again.
void ShipMoveAnimationHandler::focusThen(int32_t idx, std::function<void()> then) {
    const uint64_t generation = _generation;
    // Registered before focusing: a focus that needs no scrolling ends inside the call.
    _controller->addEventListener(
        BoardControllerEvent::FOCUSED,
        quandrel::event::Listener::keyed(this, FOCUS_SLOT, [this, generation, then = std::move(then)] {
            if (!_controller) return;
            _controller->removeEventListener(BoardControllerEvent::FOCUSED,
                                             quandrel::event::Listener::keyed(this, FOCUS_SLOT, [] {}));
            // The number captured at registration is compared with the current one, so a step
            // queued before a newer move or a teardown is ignored.
            if (generation == _generation) then();
        }));
    _controller->focusOnHex(idx, true, false);
}

void ShipMoveAnimationHandler::runLeg(Leg leg) {
    Point from, to;
    for (Stack* stack : {&_small, &_normal}) {
        const bool small = stack == &_small;
        // End points are fixed before the tweens start, and so before the source updater runs on
        // the first leg or the destination updater after the last. Fleet positions are thus those
        // from before either change.
        legPoints(leg, small, from, to);
        const double line = BoardControllerNode::MOVE_LINE_ANIM_DURATION;
        // The clip before the dot's place plays at the start and the final one at the arrival.
        // Only the first leg opens with a flash; the last one uses that same flash clip for its
        // end.
        switch (leg) {
            case Leg::First:
                stack->tween->setup(from.x, from.y, to.x, to.y, stack->line, line, stack->flash,
                                    BoardControllerNode::MOVE_FLASH_ANIM_DURATION, stack->dot,
                                    BoardControllerNode::MOVE_DOT_ANIM_DURATION);
                break;
            case Leg::Middle:
                stack->tween->setup(from.x, from.y, to.x, to.y, stack->line, line, nullptr, 0, stack->dot,
                                    BoardControllerNode::MOVE_DOT_ANIM_DURATION);
                break;
            case Leg::Last:
                stack->tween->setup(from.x, from.y, to.x, to.y, stack->line, line, nullptr, 0, stack->flash,
                                    BoardControllerNode::MOVE_FLASH_ANIM_DURATION);
                break;
        }
    }
    if (leg == Leg::First) {
        // Callbacks hang on the normal tween alone, since attaching them to both stacks would run
        // each updater and event twice. The updater goes before the event, so listeners see its
        // effect.
        _normal.tween->onStart([this] {
            if (_sourceUpdater) _sourceUpdater();
            playSound();
            dispatch(_startedEvent);
        });
    } else {
        playSound();
    }
    _normal.tween->onComplete([this, leg] {
        if (leg == Leg::Last) finish();
        else nextLeg();
    });
    // The clock gets the tweens last, when their points and callbacks are in place.
    _clock->add(_small.tween);
    _clock->add(_normal.tween);
}

void ShipMoveAnimationHandler::nextLeg() {
    // Torn down while this leg ran: the route stops after it.
    if (!_controller || !_controller->isBound()) return;
    ++_leg;
    // With four hexes, _leg 1 and 2 give Middle (2 and 3 are below 4), and _leg 3 gives Last.
    const Leg leg = _leg + 1 < _route.size() ? Leg::Middle : Leg::Last;
    focusThen(_route[_leg], [this, leg] { runLeg(leg); });
}

void ShipMoveAnimationHandler::finish() {
    // Taken out of the member before it is called, so it runs at most once and calls back into
    // this object do not find it still set.
    auto destination = std::move(_destinationUpdater);
    _destinationUpdater = nullptr;
    if (destination) destination();
    for (Stack* stack : {&_normal, &_small}) {
        // The displays are only detached, not disposed, because the next move adds them again.
        stack->line->removeFromParent();
        stack->flash->removeFromParent();
        stack->dot->removeFromParent();
    }
    _color.reset();
    _sourceUpdater = nullptr;
    // Sent last because a listener may start the next move from here; clearing colour, updater or
    // displays afterwards would wipe what that move has just set.
    dispatch(_finishedEvent);
}

Point ShipMoveAnimationHandler::toAnimationLayer(bool small, const Point& inHexLayer) {
    auto hexes = small ? _gameSprite->smallHexLayer() : _gameSprite->normalHexLayer();
    auto animation = small ? _gameSprite->smallHexAnimationLayer() : _gameSprite->normalHexAnimationLayer();
    // Hexes and animations live in separate layers, so the point goes through global space to
    // allow for their different transforms.
    return animation->globalToLocal(hexes->localToGlobal(inHexLayer));
}

// Gives the point where a route crosses from one hex to another. If either hex is missing from the
// board or no direction leads between them, the plain centre is returned.
Point ShipMoveAnimationHandler::centreToward(bool small, int32_t fromIdx, int32_t towardIdx) {
    auto layer = small ? _gameSprite->smallHexLayer() : _gameSprite->normalHexLayer();
    auto board = _controller->gameModel()->boardModel();
    auto from = board->hexModelForRowAndColumn(HexModel::rowWithIdx(fromIdx), HexModel::columnWithIdx(fromIdx));
    auto toward = board->hexModelForRowAndColumn(HexModel::rowWithIdx(towardIdx), HexModel::columnWithIdx(towardIdx));
    Point c;
    layer->getHexCenter(HexModel::columnWithIdx(fromIdx), HexModel::rowWithIdx(fromIdx), c);
    auto direction = from && toward ? from->hexDirectionForHexModel(toward) : nullptr;
    if (direction) {
        // Half the hex height from the centre along the bearing: the middle of the shared edge.
        const double half = layer->size().height / 2;
        // Angle 0 points up and grows clockwise, as y runs downwards. With a hex height of 100 and
        // centre (200, 200), angle 0 gives (200, 150) and a quarter turn gives (250, 200).
        c.setTo(c.x + std::sin(direction->angle) * half, c.y - std::cos(direction->angle) * half);
    }
    return c;
}

// Tries the places in order: the moving player's fleet already shown in the hex, then the next
// free spot if orNextFree is set, then the hex centre. The centre also serves when the hex has no
// display.
Point ShipMoveAnimationHandler::fleetSpot(bool small, int32_t idx, bool orNextFree) {
    auto layer = small ? _gameSprite->smallHexLayer() : _gameSprite->normalHexLayer();
    const int32_t col = HexModel::columnWithIdx(idx), row = HexModel::rowWithIdx(idx);
    Point c;
    layer->getHexCenter(col, row, c);
    auto display = layer->getHexDisplayForCoords(col, row);
    if (!display) return c;
    std::shared_ptr<model::Species> species;
    if (auto player = _color ? _controller->gameModel()->playerModelForColor(_color) : nullptr) {
        species = BoardControllerNode::displaySpecies(*player);
    }
    if (species) {
        if (auto fleet = display->getFleetDisplay(*species)) {
            // The fleet's coordinates are relative to its hex display, so they are converted to
            // the layer's space, the space of the other two results.
            return layer->globalToLocal(display->localToGlobal(Point(fleet->x(), fleet->y())));
        }
    }
    if (orNextFree && display->freeSpotCount() > 0) {
        const auto& offset = display->nextFreeOffset();
        c.setTo(c.x + offset.x, c.y + offset.y);
    }
    return c;
}

// Each leg covers one hex and begins on the edge where the previous one ended. For the route 7, 8,
// 9 the first runs from the fleet in 7 to the edge with 8, the middle one crosses 8 from edge to
// edge, and the last goes from the edge with 8 to the fleet's spot in 9.
void ShipMoveAnimationHandler::legPoints(Leg leg, bool small, Point& from, Point& to) {
    const int32_t i = static_cast<int32_t>(_leg);
    switch (leg) {
        case Leg::First:
            from = fleetSpot(small, _route[0], false);
            to = centreToward(small, _route[0], _route[1]);
            break;
        case Leg::Middle:
            from = centreToward(small, _route[i], _route[i - 1]);
            to = centreToward(small, _route[i], _route[i + 1]);
            break;
        case Leg::Last:
            // A route of one hex has no previous entry to read, so its line starts at the fleet's
            // own place.
            from = i > 0 ? centreToward(small, _route[i], _route[i - 1]) : fleetSpot(small, _route[i], false);
            to = fleetSpot(small, _route[i], true);
            break;
    }
    from = toAnimationLayer(small, from);
    to = toAnimationLayer(small, to);
}

void ShipMoveAnimationHandler::dispose() {
    // Raised first, so a focus step still waiting can no longer match.
    ++_generation;
    if (_controller) {
        _controller->removeEventListener(BoardControllerEvent::FOCUSED,
                                         quandrel::event::Listener::keyed(this, FOCUS_SLOT, [] {}));
    }
    if (_clock) {
        // The tweens leave the clock before they are cleared and their displays disposed, so no
        // tick can reach a half-dismantled stack.
        _clock->remove(_normal.tween.get());
        _clock->remove(_small.tween.get());
    }
    for (Stack* stack : {&_normal, &_small}) {
        if (stack->tween) stack->tween->clear();
        for (const engine::displaylist::DisplayObjectPtr& d :
             std::vector<engine::displaylist::DisplayObjectPtr>{stack->line, stack->flash, stack->dot}) {
            if (!d) continue;
            d->removeFromParent();
            d->dispose();
        }
        *stack = Stack{};
    }
    _sourceUpdater = nullptr;
    _destinationUpdater = nullptr;
    _color.reset();
    _moveSound.reset();
    _audioManager.reset();
    _gameSprite.reset();
    // A null controller is what makes later calls to move, dispatch and nextLeg return early.
    _controller = nullptr;
    _clock = nullptr;
}

}  // namespace tavimore::display::navigation::screens::game::controllers
