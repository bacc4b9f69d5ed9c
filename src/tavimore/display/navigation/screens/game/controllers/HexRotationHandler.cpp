/*
 * Lets the player turn a placed sector by dragging a ring around its hex. startTrackingTouches
 * puts a ring on both hex stacks and opens the handler to drags; the pan recogniser then feeds
 * dragBegan, dragChanged and dragEnded. These share three values fixed or updated during a drag:
 * the finger's first bearing, the ring's angle at that moment, and the turn last reported. Ring
 * angles are absolute, while reported turns are relative to the drag's start. stopTrackingTouches
 * settles the rings and takes them away.
 */
#include "tavimore/display/navigation/screens/game/controllers/HexRotationHandler.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/input/GestureRecognizer.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexRotationDisplay.h"
#include "tavimore/display/game/board/small/SmallHexRotationDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexRotationEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::display::navigation::screens::game::controllers {

using ::tavimore::display::game::board::BoardTextures;
using ::tavimore::display::game::board::base::HexRotationDisplay;
using engine::animation::Tween;
using engine::input::GestureNotice;
using event::BoardControllerHexRotationEvent;
using model::board::HexDirection;
using model::board::HexModel;

namespace {

constexpr double TAU = 2 * std::numbers::pi;

// The angle taken into (−π, π].
double normalized(double angle) {
    // fmod keeps the sign and leaves a value strictly between −2π and 2π, so one correction is
    // enough: 3π/2 becomes −π/2, and −π becomes π.
    angle = std::fmod(angle, TAU);
    if (angle > std::numbers::pi) angle -= TAU;
    if (angle <= -std::numbers::pi) angle += TAU;
    return angle;
}

}  // namespace

HexRotationHandler::HexRotationHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
                                       engine::animation::AnimationClock& clock,
                                       const engine::assets::AssetStore& assets)
    : _controller(&controller),
      _gameSprite(std::move(gameSprite)),
      _clock(&clock),
      _beganEvent(std::make_shared<BoardControllerHexRotationEvent>(BoardControllerHexRotationEvent::BEGAN)),
      _changedEvent(std::make_shared<BoardControllerHexRotationEvent>(BoardControllerHexRotationEvent::CHANGED)),
      _finishedEvent(std::make_shared<BoardControllerHexRotationEvent>(BoardControllerHexRotationEvent::FINISHED)) {
    auto edge = BoardTextures::texture(assets, "board/hex_edge");
    auto mark = BoardTextures::texture(assets, "board/rotation_wormhole");
    _normalRing = std::make_shared<::tavimore::display::game::board::normal::NormalHexRotationDisplay>(edge, mark);
    _smallRing = std::make_shared<::tavimore::display::game::board::small::SmallHexRotationDisplay>(edge, mark);
    // Without a gesture target there is no recogniser, and drags come only through the public drag
    // methods.
    if (auto target = _gameSprite->gestureTarget()) {
        _pan = std::make_unique<engine::input::PanRecognizer>(target);
        _pan->setTouchFilter(
            [this](const engine::input::Touch& touch) { return isTrackingLocation(touch.globalX(), touch.globalY()); });
        _pan->addNoticeListener(GestureNotice::BEGAN, [this](engine::notice::Notice&) {
            const auto at = _pan->location();
            dragBegan(at.x, at.y);
        });
        _pan->addNoticeListener(GestureNotice::CHANGED, [this](engine::notice::Notice&) {
            const auto at = _pan->location();
            dragChanged(at.x, at.y);
        });
        // A cancelled drag ends like a released one: the rings snap and the finished event goes
        // out.
        auto ended = [this](engine::notice::Notice&) { dragEnded(); };
        _pan->addNoticeListener(GestureNotice::ENDED, ended);
        _pan->addNoticeListener(GestureNotice::CANCELLED, ended);
    }
}

HexRotationHandler::~HexRotationHandler() { dispose(); }

void HexRotationHandler::completeSnapIfRunning() {
    if (!_normalTween || !_normalTween->isComplete()) _clock->advanceTime(10000);
}

void HexRotationHandler::placeRing(const std::shared_ptr<HexRotationDisplay>& ring, bool small, double angle) {
    auto layer = small ? _gameSprite->smallHexLayer() : _gameSprite->normalHexLayer();
    auto animation = small ? _gameSprite->smallHexAnimationLayer() : _gameSprite->normalHexAnimationLayer();
    // Without a display for the hex the ring keeps its former position, but it is still rotated
    // and added.
    if (auto display = layer->getHexDisplayForCoords(_col, _row)) {
        runtime::geom::Point c(display->x() + display->width() / 2, display->y() + display->height() / 2);
        // The display's place is in its layer's space; the animation layer lies over it.
        c = animation->globalToLocal(layer->localToGlobal(c));
        ring->setPosition(c.x, c.y);
    }
    ring->setRotation(angle);
    animation->addChild(ring);
}

void HexRotationHandler::startTrackingTouches(int32_t idx) {
    if (!_controller) return;
    _idx = idx;
    _col = HexModel::columnWithIdx(idx);
    _row = HexModel::rowWithIdx(idx);
    _listening = true;
    // This lookup takes the row first, whereas the layers' lookups take the column first.
    auto hex = _controller->activeGameModel()->boardModel()->hexModelForRowAndColumn(_row, _col);
    const auto& sector = hex ? hex->sector() : nullptr;
    const double angle = sector && sector->direction() ? sector->direction()->angle : 0;
    // Both rings are prepared whichever stack is active, so a change of stack finds its ring in
    // place.
    for (const auto* ringPtr : {&_normalRing, &_smallRing}) {
        const auto& ring = *ringPtr;
        placeRing(ring, ringPtr == &_smallRing, angle);
        // The rings are reused from hex to hex, so old marks go before new ones are added; a hex
        // without a sector ends up with none.
        ring->removeAllWormholes();
        if (!sector) continue;
        const auto& wormholes = *sector->wormholes();
        for (int32_t i = 0; i < wormholes.size(); ++i) ring->addWormholeAt(*wormholes.getAs<HexDirection>(i));
    }
}

// The hex and the turn are cleared before the clock is advanced, so code run by that advance
// already finds rotation disabled. The rings leave their parents only after it. The null checks
// let this be called after dispose.
void HexRotationHandler::stopTrackingTouches() {
    _idx = _col = _row = NO_HEX;
    // No drag is under way, so there is no starting bearing; the null _rotation makes dragChanged
    // return before it could use this value.
    _initialAngle = std::numeric_limits<double>::quiet_NaN();
    _rotation.reset();
    if (_clock) completeSnapIfRunning();
    _listening = false;
    if (_normalRing) _normalRing->removeFromParent();
    if (_smallRing) _smallRing->removeFromParent();
}

// Prefers the middle of the hex's display and falls back on the layer's own computed centre when
// the hex has none.
runtime::geom::Point HexRotationHandler::centre() const {
    auto layer = _gameSprite->activeHexLayer();
    auto display = layer->getHexDisplayForCoords(_col, _row);
    runtime::geom::Point c;
    if (display) {
        c.setTo(display->x() + display->width() / 2, display->y() + display->height() / 2);
    } else {
        layer->getHexCenter(_col, _row, c);
    }
    return layer->localToGlobal(c);
}

bool HexRotationHandler::isTrackingLocation(double stageX, double stageY) const {
    // While disabled, column and row hold NO_HEX, so this check must come before centre() looks
    // them up.
    if (!rotationEnabled() || !_gameSprite) return false;
    auto target = _gameSprite->gestureTarget();
    const auto c = centre();
    runtime::geom::Point at(stageX, stageY);
    runtime::geom::Point cc = c;
    // Measured in the game sprite's units, as the edge length is.
    if (target) {
        at = target->globalToLocal(at);
        cc = target->globalToLocal(c);
    }
    // An edge length of 60 gives a radius of 90; a point exactly 90 away is outside.
    const double radius = 1.5 * _gameSprite->activeHexLayer()->size().edgeLength;
    return std::hypot(at.x - cc.x, at.y - cc.y) < radius;
}

double HexRotationHandler::bearingTo(double stageX, double stageY) const {
    auto target = _gameSprite->gestureTarget();
    runtime::geom::Point at(stageX, stageY);
    runtime::geom::Point c = centre();
    if (target) {
        at = target->globalToLocal(at);
        c = target->globalToLocal(c);
    }
    // The swapped arguments measure from the direction of smaller y: an offset of (0, −10) gives 0
    // and (10, 0) gives π/2.
    return std::atan2(at.x - c.x, -(at.y - c.y));
}

void HexRotationHandler::dragBegan(double stageX, double stageY) {
    if (!_listening || !_controller) return;
    // The last snap has to finish before the ring's rotation is read below, or _displayAngle would
    // record an angle halfway through it.
    completeSnapIfRunning();
    _initialAngle = bearingTo(stageX, stageY);
    _rotation = HexDirection::Forward();
    _displayAngle = _normalRing->rotation();
    _controller->dispatchEvent(_beganEvent->resetRotation(_rotation));
}

void HexRotationHandler::dragChanged(double stageX, double stageY) {
    if (!_listening || !_controller || !_rotation) return;
    // The difference of two bearings can jump by a full turn: from 3.0 to −3.0 it is −6.0, which
    // becomes about 0.28, the small step the finger made. Measuring from the drag's start also
    // keeps rounding errors from adding up.
    const double d = normalized(bearingTo(stageX, stageY) - _initialAngle);
    _normalRing->setRotation(_displayAngle + d);
    _smallRing->setRotation(_displayAngle + d);
    // The lookup gets an angle from 0 up to 2π, so −π/3 is passed as 5π/3.
    auto direction = HexDirection::getDirectionForAngle(d < 0 ? d + TAU : d);
    // This compares pointers, so an event goes out when the lookup returns a different instance
    // from the last one reported.
    if (direction && direction != _rotation) {
        _rotation = direction;
        _controller->dispatchEvent(_changedEvent->resetRotation(_rotation));
    }
}

void HexRotationHandler::dragEnded() {
    if (!_listening || !_controller || !_rotation) return;
    const double target = _displayAngle + _rotation->angle;
    auto makeSnap = [target](HexRotationDisplay* ring) {
        // The shorter way round to the snapped angle.
        const double from = ring->rotation();
        // With a ring at −1.0 and a target of 5.236, the difference of 6.236 becomes about −0.047,
        // so the ring ends near −1.047 instead of spinning almost fully round.
        const double to = from + normalized(target - from);
        auto tween = std::make_shared<Tween>(ring, BoardControllerNode::HEX_ROTATE_ANIM_DURATION, Tween::Easing::EaseOut);
        tween->animate([ring] { return ring->rotation(); }, [ring](double v) { ring->setRotation(v); }, to);
        return tween;
    };
    _normalTween = makeSnap(_normalRing.get());
    _smallTween = makeSnap(_smallRing.get());
    _clock->add(_normalTween);
    _clock->add(_smallTween);
    // Sent last, when both tweens are on the clock, so a listener that stops tracking here can
    // still bring them to their end. _rotation keeps the turn until the next drag or stop.
    _controller->dispatchEvent(_finishedEvent->resetRotation(_rotation));
}

// Takes things down in order of dependence: the recogniser first, so no notice arrives halfway,
// then the tweens, which hold raw ring pointers, then the rings. The destructor calls this too, so
// each step tolerates what an earlier call already cleared.
void HexRotationHandler::dispose() {
    if (_pan) _pan->dispose();
    _pan.reset();
    if (_clock) {
        if (_normalTween) _clock->remove(_normalTween.get());
        if (_smallTween) _clock->remove(_smallTween.get());
    }
    _normalTween.reset();
    _smallTween.reset();
    for (auto* ring : {&_normalRing, &_smallRing}) {
        if (!*ring) continue;
        (*ring)->removeFromParent();
        (*ring)->dispose();
        ring->reset();
    }
    _idx = _col = _row = NO_HEX;
    _listening = false;
    _gameSprite.reset();
    _controller = nullptr;
    _clock = nullptr;
}

}  // namespace tavimore::display::navigation::screens::game::controllers
