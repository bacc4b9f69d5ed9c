/*
 * Runs the battle view of the game screen: builds a layer from the battle model, fades it in and
 * out, brings ships and hits up to date and reports each stage as an event. Its node references
 * decide when it is bound, and creating a display needs that binding. createBattleDisplay() fills
 * the layer before the input handlers attach, and destroyNow() takes things down in the opposite
 * direction. Ships are found through their names, which are unit IDs, and through a map from
 * colour and unit ID to group. The fades run on the controller's own clock, a child of a parent
 * clock while bound.
 */
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"

#include <climits>
#include <utility>

#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "orvik/collection/CollectionUtil.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/MoreShotsHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/PlanetSelectionHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/PlanetShotDragHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipSelectionHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipShotDragHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesProfile.h"
#include "tavimore/model/species/profile/AncientProfile.h"

namespace tavimore::display::navigation::screens::game::controllers {

using event::BattleControllerButtonEvent;
using event::BattleControllerEvent;
using model::PlayerColor;
using model::ship::ShipType;
using ::tavimore::display::game::battle::BattleLayerDisplay;
using ::tavimore::display::game::battle::groups::BattleFleetDisplay;
using ::tavimore::display::game::battle::groups::BattleGroupDisplay;
using ::tavimore::display::game::battle::groups::BattlePlanetDisplay;
using ::tavimore::display::game::battle::ships::BattleShipDisplay;

// The same five names appear as fields and in the list for onNodePropertiesChanged; a new
// reference that binding depends on belongs in both places.
ORVIK_DEFINE_CLASS(BattleControllerNode,
                   "com.veltrane.display.navigation.screens.game.controllers::BattleControllerNode",
                   quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<BattleControllerNode>()); })
                       .field("assetManager", "ObjectReference", "AssetManager", &BattleControllerNode::_assetManager)
                       .field("localeService", "ObjectReference", "LocaleService",
                              &BattleControllerNode::_localeService)
                       .field("gameModel", "GlobalReference", "GameRoot://GameModel", &BattleControllerNode::_gameModel)
                       .field("gameRules", "GlobalReference", "GameRoot://GameRules", &BattleControllerNode::_gameRules)
                       .field("gameScreen", "GlobalReference", "TavimoreScreenNavigator/GameScreen",
                              &BattleControllerNode::_gameScreen)
                       .method("onNodePropertiesChanged", "OnReferenceChanged",
                               "assetManager, localeService, gameModel, gameRules, gameScreen",
                               &BattleControllerNode::onNodePropertiesChanged))

namespace {

std::shared_ptr<BattleControllerEvent> makeEvent(const char* type) {
    return std::make_shared<BattleControllerEvent>(type);
}
std::shared_ptr<BattleControllerButtonEvent> makeButtonEvent(const char* type) {
    return std::make_shared<BattleControllerButtonEvent>(type);
}

}  // namespace

// Events are made once here and reused by dispatchKept() and dispatchButton(). The clock exists
// from the start but gets time only after bind() adds it to a parent.
BattleControllerNode::BattleControllerNode(std::string name)
    : Node(std::move(name)),
      _animationClock(std::make_shared<engine::animation::AnimationClock>()),
      _createdEvent(makeEvent(BattleControllerEvent::CREATED)),
      _destroyedEvent(makeEvent(BattleControllerEvent::DESTROYED)),
      _shownEvent(makeEvent(BattleControllerEvent::SHOWN)),
      _hiddenEvent(makeEvent(BattleControllerEvent::HIDDEN)),
      _firedEvent(makeEvent(BattleControllerEvent::FIRED)),
      _receivedFireEvent(makeEvent(BattleControllerEvent::RECEIVED_FIRE)),
      _receivedNukeEvent(makeEvent(BattleControllerEvent::RECEIVED_NUKE)),
      _shipsDestroyedEvent(makeEvent(BattleControllerEvent::SHIPS_DESTROYED)),
      _shipsRetreatedEvent(makeEvent(BattleControllerEvent::SHIPS_RETREATED)),
      _hitsRevealedEvent(makeEvent(BattleControllerEvent::HITS_REVEALED)),
      _hitsHiddenEvent(makeEvent(BattleControllerEvent::HITS_HIDDEN)),
      _buttonsShownEvent(makeEvent(BattleControllerEvent::BUTTONS_SHOWN)),
      _buttonsHiddenEvent(makeEvent(BattleControllerEvent::BUTTONS_HIDDEN)),
      _autoEvent(makeButtonEvent(BattleControllerButtonEvent::AUTO)),
      _skipEvent(makeButtonEvent(BattleControllerButtonEvent::SKIP)),
      _shootEvent(makeButtonEvent(BattleControllerButtonEvent::SHOOT)),
      _attackEvent(makeButtonEvent(BattleControllerButtonEvent::ATTACK)),
      _retreatEvent(makeButtonEvent(BattleControllerButtonEvent::RETREAT)),
      _hideEvent(makeButtonEvent(BattleControllerButtonEvent::HIDE)) {}

BattleControllerNode::~BattleControllerNode() {
    disposeHandlers();
    // Null after unbind(), so the clock is taken off its parent only if the node goes while still
    // bound.
    if (_boundParentClock) _boundParentClock->remove(_animationClock.get());
}

// The _bound flag makes repeated notices harmless: binding happens once when the set becomes
// complete, and unbinding once when it stops being so.
void BattleControllerNode::onNodePropertiesChanged(bool allSet) {
    if (allSet) {
        if (!_bound) bind();
    } else if (_bound) {
        unbind();
    }
}

void BattleControllerNode::bind() {
    auto screenNode = _gameScreen.lock();
    auto rulesNode = _gameRules.lock();
    auto* screen = dynamic_cast<IGameScreen*>(screenNode.get());
    auto* rules = dynamic_cast<IBattleRules*>(rulesNode.get());
    // Both casts are checked before any member is written, so a refusal leaves the controller
    // unbound and unchanged.
    if (!screen) throw runtime::error::IllegalOperationError("the game screen does not serve the battle");
    if (!rules) throw runtime::error::IllegalOperationError("the game rules do not serve the battle");
    _rules = rules;
    // Sound is optional: without a scene or an audio manager the sound members stay empty and
    // playClick() does nothing.
    if (auto* scene = sceneNode()) {
        _audioManager = scene->getObjectByName("AudioManager").as<engine::audio::SoundManager>();
    }
    if (_audioManager) {
        _clickSound = _audioManager->sound("click");
        _explosionSound = _audioManager->sound("neutron_bombs");
        _hitSound = _audioManager->sound("ship_hit");
        _nukeSound = _audioManager->sound("neutron_bombs");
    }
    _gameSprite = screen->display();
    // A folder set on the controller wins; otherwise the skeletons come from the current locale's
    // asset folder.
    const std::string folder = _skeletonFolder ? *_skeletonFolder : _localeService.lock()->assetFolder() + "/skeletons";
    _battleAssets = std::make_unique<::tavimore::display::game::battle::BattleAssets>(*_assetManager.lock(), folder);
    // The clock actually used is remembered, so removal later goes to the same one even if
    // _parentClock has been changed in between.
    _boundParentClock = _parentClock ? _parentClock : &engine::animation::AnimationClock::main();
    _boundParentClock->add(_animationClock);
    _bound = true;
}

// Listeners go first and the clock is run forward afterwards, so fades that complete here announce
// their end to nobody. The layer is released only after those fades are done with it.
void BattleControllerNode::unbind() {
    _bound = false;
    removeEventListeners();
    disposeHandlers();
    // Far longer than any fade, so running tweens reach their end values before the clock is
    // purged.
    _animationClock->advanceTime(1000000);
    _animationClock->purge();
    if (_boundParentClock) _boundParentClock->remove(_animationClock.get());
    _boundParentClock = nullptr;
    _showTween.reset();
    _hideTween.reset();
    _clickSound.reset();
    _explosionSound.reset();
    _hitSound.reset();
    _nukeSound.reset();
    _audioManager.reset();
    _rules = nullptr;
    // The layer stays on the sprite, which the game screen disposes; the
    // controller only lets go of it.
    _mapButtonListener.reset();
    _layer.reset();
    _fleetDisplaysByUnitIndex.clear();
    _salvosPerUnitIndex.clear();
    _soundsPerUnitIndex.clear();
    _salvoCountPerPlanetIndex.clear();
    _gameSprite.reset();
    _battleAssets.reset();
}

// The reference does not keep the store alive: the local pointer ends with this call, so callers
// should use the result at once and not hold on to it.
engine::assets::AssetStore& BattleControllerNode::assetStore() const {
    auto store = _assetManager.lock();
    if (!store) throw runtime::error::IllegalOperationError("battle controller is not bound");
    return *store;
}

void BattleControllerNode::checkLayer() const {
    if (!_layer) throw runtime::error::Error("battle layer not set");
}

// Each handler is disposed before it is freed, and the pointers end up null, so calling this again
// from destroyNow(), unbind() or the destructor does nothing.
void BattleControllerNode::disposeHandlers() {
    if (_shipShotDragHandler) _shipShotDragHandler->dispose();
    _shipShotDragHandler.reset();
    if (_shipSelectionHandler) _shipSelectionHandler->dispose();
    _shipSelectionHandler.reset();
    if (_planetShotDragHandler) _planetShotDragHandler->dispose();
    _planetShotDragHandler.reset();
    if (_planetSelectionHandler) _planetSelectionHandler->dispose();
    _planetSelectionHandler.reset();
    if (_moreShotsHandler) _moreShotsHandler->dispose();
    _moreShotsHandler.reset();
}

void BattleControllerNode::dispatchKept(const EventPtr& kept) {
    // A listener that starts another operation of the same event while the
    // kept object is out gets a fresh one.
    if (kept->isDispatching()) {
        BattleControllerEvent fresh(kept->type());
        dispatchEvent(fresh);
        return;
    }
    dispatchEvent(kept->reset());
}

// Works like dispatchKept() with the button event type, and clicks first, whether or not anyone
// listens.
void BattleControllerNode::dispatchButton(const ButtonEventPtr& kept) {
    playClick();
    if (kept->isDispatching()) {
        BattleControllerButtonEvent fresh(kept->type());
        dispatchEvent(fresh);
        return;
    }
    dispatchEvent(kept->reset());
}

void BattleControllerNode::playClick() {
    if (_audioManager && _clickSound) _audioManager->playEffect(_clickSound);
}

// Parses a whole name as a signed decimal: "12" gives 12, while "", "-", "12a" and "2147483648"
// give -1. The name "-1" also gives -1, so callers cannot tell it from a failure.
int32_t BattleControllerNode::hitIndexOfName(const std::string& name) noexcept {
    size_t i = 0;
    const bool negative = !name.empty() && name[0] == '-';
    if (negative) i = 1;
    // At most ten digits are read, so the 64-bit sum cannot overflow before the range check below.
    if (i >= name.size() || name.size() - i > 10) return -1;
    int64_t value = 0;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        value = value * 10 + (name[i] - '0');
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return -1;
    return static_cast<int32_t>(value);
}

BattleControllerNode::ColorPtr BattleControllerNode::sideColor(bool attacker) const {
    const auto& battle = battleModel();
    return attacker ? battle.attackerColor() : battle.defenderColor();
}

// The result may be null; a battle without a defender fleet is fought over planets.
std::shared_ptr<model::combat::Fleet> BattleControllerNode::sideFleet(bool attacker) const {
    const auto& battle = battleModel();
    return attacker ? battle.attackerFleet() : battle.defenderFleet();
}

// The colour is part of the key because a unit ID alone need not tell the two sides apart. A
// missing colour is stored as -1.
BattleControllerNode::UnitIndex BattleControllerNode::unitIndex(const ColorPtr& color, int32_t unitID) {
    return UnitIndex{color ? color->index() : -1, unitID};
}

// Hands out a reference without holding on to the model, so it is meant for use within the current
// call.
model::GameModelNode& BattleControllerNode::liveModel() const {
    auto model = _gameModel.lock();
    if (!model) throw runtime::error::IllegalOperationError("battle controller is not bound");
    return *model;
}

const model::combat::BattleModel& BattleControllerNode::battleModel() const {
    const auto& battle = liveModel().battleModel();
    if (!battle) throw runtime::error::IllegalOperationError("no battle in progress");
    return *battle;
}

bool BattleControllerNode::isAttacker(const ColorPtr& color) const {
    // Colours are compared by identity, and a null colour is not the attacker. Callers that choose
    // a side with this treat every other colour as the defender.
    return color && color == battleModel().attackerColor();
}

// Reads _layer without a check, so callers go through checkLayer() first.
const BattleControllerNode::GroupList& BattleControllerNode::sideGroups(bool attacker) const {
    return attacker ? _layer->attackerGroups() : _layer->defenderGroups();
}

// Matches the ship type name that fillFleetGroup() gave the group. Planet and orbital groups fail
// the cast and are passed over; null means this side has no such group.
std::shared_ptr<BattleFleetDisplay> BattleControllerNode::findGroup(const ColorPtr& color,
                                                                    const ShipTypePtr& shipType) const {
    checkLayer();
    if (!shipType) throw runtime::error::TypeError::nullReference();
    for (const auto& group : sideGroups(isAttacker(color))) {
        auto fleet = std::dynamic_pointer_cast<BattleFleetDisplay>(group);
        if (fleet && fleet->name() == shipType->name) return fleet;
    }
    return nullptr;
}

// For an unknown unit the result is null and the group argument stays untouched. For a known one
// the group is written before the ship is looked up.
std::shared_ptr<BattleShipDisplay> BattleControllerNode::findShip(const ColorPtr& color, int32_t unitID,
                                                                  std::shared_ptr<BattleFleetDisplay>* group) {
    auto it = _fleetDisplaysByUnitIndex.find(unitIndex(color, unitID));
    if (it == _fleetDisplaysByUnitIndex.end()) return nullptr;
    if (group) *group = it->second;
    return it->second->getShipByName(std::to_string(unitID));
}

std::shared_ptr<model::combat::Hit> BattleControllerNode::hitAt(int32_t hitIndex) const {
    // A missing hit is turned into an exception here, so callers can use the result without a null
    // check.
    auto hit = liveModel().hits()->hitForIndex(hitIndex);
    if (!hit) throw runtime::error::RangeError("no hit at index " + std::to_string(hitIndex));
    return hit;
}

std::shared_ptr<model::board::sector::Planet> BattleControllerNode::battlePlanet(int32_t planetIndex) const {
    const auto& planets = battleModel().battlePlaceHexModel()->sector()->planets();
    // Valid indexes run from 0 to size - 1; with three planets, 3 is already refused.
    if (planetIndex < 0 || planetIndex >= planets->size()) {
        throw runtime::error::RangeError("no planet at index " + std::to_string(planetIndex));
    }
    return planets->at(planetIndex);
}

std::shared_ptr<model::species::SpeciesProfile> BattleControllerNode::profileForColor(const ColorPtr& color) const {
    auto& model = liveModel();
    // Ancients are tested first because their profile hangs on the model itself, not on a player.
    if (color == PlayerColor::Ancient()) return model.ancientSpecies();
    auto player = model.playerModelForColor(color);
    if (!player) throw runtime::error::IllegalOperationError("no player for colour " + color->toString());
    return player->species();
}

std::string BattleControllerNode::playerName(const ColorPtr& color) const {
    auto player = liveModel().playerModelForColor(color);
    if (!player) throw runtime::error::IllegalOperationError("no player for colour " + color->toString());
    return player->profile()->name();
}

// The new layer is invisible until a show, so with show set to false it is fully built and stays
// at alpha 0. CREATED is sent before any SHOWN.
void BattleControllerNode::createBattleDisplay(bool animated, bool show) {
    if (!_bound) throw runtime::error::IllegalOperationError("battle controller is not bound");
    auto uiLayer = _gameSprite->uiLayer();
    if (!uiLayer) throw runtime::error::IllegalOperationError("the game screen has no UI layer");
    auto layer = std::make_shared<BattleLayerDisplay>(*_battleAssets, *_localeService.lock(), uiLayer->maxScale(),
                                                      _layerCreationMillis, _parentClock);
    try {
        // The layer becomes _layer only once the sprite has accepted it; on failure it is disposed
        // here and the controller keeps its former state.
        _gameSprite->setBattleLayer(layer);
    } catch (...) {
        layer->dispose();
        throw;
    }
    _layer = layer;
    _layer->setAlpha(0);
    _fleetDisplaysByUnitIndex.clear();
    // The layer can stay on the sprite after the controller has let go of it, so the button's
    // listener holds only a weak pointer and does nothing once the controller is gone.
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    _mapButtonListener = _layer->infoDisplay()->mapButton()->addNoticeListener(
        engine::ui::Button::TRIGGERED, [weak](engine::notice::Notice&) {
            if (auto self = weak.lock()) self->dispatchButton(self->_hideEvent);
        });
    fillLayer();
    updateFleets();
    // The handlers attach last, when the groups and ships they work on are already in place.
    _shipShotDragHandler = std::make_unique<ShipShotDragHandler>(*this, _layer);
    _shipSelectionHandler = std::make_unique<ShipSelectionHandler>(*this, _layer);
    _planetShotDragHandler = std::make_unique<PlanetShotDragHandler>(*this, _layer);
    _planetSelectionHandler = std::make_unique<PlanetSelectionHandler>(*this, _layer);
    _moreShotsHandler = std::make_unique<MoreShotsHandler>(*this, _layer);
    dispatchKept(_createdEvent);
    if (show) showBattleDisplay(animated);
}

void BattleControllerNode::destroyBattleDisplay(bool animated, bool hide) {
    // Reports even with nothing to destroy, so a caller waiting for DESTROYED is still answered.
    if (!_layer) {
        dispatchKept(_destroyedEvent);
        return;
    }
    if (animated && hide) {
        // Destruction waits for HIDDEN. The listener is added before the hide because a layer
        // already at alpha 0 reports within that call, and a fade-out already running will report
        // for this request as well.
        addEventListener(BattleControllerEvent::HIDDEN,
                         quandrel::event::Listener::of(this, &BattleControllerNode::onHiddenForDestroy));
        hideBattleDisplay(true, _planetCombat ? PLANET_COMBAT_HIDE_DELAY : 0);
        return;
    }
    destroyNow();
}

void BattleControllerNode::onHiddenForDestroy() {
    // Taken off before destroying, so it acts once; left on, it would also destroy the next
    // display as soon as that one was hidden.
    removeEventListener(BattleControllerEvent::HIDDEN,
                        quandrel::event::Listener::of(this, &BattleControllerNode::onHiddenForDestroy));
    destroyNow();
}

void BattleControllerNode::destroyNow() {
    // Checked again because the layer may have been dropped between the request and the end of the
    // fade.
    if (!_layer) {
        dispatchKept(_destroyedEvent);
        return;
    }
    _planetCombat = false;
    disposeHandlers();
    if (_mapButtonListener) _layer->infoDisplay()->mapButton()->removeNoticeListener(*_mapButtonListener);
    _mapButtonListener.reset();
    // The fades are registered under the layer's address, so they are removed while that pointer
    // is still held. Removed this way, they no longer bring a SHOWN or HIDDEN for a layer that is
    // going.
    _animationClock->removeTweens(_layer.get());
    _showTween.reset();
    _hideTween.reset();
    _layer.reset();
    if (_gameSprite) _gameSprite->setBattleLayer(nullptr);
    _fleetDisplaysByUnitIndex.clear();
    _salvosPerUnitIndex.clear();
    _soundsPerUnitIndex.clear();
    _salvoCountPerPlanetIndex.clear();
    // Sent last, when layer, handlers and lookup maps are cleared, so a listener can create the
    // next display straight away.
    dispatchKept(_destroyedEvent);
}

void BattleControllerNode::showBattleDisplay(bool animated) {
    checkLayer();
    const bool showing = _showTween && !_showTween->isComplete();
    // A layer already at full alpha needs no fade, but SHOWN is still sent, so each accepted
    // request gets its answer.
    if (!animated || _layer->alpha() == 1) {
        if (showing) _animationClock->remove(_showTween.get());
        _showTween.reset();
        _layer->setAlpha(1);
        dispatchKept(_shownEvent);
        return;
    }
    // The fade already under way will send SHOWN for this request too.
    if (showing) return;
    // A running fade-out completes at once and reports first.
    if (_hideTween && !_hideTween->isComplete()) _animationClock->advanceTime(10000);
    // The HIDDEN just reported may have run onHiddenForDestroy(), which drops the layer.
    if (!_layer) return;
    // The fade starts from the current alpha, and the layer's address serves as the key by which
    // destroyNow() finds it.
    _showTween = std::make_shared<engine::animation::Tween>(_layer.get(), SHOW_HIDE_ANIM_DURATION,
                                                            engine::animation::Tween::Easing::EaseOut);
    // The tween does not keep the layer alive. If the layer is gone, reading gives the end value
    // and writing does nothing.
    std::weak_ptr<BattleLayerDisplay> weakLayer = _layer;
    _showTween->animate(
        [weakLayer] {
            auto l = weakLayer.lock();
            return l ? l->alpha() : 1.0;
        },
        [weakLayer](double v) {
            if (auto l = weakLayer.lock()) l->setAlpha(v);
        },
        1);
    // Capturing this is possible because the clock belongs to the controller, which takes it off
    // the parent clock in its destructor.
    _showTween->onComplete([this] { dispatchKept(_shownEvent); });
    _animationClock->add(_showTween);
}

// Mirrors showBattleDisplay() towards alpha 0. The delay matters only for an animated hide;
// without animation, or at alpha 0, HIDDEN is sent at once.
void BattleControllerNode::hideBattleDisplay(bool animated, double delay) {
    checkLayer();
    const bool hiding = _hideTween && !_hideTween->isComplete();
    if (!animated || _layer->alpha() == 0) {
        if (hiding) _animationClock->remove(_hideTween.get());
        _hideTween.reset();
        _layer->setAlpha(0);
        dispatchKept(_hiddenEvent);
        return;
    }
    // The delay counts as hiding too, so a second request during it changes neither the delay nor
    // the fade.
    if (hiding) return;
    // Completes a running fade-in so that SHOWN comes before HIDDEN. Everything else on this clock
    // moves forward as well, and a SHOWN listener may drop the layer, hence the check that
    // follows.
    if (_showTween && !_showTween->isComplete()) _animationClock->advanceTime(10000);
    if (!_layer) return;
    _hideTween = std::make_shared<engine::animation::Tween>(_layer.get(), SHOW_HIDE_ANIM_DURATION,
                                                            engine::animation::Tween::Easing::EaseIn);
    std::weak_ptr<BattleLayerDisplay> weakLayer = _layer;
    _hideTween->animate(
        [weakLayer] {
            auto l = weakLayer.lock();
            return l ? l->alpha() : 0.0;
        },
        [weakLayer](double v) {
            if (auto l = weakLayer.lock()) l->setAlpha(v);
        },
        0);
    _hideTween->setDelay(delay);
    _hideTween->onComplete([this] { dispatchKept(_hiddenEvent); });
    _animationClock->add(_hideTween);
}

// Builds the groups of both sides from the model. It adds to the layer without clearing it, so it
// is meant for a fresh one.
void BattleControllerNode::fillLayer() {
    const auto& battle = battleModel();
    auto& info = *_layer->infoDisplay();
    const ColorPtr attackerColor = battle.attackerColor();
    const ColorPtr defenderColor = battle.defenderColor();
    auto attackerProfile = profileForColor(attackerColor);
    auto defenderProfile = profileForColor(defenderColor);
    // Ancients are no player species, so their side of the info bar is left unset.
    if (attackerColor != PlayerColor::Ancient()) {
        if (auto species = model::Species::getSpeciesByFullName(attackerProfile->name())) info.setAttacker(*species);
    }
    if (defenderColor != PlayerColor::Ancient()) {
        if (auto species = model::Species::getSpeciesByFullName(defenderProfile->name())) info.setDefender(*species);
    }
    info.hideInfoText();

    // Each side's ship types by the initiative of its designs, highest first;
    // a type without a design ranks first, ties in type order.
    auto ranked = [](const model::species::SpeciesProfile& profile) {
        std::vector<ShipTypePtr> types = ShipType::all();
        auto initiative = [&profile](const ShipTypePtr& type) {
            const auto& design = profile.shipDesignForType(*type);
            return design ? design->initiative() : INT32_MAX;
        };
        // A negative result puts a first. Types with indexes 0, 1, 2 and initiatives 3, 2, 3 come
        // out as 0, 2, 1.
        orvik::collection::CollectionUtil::sortVector(types, [&](const ShipTypePtr& a, const ShipTypePtr& b) {
            const int32_t ia = initiative(a), ib = initiative(b);
            if (ia != ib) return ia > ib ? -1 : 1;
            return a->index() < b->index() ? -1 : (a->index() > b->index() ? 1 : 0);
        });
        return types;
    };
    const auto attackerTypes = ranked(*attackerProfile);
    const auto defenderTypes = ranked(*defenderProfile);
    const auto& attackerFleet = battle.attackerFleet();
    const auto& defenderFleet = battle.defenderFleet();
    // Both lists hold all ship types, so one rank serves both, although it may stand for different
    // types on each side. Types without units get no group.
    for (size_t rank = 0; rank < attackerTypes.size(); ++rank) {
        if (attackerFleet && attackerFleet->fleetUnits(attackerTypes[rank])) {
            auto group = _layer->addAttackerFleetGroup();
            fillFleetGroup(group, *attackerTypes[rank], attackerColor, *attackerProfile, *attackerFleet);
        }
        if (defenderFleet && defenderFleet->fleetUnits(defenderTypes[rank])) {
            auto group = _layer->addDefenderFleetGroup();
            fillFleetGroup(group, *defenderTypes[rank], defenderColor, *defenderProfile, *defenderFleet);
        }
    }
    // No defender fleet means the attack is on the sector's planets, so these take the defender's
    // side, in model order.
    if (!defenderFleet) {
        const auto& planets = battle.battlePlaceHexModel()->sector()->planets();
        for (const auto& planet : *planets) {
            const int32_t colonies = planet->occupiedPopulationPlacesCount();
            const int32_t maximum = planet->populationPlaces()->size();
            // An orbital is a planet too, so it must be picked out before the general case.
            if (std::dynamic_pointer_cast<model::board::sector::Orbital>(planet)) {
                _layer->addDefenderOrbitalGroup(colonies, maximum);
                continue;
            }
            // Taken from the first population place, and only if that accepts exactly one
            // resource; with two or more, or without any places, it stays null.
            const model::ResourceType* resourceType = nullptr;
            if (maximum > 0) {
                const auto& accepted = planet->populationPlaces()->at(0)->acceptedResourcesTypes();
                if (accepted && accepted->size() == 1) resourceType = accepted->at(0).get();
            }
            _layer->addDefenderPlanetGroup(resourceType, colonies, maximum);
        }
    }
}

// Fills one group with the parts and stats of a design and one ship per unit. Without a design the
// group shows ships only.
void BattleControllerNode::fillFleetGroup(const std::shared_ptr<BattleFleetDisplay>& groupPtr, const ShipType& shipType,
                                          const ColorPtr& color, const model::species::SpeciesProfile& profile,
                                          const model::combat::Fleet& fleet) {
    auto& group = *groupPtr;
    group.setName(shipType.name);
    std::shared_ptr<model::Species> species;
    // Only player profiles yield a species; for others it stays null, which leads to the ancient
    // ships below.
    if (dynamic_cast<const model::species::PlayerSpeciesProfile*>(&profile)) {
        species = model::Species::getSpeciesByFullName(profile.name());
    }
    const auto& design = profile.shipDesignForType(shipType);
    if (design) {
        if (const auto& fixed = design->immutableShipParts()) {
            for (const auto& part : *fixed) {
                const auto& abilities = part->shipPartAbilities();
                // A fixed part whose single ability is an initiative bonus is not shown; one with
                // a further ability is.
                const bool initiativeOnly =
                    abilities && abilities->size() == 1 &&
                    dynamic_cast<const model::ship::shippartability::InitiativeBonusShipPartAbility*>(
                        abilities->at(0).get());
                if (!initiativeOnly) group.addPart(part->name(), true);
            }
        }
        const auto slots = design->allMutableShipParts();
        for (const auto& part : *slots) {
            // Empty slots are null and are skipped.
            if (part) group.addPart(part->name(), false);
        }
        group.setStats(design->initiative(), design->computers(), design->shields(), design->hull(), design->speed(),
                       design->usedPower(), design->totalPower());
    }
    const auto units = fleet.fleetUnits(ShipType::getShipTypeForName(shipType.name));
    if (!units) return;
    for (const auto& unit : *units) {
        std::shared_ptr<BattleShipDisplay> ship;
        // Types are compared by address, so shipType must be one of the shared instances, as those
        // from ShipType::all() are. Without a species only two types have a display; anything else
        // throws.
        if (species) {
            ship = group.addShip(shipType, *species);
        } else if (&shipType == ShipType::Interceptor().get()) {
            ship = group.addAncientInterceptor();
        } else if (&shipType == ShipType::Dreadnought().get()) {
            ship = group.addGCDS();
        } else {
            throw runtime::error::Error("invlid playerSpecies: " + profile.toString());
        }
        // The unit ID as decimal text is the link between model and display: findShip() and
        // updateSide() look ships up by it.
        ship->setName(std::to_string(unit->ID()));
        _fleetDisplaysByUnitIndex[unitIndex(color, unit->ID())] = groupPtr;
    }
}

// Also refreshes _planetCombat, which decides whether destroyBattleDisplay() delays its fade-out.
// The flags choose whether damage, hit displays or both follow the model; ships without a unit are
// removed either way.
void BattleControllerNode::updateFleets(bool updaterShips, bool updateHits) {
    checkLayer();
    const auto& battle = battleModel();
    _planetCombat = !battle.defenderFleet();
    if (battle.attackerFleet()) {
        updateSide(*battle.attackerFleet(), true, battle.attackerColor(), updaterShips, updateHits);
    }
    if (battle.defenderFleet()) {
        updateSide(*battle.defenderFleet(), false, battle.defenderColor(), updaterShips, updateHits);
    }
}

// Lists the ships on display, strikes off each one that matches a unit of the fleet, and removes
// those left over.
void BattleControllerNode::updateSide(const model::combat::Fleet& fleet, bool attacker, const ColorPtr& color,
                                      bool updateShips, bool updateHits) {
    auto profile = profileForColor(color);
    struct Shown {
        std::shared_ptr<BattleShipDisplay> ship;
        std::shared_ptr<::tavimore::display::game::battle::hits::BattleShipHitDisplay> hit;
        BattleFleetDisplay* group;
    };
    // Collected beforehand with shared pointers, so removing ships later cannot disturb the walk
    // over the slots.
    std::vector<Shown> shown;
    for (const auto& group : sideGroups(attacker)) {
        auto fleetGroup = std::dynamic_pointer_cast<BattleFleetDisplay>(group);
        if (!fleetGroup) continue;
        for (int32_t slot = 0; slot < fleetGroup->fleetSize(); ++slot) {
            auto ship = fleetGroup->getShipByIndex(slot);
            if (ship) shown.push_back(Shown{ship, fleetGroup->getShipHit(*ship), fleetGroup.get()});
        }
    }
    for (const auto& type : ShipType::all()) {
        const auto units = fleet.fleetUnits(type);
        if (!units) continue;
        const auto& design = profile->shipDesignForType(*type);
        // A ship takes one hit more than its hull value: hull 2 gives a maximum of 3, and with 1
        // damage the display shows 2 of 3. Without a design the maximum is 1.
        const int32_t maximum = design ? design->hull() + 1 : 1;
        for (const auto& unit : *units) {
            const std::string name = std::to_string(unit->ID());
            for (auto it = shown.begin(); it != shown.end(); ++it) {
                if (it->ship->name() != name) continue;
                if (updateShips) {
                    // Damage is only ever added: 3 in the model against 1 shown adds 2, while a
                    // lower model value changes nothing.
                    const int32_t lacking = unit->damages() - it->ship->damage();
                    if (lacking > 0) it->ship->addDamage(lacking);
                }
                if (updateHits && it->hit) {
                    // The hit counts go back to zero as the remaining hull is brought up to date.
                    it->hit->setHitCount(0, 0, 0);
                    it->hit->setHull(maximum - unit->damages(), maximum);
                }
                // Erasing invalidates the iterator, so the loop must stop here; it also keeps one
                // display from matching twice.
                shown.erase(it);
                break;
            }
        }
    }
    // What is left has no unit in the fleet any more.
    for (auto& left : shown) {
        left.ship->removeFromParent();
        left.ship->dispose();
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers
