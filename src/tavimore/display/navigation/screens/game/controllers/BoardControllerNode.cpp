/*
 * Binds a set of handlers to the board's sprite while the node's references are complete, and
 * passes board requests on to them. Control starts in onNodePropertiesChanged, which calls bind or
 * unbind; in between, the public operations check the bound state and hand the work to the handler
 * that owns it. The handlers share one animation clock, which lives as long as the node and hangs
 * on the main clock only while bound. Focus requests are the exception to plain forwarding: the
 * scroll offsets are worked out here from hex bounds, scroll position and margins before the focus
 * handler gets them.
 */
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundManager.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/board/base/HexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/base/HexGridDisplay.h"
#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardRoundOrderTouchHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/BuildAnimationHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/FocusHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/HexRotationHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/InfluenceVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/LayerFadeHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipMoveAnimationHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/TapHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/TouchScrollHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ZoomHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/IBoardRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/KeyboardScrollHandler.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::display::navigation::screens::game::controllers {

namespace {

// A hex layer's dark overlay, faded by its visibility.
LayerFadeHandler::Layer overlayLayer(const std::shared_ptr<::tavimore::display::game::board::base::HexLayerDisplay>& display) {
    // The closures hold the display weakly, so a fade that outlives the layer does not keep it
    // alive. Once it is gone, reading gives 0 and writing does nothing.
    std::weak_ptr<::tavimore::display::game::board::base::HexLayerDisplay> weak = display;
    LayerFadeHandler::Layer layer;
    layer.target = display.get();
    layer.get = [weak] {
        auto d = weak.lock();
        return d ? d->overlayVisibility() : 0.0;
    };
    layer.set = [weak](double v) {
        if (auto d = weak.lock()) d->setOverlayVisibility(v);
    };
    return layer;
}

}  // namespace

// The player's profile and the displayed species are different objects; the name is the link
// between them, looked up on each call.
std::shared_ptr<model::Species> BoardControllerNode::displaySpecies(const model::player::PlayerModel& player) {
    return player.species() ? model::Species::getSpeciesByFullName(player.species()->name()) : nullptr;
}

// uiGameModel is bound as a field but left out of the list given to onNodePropertiesChanged, so
// the clone's coming and going neither binds nor unbinds the controller. activeGameModel picks it
// up on the next call instead.
ORVIK_DEFINE_CLASS(
    BoardControllerNode, "com.veltrane.display.navigation.screens.game.controllers::BoardControllerNode",
    quandrel::core::Node,
    .creator([] { return runtime::ObjectPtr(Node::create<BoardControllerNode>()); })
        .field("assetManager", "ObjectReference", "AssetManager", &BoardControllerNode::_assetManager)
        .field("gameModel", "GlobalReference", "GameRoot://GameModel", &BoardControllerNode::_gameModel)
        .field("gameRules", "GlobalReference", "GameRoot://GameRules", &BoardControllerNode::_gameRules)
        .field("uiGameModel", "GlobalReference", "GameRoot://UIClones/GameModel",
               &BoardControllerNode::_uiGameModel)
        .field("gameScreen", "GlobalReference", "TavimoreScreenNavigator/GameScreen",
               &BoardControllerNode::_gameScreen)
        .method("onNodePropertiesChanged", "OnReferenceChanged", "gameScreen, gameModel, gameRules, assetManager",
                &BoardControllerNode::onNodePropertiesChanged))

BoardControllerNode::BoardControllerNode(std::string name)
    : Node(std::move(name)), _animationClock(std::make_shared<engine::animation::AnimationClock>()) {}

// The clock is registered with the main clock only between bind and unbind, so it is taken off
// only when still bound. No full unbind runs here; the handlers go with the members, in reverse
// order of declaration, which destroys the touch scroll handler before the rotation handler it was
// given.
BoardControllerNode::~BoardControllerNode() {
    if (_bound) engine::animation::AnimationClock::main().remove(_animationClock.get());
}

// Acts only on a change of state: a repeated call with everything set leaves the existing handlers
// alone, and one with something missing does nothing when already unbound.
void BoardControllerNode::onNodePropertiesChanged(bool allSet) {
    if (allSet) {
        if (!_bound) bind();
    } else if (_bound) {
        unbind();
    }
}

// Expects all references to be set, since the asset store is dereferenced without a check. Each
// handler is made from the sprite, so the sprite has to be fetched first.
void BoardControllerNode::bind() {
    auto screenNode = _gameScreen.lock();
    auto rulesNode = _gameRules.lock();
    auto* screen = dynamic_cast<IGameScreen*>(screenNode.get());
    // A plain pointer that owns nothing: it points into the rules node, which the controller holds
    // only weakly. unbind sets it back to null. A cast from a null node also gives null, so an
    // expired reference ends in the same error as a node of the wrong type.
    _rules = dynamic_cast<IBoardRules*>(rulesNode.get());
    if (!screen) throw runtime::error::IllegalOperationError("the game screen does not serve the board");
    if (!_rules) throw runtime::error::IllegalOperationError("the game rules do not serve the board");
    // Without a scene the audio manager stays null, and the ship move handler is then made with
    // that null.
    if (auto* scene = sceneNode()) {
        _audioManager = scene->getObjectByName("AudioManager").as<engine::audio::SoundManager>();
    }
    _gameSprite = screen->display();
    _normalHexGrid = _gameSprite->normalHexGrid();
    _normalHexLayer = _gameSprite->normalHexLayer();
    _normalHexInfluence = _gameSprite->normalHexInfluence();
    _normalHexStatsLayer = _gameSprite->normalHexStatsLayer();
    _smallHexGrid = _gameSprite->smallHexGrid();
    _smallHexLayer = _gameSprite->smallHexLayer();
    _smallHexInfluence = _gameSprite->smallHexInfluence();
    _smallHexStatsLayer = _gameSprite->smallHexStatsLayer();
    auto assets = _assetManager.lock();
    auto& clock = *_animationClock;
    // The handlers of this controller, in their order of making.
    _tapHandler = std::make_unique<TapHandler>(*this, _gameSprite, clock);
    // Made before the touch scroll handler, which keeps company with it by reference; unbind
    // disposes the two in the opposite order.
    _hexRotationHandler = std::make_unique<HexRotationHandler>(*this, _gameSprite, clock, *assets);
    _touchScrollHandler = std::make_unique<TouchScrollHandler>(*_hexRotationHandler, _gameSprite);
    // The flag may have been set while there were no handlers, so the stored value is carried over
    // to both scroll handlers here.
    _touchScrollHandler->setEnabled(_userBoardInteractionEnabled);
    _keyboardScrollHandler = std::make_shared<KeyboardScrollHandler>(_gameSprite);
    _keyboardScrollHandler->setEnabled(_userBoardInteractionEnabled);
    _keyboardScrollHandler->start();
    // The clock takes a shared pointer, which is why this handler and the influence handler are
    // shared while the others are unique.
    _animationClock->add(_keyboardScrollHandler);
    _influenceHandler = std::make_shared<InfluenceVisibilityHandler>(*this, _gameSprite, clock);
    _influenceHandler->start();
    _animationClock->add(_influenceHandler);
    _statsHandler = std::make_unique<LayerFadeHandler>(
        *this, clock, LayerFadeHandler::alphaLayer(_normalHexStatsLayer),
        LayerFadeHandler::alphaLayer(_smallHexStatsLayer), SHOW_HIDE_STATS_ANIM_DURATION,
        event::BoardControllerEvent::EXPLORATION_STATS_SHOWN, event::BoardControllerEvent::EXPLORATION_STATS_HIDDEN);
    _overlayHandler = std::make_unique<LayerFadeHandler>(
        *this, clock, overlayLayer(_normalHexLayer), overlayLayer(_smallHexLayer), SHOW_HIDE_OVERLAY_ANIM_DURATION,
        event::BoardControllerEvent::OVERLAY_SHOWN, event::BoardControllerEvent::OVERLAY_HIDDEN);
    _zoomHandler = std::make_unique<ZoomHandler>(*this, _gameSprite, clock);
    _zoomHandler->start();
    _focusHandler = std::make_unique<FocusHandler>(*this, _gameSprite, *_animationClock);
    _roundOrderHandler = std::make_unique<BoardRoundOrderTouchHandler>(*this, _gameSprite->roundOrderPanel());
    _shipMoveHandler = std::make_unique<ShipMoveAnimationHandler>(*this, _gameSprite, clock, *assets, _audioManager);
    _buildHandler = std::make_unique<BuildAnimationHandler>(*this, _gameSprite, clock, *assets);
    // Joined to the main clock only after all handlers exist, so no tick reaches a half-built set.
    engine::animation::AnimationClock::main().add(_animationClock);
    _normalHexGrid->flatten();
    _smallHexGrid->flatten();
    // Set last: if anything above throws, the node still counts as unbound, the operations keep
    // refusing, and the next call with all references set tries again.
    _bound = true;
}

// The order matters: listeners, then the clock, then the handlers, then the layers they draw on.
// The clock object itself is kept and used again by the next bind.
void BoardControllerNode::unbind() {
    // Cleared first because completion steps still run below. The step queued by hideOverlay, for
    // one, looks at this flag and skips its redraw.
    _bound = false;
    removeEventListeners();
    // Done while handlers and layers still exist, so that completion steps have valid objects to
    // work on.
    _animationClock->advanceTime(1000000);
    // Leaves the clock empty, so the next bind can add its new keyboard and influence handlers
    // without the old ones beside them.
    _animationClock->purge();
    engine::animation::AnimationClock::main().remove(_animationClock.get());
    if (_tapHandler) _tapHandler->dispose();
    _tapHandler.reset();
    if (_touchScrollHandler) _touchScrollHandler->dispose();
    _touchScrollHandler.reset();
    if (_keyboardScrollHandler) _keyboardScrollHandler->dispose();
    _keyboardScrollHandler.reset();
    if (_influenceHandler) _influenceHandler->dispose();
    _influenceHandler.reset();
    if (_statsHandler) _statsHandler->dispose();
    _statsHandler.reset();
    if (_overlayHandler) _overlayHandler->dispose();
    _overlayHandler.reset();
    if (_zoomHandler) _zoomHandler->dispose();
    _zoomHandler.reset();
    if (_focusHandler) _focusHandler->dispose();
    _focusHandler.reset();
    if (_roundOrderHandler) _roundOrderHandler->dispose();
    _roundOrderHandler.reset();
    if (_shipMoveHandler) _shipMoveHandler->dispose();
    _shipMoveHandler.reset();
    if (_buildHandler) _buildHandler->dispose();
    _buildHandler.reset();
    // Disposed last of the handlers, as the touch scroll handler was built on a reference to it.
    if (_hexRotationHandler) _hexRotationHandler->dispose();
    _hexRotationHandler.reset();
    // Needs the grid pointers, so it comes before they are reset; it undoes the flatten at the end
    // of bind.
    if (_normalHexGrid) _normalHexGrid->unflatten();
    if (_smallHexGrid) _smallHexGrid->unflatten();
    _normalHexGrid.reset();
    _normalHexLayer.reset();
    _normalHexInfluence.reset();
    _normalHexStatsLayer.reset();
    _smallHexGrid.reset();
    _smallHexLayer.reset();
    _smallHexInfluence.reset();
    _smallHexStatsLayer.reset();
    _gameSprite.reset();
    _audioManager.reset();
    _rules = nullptr;
}

// Guards the operations that dereference handlers or layers, since those pointers are null while
// unbound. Call it before the first such use.
void BoardControllerNode::checkBound() const {
    if (!_bound) throw runtime::error::IllegalOperationError("board controller is not bound");
}

// Chosen anew on each call, so a clone that appears or goes takes effect at once. The result is
// null when neither model is alive.
std::shared_ptr<model::GameModelNode> BoardControllerNode::activeGameModel() const {
    if (auto clone = _uiGameModel.lock()) return clone;
    return _gameModel.lock();
}

// Works in either state, unlike the operations below: with no handler to ask, it answers with the
// stored flag.
bool BoardControllerNode::userBoardInteractionEnabled() const noexcept {
    return _touchScrollHandler ? _touchScrollHandler->enabled() : _userBoardInteractionEnabled;
}

// The value is stored as well as passed on, so it outlasts the handlers. Set to false while
// unbound, it makes the next bind create both scroll handlers and switch them off.
void BoardControllerNode::setUserBoardInteractionEnabled(bool value) {
    _userBoardInteractionEnabled = value;
    if (_touchScrollHandler) _touchScrollHandler->setEnabled(value);
    if (_keyboardScrollHandler) _keyboardScrollHandler->setEnabled(value);
}

// Reading the normal layer is enough, because the fade handler drives both layers together. A
// layer at alpha 0.6 counts as visible while fading in, but not while fading out.
bool BoardControllerNode::explorationStatsVisible() const {
    checkBound();
    return _normalHexStatsLayer->visible() && _normalHexStatsLayer->alpha() != 0 && !_statsHandler->beingHidden();
}

void BoardControllerNode::showExplorationStats(bool animated) {
    checkBound();
    _statsHandler->show(animated);
}

void BoardControllerNode::hideExplorationStats(bool animated) {
    checkBound();
    _statsHandler->hide(animated);
}

// Follows the same rule as the stats, but goes by the overlay's own visibility value, not the
// layer's alpha, since the hex layer itself stays on show.
bool BoardControllerNode::overlayVisible() const {
    checkBound();
    return _normalHexLayer->overlayVisibility() != 0 && !_overlayHandler->beingHidden();
}

void BoardControllerNode::showOverlay(bool animated) {
    checkBound();
    _overlayHandler->show(animated);
}

void BoardControllerNode::hideOverlay(bool animated, bool clearVisibleIdxes) {
    checkBound();
    std::function<void()> clear;
    if (clearVisibleIdxes) {
        // May run long after this call, at the end of the fade, so the bound state is tested
        // again: updateHexOverlay would throw after an unbind. Called with no indexes, it leaves
        // no hex cut out.
        clear = [this] {
            if (_bound) updateHexOverlay();
        };
    }
    _overlayHandler->hide(animated, std::move(clear));
}

void BoardControllerNode::moveShip(bool animated, const ColorPtr& playerColor, const Idxes& routeIdxes,
                                   std::function<void()> sourceUpdater, std::function<void()> destinationUpdater) {
    checkBound();
    _shipMoveHandler->move(animated, playerColor, routeIdxes, std::move(sourceUpdater), std::move(destinationUpdater));
}

void BoardControllerNode::buildShip(bool animated, const ColorPtr& playerColor, int32_t hexIdx,
                                    std::function<void()> hexUpdater) {
    checkBound();
    _buildHandler->buildShip(animated, playerColor, hexIdx, std::move(hexUpdater));
}

void BoardControllerNode::buildOrbital(bool animated, int32_t hexIdx, std::function<void()> hexUpdater) {
    checkBound();
    _buildHandler->buildOrbital(animated, hexIdx, std::move(hexUpdater));
}

void BoardControllerNode::buildMonolith(bool animated, int32_t hexIdx, std::function<void()> hexUpdater) {
    checkBound();
    _buildHandler->buildMonolith(animated, hexIdx, std::move(hexUpdater));
}

// Throws while unbound instead of answering false, so callers that may run in that state should
// ask isBound first.
bool BoardControllerNode::hexRotationEnabled() const {
    checkBound();
    return _hexRotationHandler->rotationEnabled();
}

void BoardControllerNode::enableHexRotation(int32_t idx) {
    checkBound();
    _hexRotationHandler->startTrackingTouches(idx);
}

void BoardControllerNode::disableHexRotation() {
    checkBound();
    _hexRotationHandler->stopTrackingTouches();
}

// Wraps the index in the shared scratch list to avoid a new vector per call. focusOnHexes must
// therefore not touch that list while it reads it.
void BoardControllerNode::focusOnHex(int32_t idx, bool animated, bool center, double beforeDelay,
                                     double afterDelay) {
    _scratchIdxes.clear();
    _scratchIdxes.push_back(idx);
    focusOnHexes(_scratchIdxes, animated, center, beforeDelay, afterDelay);
}

// Gives the distance the view has to scroll on each axis; 0 means the axis stays put. The result
// goes into the two reference parameters, which are zeroed even for an empty list.
void BoardControllerNode::focusOffsets(const Idxes& idxes, bool center, double& offsetX, double& offsetY) {
    checkBound();
    offsetX = 0;
    offsetY = 0;
    if (idxes.empty()) return;
    auto layer = _gameSprite->activeHexLayer();
    auto& target = _scratchRect;
    auto& hex = _scratchRect2;
    for (size_t i = 0; i < idxes.size(); ++i) {
        const int32_t col = model::board::HexModel::columnWithIdx(idxes[i]);
        const int32_t row = model::board::HexModel::rowWithIdx(idxes[i]);
        // The first hex seeds the union. Starting from an empty rectangle would pull the point 0,0
        // into it.
        if (i == 0) {
            layer->getHexBounds(col, row, target);
            continue;
        }
        layer->getHexBounds(col, row, hex);
        // Grows the target to the box around both: (0, 0, 100, 80) and (60, 70, 100, 80) give (0,
        // 0, 160, 150).
        const double left = std::min(target.x, hex.x), top = std::min(target.y, hex.y);
        const double right = std::max(target.x + target.width, hex.x + hex.width);
        const double bottom = std::max(target.y + target.height, hex.y + hex.height);
        target = runtime::geom::Rectangle(left, top, right - left, bottom - top);
    }
    // Shifts the box by the scroll minimum so that it can be compared with the scroll position
    // below.
    target.x += _gameSprite->horizontalScrollMin();
    target.y += _gameSprite->verticalScrollMin();
    const double h0 = _gameSprite->horizontalScrollPosition();
    const double v0 = _gameSprite->verticalScrollPosition();
    double frameLeft = h0 + LEFT_FOCUS_MARGIN;
    double frameTop = v0 + TOP_FOCUS_MARGIN;
    double frameWidth = _gameSprite->w() - LEFT_FOCUS_MARGIN - RIGHT_FOCUS_MARGIN;
    double frameHeight = _gameSprite->h() - TOP_FOCUS_MARGIN - BOTTOM_FOCUS_MARGIN;
    // The frame shrinks or grows around its own middle to the target's exact width. When centring,
    // any difference then becomes an offset; when the target is too wide, it is centred because it
    // cannot fit.
    if (center || frameWidth < target.width) {
        frameLeft -= (target.width - frameWidth) / 2;
        frameWidth = target.width;
    }
    if (center || frameHeight < target.height) {
        frameTop -= (target.height - frameHeight) / 2;
        frameHeight = target.height;
    }
    const double targetRight = target.x + target.width, frameRight = frameLeft + frameWidth;
    const double targetBottom = target.y + target.height, frameBottom = frameTop + frameHeight;
    // The frame is at least as large as the target by now, so at most one side can stick out. With
    // width 1000 and scroll 0 the frame runs from 45 to 955; a target from 900 to 1000 gives 45.
    // Centred, the frame is 450 to 550 and the offset 450.
    if (target.x < frameLeft) offsetX = target.x - frameLeft;
    else if (targetRight > frameRight) offsetX = targetRight - frameRight;
    if (target.y < frameTop) offsetY = target.y - frameTop;
    else if (targetBottom > frameBottom) offsetY = targetBottom - frameBottom;
}

// Offsets are taken from the scroll position at the time of the call, before any delay has passed.
void BoardControllerNode::focusOnHexes(const Idxes& idxes, bool animated, bool center, double beforeDelay,
                                       double afterDelay) {
    checkBound();
    double offsetX = 0, offsetY = 0;
    focusOffsets(idxes, center, offsetX, offsetY);
    _focusHandler->focus(offsetX, offsetY, animated, beforeDelay, afterDelay);
}

}  // namespace tavimore::display::navigation::screens::game::controllers
