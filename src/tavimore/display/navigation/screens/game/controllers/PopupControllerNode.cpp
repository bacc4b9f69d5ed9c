/*
 * Drives the game's popups through a table with one handler per kind. A change in the node's
 * references leads to bind, which checks the screen and rules, takes the HUD layer and fills the
 * table, or to unbind, which takes it all down in the same order. Between the two, each public
 * show or hide call names a kind and goes through need, which refuses when the node is unbound or
 * the kind has no handler. Input for a popup travels in the handler's data member, written just
 * before the show and, for kinds that take input, cleared by the hide.
 */
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"

#include <any>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundManager.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupRules.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupData.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupHandlers.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/TapInfoHandler.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::display::navigation::screens::game::controllers {

// The names in the method entry are the references that drive onNodePropertiesChanged. uiGameModel
// is registered as a field but is not in that list, so the clone can come and go without binding
// or unbinding the node.
ORVIK_DEFINE_CLASS(PopupControllerNode, "com.veltrane.display.navigation.screens.game.controllers::PopupControllerNode",
                   quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<PopupControllerNode>()); })
                       .field("assetManager", "ObjectReference", "AssetManager", &PopupControllerNode::_assetManager)
                       .field("localeService", "ObjectReference", "LocaleService", &PopupControllerNode::_localeService)
                       .field("gameModel", "GlobalReference", "GameRoot://GameModel", &PopupControllerNode::_gameModel)
                       .field("gameRules", "GlobalReference", "GameRoot://GameRules", &PopupControllerNode::_gameRules)
                       .field("uiGameModel", "GlobalReference", "GameRoot://UIClones/GameModel",
                              &PopupControllerNode::_uiGameModel)
                       .field("gameScreen", "GlobalReference", "TavimoreScreenNavigator/GameScreen",
                              &PopupControllerNode::_gameScreen)
                       .method("onNodePropertiesChanged", "OnReferenceChanged",
                               "gameScreen, gameModel, gameRules, assetManager, localeService",
                               &PopupControllerNode::onNodePropertiesChanged))

using Kind = PopupControllerNode::Kind;

// The clock is made once and kept across bind and unbind; only its place in the main clock
// changes.
PopupControllerNode::PopupControllerNode(std::string name)
    : Node(std::move(name)), _animationClock(std::make_shared<engine::animation::AnimationClock>()) {}

PopupControllerNode::~PopupControllerNode() {
    // The main clock was given a shared pointer to this clock, so it has to be taken out here if
    // the node dies while bound. After unbind it is already out.
    if (_bound) engine::animation::AnimationClock::main().remove(_animationClock.get());
}

// Repeated calls with the same state do nothing, so the handlers are made once and the clock is
// hooked in once per binding.
void PopupControllerNode::onNodePropertiesChanged(bool allSet) {
    if (allSet) {
        if (!_bound) bind();
    } else if (_bound) {
        unbind();
    }
}

void PopupControllerNode::bind() {
    // The locked pointers last only for this call. An expired reference gives a null pointer,
    // which the casts pass on, so it ends in the same errors as a node of the wrong type.
    auto screenNode = _gameScreen.lock();
    auto* screen = dynamic_cast<IGameScreen*>(screenNode.get());
    auto rulesNode = _gameRules.lock();
    // Borrowed, not owned: the pointer is good only while the rules node lives, which is why
    // unbind sets it to null.
    _rules = dynamic_cast<IPopupRules*>(rulesNode.get());
    if (!screen) throw runtime::error::IllegalOperationError("the game screen does not serve the popups");
    if (!_rules) throw runtime::error::IllegalOperationError("the game rules do not serve the popups");
    // The sound manager is optional, unlike the screen, the rules and the HUD layer: without a
    // scene it stays null and binding goes on.
    if (auto* scene = sceneNode()) {
        _audioManager = scene->getObjectByName("AudioManager").as<engine::audio::SoundManager>();
    }
    _gameSprite = screen->display();
    _uiLayer = _gameSprite ? _gameSprite->uiLayer() : nullptr;
    if (!_uiLayer) throw runtime::error::IllegalOperationError("the game screen has no HUD layer");
    // Set only after the checks above have passed, so a failed check leaves the node unbound, and
    // before the handlers are made, so they are given a node that already counts as bound and has
    // its sprite, layer and rules.
    _bound = true;
    // The handlers in their fixed order: the board taps, the information
    // popups, the panel taps, then the choice and announcement popups.
    _tapHandlers[0] = popuphandlers::makeBoardInfoHandler(*this);
    for (size_t i = 0; i < KIND_COUNT; ++i) {
        const auto kind = static_cast<Kind>(i);
        // The three panel tap handlers are made when the loop reaches ExchangeResources, index 7,
        // so after the handlers of kinds 0 to 6 and before that of kind 7. Moving this enumerator
        // moves the point where they are made and, in unbind, disposed.
        if (kind == Kind::ExchangeResources) {
            _tapHandlers[1] = popuphandlers::makeResearchInfoHandler(*this);
            _tapHandlers[2] = popuphandlers::makeTechnologyInfoHandler(*this);
            _tapHandlers[3] = popuphandlers::makeShipPartInfoHandler(*this);
        }
        // Each factory is asked in turn until one returns a handler for the kind; null means the
        // kind is not its own. If all five return null the entry stays empty, and the gap shows
        // only when need is asked for that kind.
        _handlers[i] = popuphandlers::makeInformationHandler(*this, kind);
        if (!_handlers[i]) _handlers[i] = popuphandlers::makeAnnouncementHandler(*this, kind);
        if (!_handlers[i]) _handlers[i] = popuphandlers::makeExchangeColonizationHandler(*this, kind);
        if (!_handlers[i]) _handlers[i] = popuphandlers::makeActionChoiceHandler(*this, kind);
        if (!_handlers[i]) _handlers[i] = popuphandlers::makeDiscoveryHandler(*this, kind);
    }
    engine::animation::AnimationClock::main().add(_animationClock);
    // Counted once per binding, from the clone if there is one at that moment. With no model or no
    // player list the count stays 0. Counts of 0 and 1 both give a single player game, 2 or more
    // do not; players who join or change later are not noticed until the next bind.
    int32_t humans = 0;
    if (auto model = activeGameModel(); model && model->playerModels()) {
        for (const auto& player : *model->playerModels()) {
            if (player && model::player::HumanPlayerProfile::staticClass().isInstance(player->profile())) ++humans;
        }
    }
    _singlePlayerGame = humans < 2;
}

// The order matters. The flag falls first, so a show or hide made during the teardown is refused
// by checkBound. Listeners go before the clock is run forward, so events from transitions that
// finish there reach nobody. The handlers are disposed only after that, so those last callbacks
// still find them alive.
void PopupControllerNode::unbind() {
    _bound = false;
    removeEventListeners();
    _animationClock->advanceTime(1000000);
    // Drops whatever is still queued after the jump, so nothing is left to run when the same clock
    // is hooked in again by a later bind.
    _animationClock->purge();
    engine::animation::AnimationClock::main().remove(_animationClock.get());
    // next runs over the tap handlers while the loop runs over the popup handlers, repeating the
    // order of bind: tap 0, kinds 0 to 6, taps 1 to 3, then kinds 7 to 22.
    size_t next = 0;
    auto disposeTap = [this](size_t i) {
        if (_tapHandlers[i]) _tapHandlers[i]->dispose();
        _tapHandlers[i].reset();
    };
    disposeTap(next++);
    for (size_t i = 0; i < KIND_COUNT; ++i) {
        if (static_cast<Kind>(i) == Kind::ExchangeResources) {
            while (next < _tapHandlers.size()) disposeTap(next++);
        }
        if (_handlers[i]) _handlers[i]->dispose();
        _handlers[i].reset();
    }
    // The shared pointers are released only now, after the disposals, so a handler can still reach
    // the layer, sprite, sounds and rules through the node while it cleans up.
    _current.reset();
    _uiLayer.reset();
    _gameSprite.reset();
    _audioManager.reset();
    _rules = nullptr;
}

void PopupControllerNode::checkBound() const {
    if (!_bound) throw runtime::error::IllegalOperationError("popup controller is not bound");
}

// Looked up afresh on each call, so a clone that appears or goes takes effect at the next read.
// The result is null when neither model is alive, and callers have to test for that, as bind does.
std::shared_ptr<model::GameModelNode> PopupControllerNode::activeGameModel() const {
    if (auto clone = _uiGameModel.lock()) return clone;
    return _gameModel.lock();
}

// The single gate for show, hide and flash calls. The bound check comes first, so an unbound node
// reports that rather than a lacking handler. The operation text serves only the error message,
// for example "no popup handler for showBuildPopup"; a hide passes its own name.
PopupVisibilityHandler& PopupControllerNode::need(Kind kind, const char* operation) const {
    checkBound();
    const auto& h = _handlers.at(static_cast<size_t>(kind));
    if (!h) throw runtime::error::IllegalOperationError(std::string("no popup handler for ") + operation);
    return *h;
}

void PopupControllerNode::show(Kind kind, const char* operation, bool animated, bool userClose) {
    // The extra shared pointer keeps the handler alive for the whole call, even if something set
    // off by showPopup unbinds the node and empties the table.
    auto keep = need(kind, operation).shared_from_this();
    keep->showPopup(animated, userClose);
}

template <class Data>
void PopupControllerNode::showWith(Kind kind, const char* operation, bool animated, bool userClose, Data&& data) {
    // need runs before the assignment, so a refused call stores nothing. The data has to be in
    // place before show, since showPopup takes only the two flags. Temporaries are moved in, while
    // arguments passed on as const references are copied. What is stored stays until a hide that
    // clears it or the next show of the same kind.
    need(kind, operation).data = std::forward<Data>(data);
    show(kind, operation, animated, userClose);
}

// clearData is true for the kinds whose show stores input, which lets go of the planets, parts or
// colours held there. It is false for the five kinds that store none: NewRound, BeginTurn,
// ExchangeResources, ProposeDiplomacy and BeginBattle. A kind that starts to take input needs its
// hide changed as well.
void PopupControllerNode::hide(Kind kind, const char* operation, bool animated, bool clearData) {
    auto keep = need(kind, operation).shared_from_this();
    // Cleared before hidePopup, so the handler's hiding code must not count on its input.
    if (clearData) keep->data.reset();
    keep->hidePopup(animated);
}

// Each show stores the handler's input (or leaves it) and asks it to show;
// the information and announcement popups close on a touch as
// userCloseEnabled says, the choice popups never.
void PopupControllerNode::showNewRoundPopup(bool animated) {
    show(Kind::NewRound, "showNewRoundPopup", animated, _userCloseEnabled);
}
void PopupControllerNode::hideNewRoundPopup(bool animated) {
    hide(Kind::NewRound, "hideNewRoundPopup", animated, false);
}
void PopupControllerNode::showBeginTurnPopup(bool animated) {
    show(Kind::BeginTurn, "showBeginTurnPopup", animated, _userCloseEnabled);
}
void PopupControllerNode::hideBeginTurnPopup(bool animated) {
    hide(Kind::BeginTurn, "hideBeginTurnPopup", animated, false);
}
// The type stored in data depends on the kind: a bool here, a plain index, a colour, a list or a
// popupdata struct elsewhere. A change of type in one of these calls has to be matched where the
// kind's handler reads it.
void PopupControllerNode::showTotalBankruptcyPopup(bool animated, bool toPlayer) {
    showWith(Kind::TotalBankruptcy, "showTotalBankruptcyPopup", animated, _userCloseEnabled, toPlayer);
}
void PopupControllerNode::hideTotalBankruptcyPopup(bool animated) {
    hide(Kind::TotalBankruptcy, "hideTotalBankruptcyPopup", animated, true);
}
void PopupControllerNode::showPlanetInfoPopup(bool animated, int32_t sectorId, const PlanetPtr& planet) {
    showWith(Kind::PlanetInfo, "showPlanetInfoPopup", animated, _userCloseEnabled,
             popupdata::PlanetInfo{sectorId, planet});
}
void PopupControllerNode::hidePlanetInfoPopup(bool animated) {
    hide(Kind::PlanetInfo, "hidePlanetInfoPopup", animated, true);
}
void PopupControllerNode::showOrbitalInfoPopup(bool animated, const OrbitalPtr& orbital) {
    showWith(Kind::OrbitalInfo, "showOrbitalInfoPopup", animated, _userCloseEnabled, orbital);
}
void PopupControllerNode::hideOrbitalInfoPopup(bool animated) {
    hide(Kind::OrbitalInfo, "hideOrbitalInfoPopup", animated, true);
}
void PopupControllerNode::showPlayerFleetInfoPopup(bool animated, int32_t hexIdx, const ColorPtr& color) {
    showWith(Kind::PlayerFleetInfo, "showPlayerFleetInfoPopup", animated, _userCloseEnabled,
             popupdata::PlayerFleetInfo{hexIdx, color});
}
void PopupControllerNode::hidePlayerFleetInfoPopup(bool animated) {
    hide(Kind::PlayerFleetInfo, "hidePlayerFleetInfoPopup", animated, true);
}
// A bare int32_t is stored. Build, Discovery and Artifact store the same type with other meanings,
// so only the kind tells what the number is.
void PopupControllerNode::showAncientFleetInfoPopup(bool animated, int32_t hexIdx) {
    showWith(Kind::AncientFleetInfo, "showAncientFleetInfoPopup", animated, _userCloseEnabled, hexIdx);
}
void PopupControllerNode::hideAncientFleetInfoPopup(bool animated) {
    hide(Kind::AncientFleetInfo, "hideAncientFleetInfoPopup", animated, true);
}
void PopupControllerNode::showGCDSFleetInfoPopup(bool animated, int32_t hexIdx) {
    showWith(Kind::GCDSFleetInfo, "showGCDSFleetInfoPopup", animated, _userCloseEnabled, hexIdx);
}
void PopupControllerNode::hideGCDSFleetInfoPopup(bool animated) {
    hide(Kind::GCDSFleetInfo, "hideGCDSFleetInfoPopup", animated, true);
}
// A fixed false takes the place of _userCloseEnabled, so a touch does not close this popup even
// while the setting is on.
void PopupControllerNode::showExchangeResourcesPopup(bool animated) {
    show(Kind::ExchangeResources, "showExchangeResourcesPopup", animated, false);
}
void PopupControllerNode::hideExchangeResourcesPopup(bool animated) {
    hide(Kind::ExchangeResources, "hideExchangeResourcesPopup", animated, false);
}
// The struct is filled by position, and the three flags are all bool. Swapping two of them would
// still compile, so the order money, science, materials must stay in step with the struct.
void PopupControllerNode::showPlanetColonizationPopup(bool animated, int32_t sectorId, const PlanetPtr& planet,
                                                      bool isMoneyAvailable, bool isScienceAvailable,
                                                      bool isMaterialsAvailable) {
    showWith(
        Kind::PlanetColonization, "showPlanetColonizationPopup", animated, false,
        popupdata::PlanetColonization{sectorId, planet, isMoneyAvailable, isScienceAvailable, isMaterialsAvailable});
}
void PopupControllerNode::hidePlanetColonizationPopup(bool animated) {
    hide(Kind::PlanetColonization, "hidePlanetColonizationPopup", animated, true);
}
// Takes two flags, money and science; unlike a planet, an orbital has no materials flag.
void PopupControllerNode::showOrbitalColonizationPopup(bool animated, int32_t sectorId, const OrbitalPtr& orbital,
                                                       bool isMoneyAvailable, bool isScienceAvailable) {
    showWith(Kind::OrbitalColonization, "showOrbitalColonizationPopup", animated, false,
             popupdata::OrbitalColonization{sectorId, orbital, isMoneyAvailable, isScienceAvailable});
}
void PopupControllerNode::hideOrbitalColonizationPopup(bool animated) {
    hide(Kind::OrbitalColonization, "hideOrbitalColonizationPopup", animated, true);
}
void PopupControllerNode::showProposeDiplomacyPopup(bool animated) {
    show(Kind::ProposeDiplomacy, "showProposeDiplomacyPopup", animated, false);
}
void PopupControllerNode::hideProposeDiplomacyPopup(bool animated) {
    hide(Kind::ProposeDiplomacy, "hideProposeDiplomacyPopup", animated, false);
}
void PopupControllerNode::showReplyDiplomacyPopup(bool animated, const ColorPtr& playerColor) {
    showWith(Kind::ReplyDiplomacy, "showReplyDiplomacyPopup", animated, false, playerColor);
}
void PopupControllerNode::hideReplyDiplomacyPopup(bool animated) {
    hide(Kind::ReplyDiplomacy, "hideReplyDiplomacyPopup", animated, true);
}
// The colour comes before the hex index here, the reverse of PlayerFleetInfo.
void PopupControllerNode::showMoveShipPopup(bool animated, const ColorPtr& playerColor, int32_t hexIdx) {
    showWith(Kind::MoveShip, "showMoveShipPopup", animated, false, popupdata::MoveShip{playerColor, hexIdx});
}
void PopupControllerNode::hideMoveShipPopup(bool animated) {
    hide(Kind::MoveShip, "hideMoveShipPopup", animated, true);
}
void PopupControllerNode::showBuildPopup(bool animated, int32_t idx) {
    showWith(Kind::Build, "showBuildPopup", animated, false, idx);
}
void PopupControllerNode::hideBuildPopup(bool animated) { hide(Kind::Build, "hideBuildPopup", animated, true); }
// The list is copied, so the popup's input does not change if the caller later alters or frees its
// own vector.
void PopupControllerNode::showExplorePopup(bool animated, const std::vector<int32_t>& sectorIDs) {
    showWith(Kind::Explore, "showExplorePopup", animated, false, std::vector<int32_t>(sectorIDs));
}
void PopupControllerNode::hideExplorePopup(bool animated) { hide(Kind::Explore, "hideExplorePopup", animated, true); }
void PopupControllerNode::showDiscoveryPopup(bool animated, int32_t discoveryIndex) {
    showWith(Kind::Discovery, "showDiscoveryPopup", animated, false, discoveryIndex);
}
void PopupControllerNode::hideDiscoveryPopup(bool animated) {
    hide(Kind::Discovery, "hideDiscoveryPopup", animated, true);
}
// Both counts are int32_t and placed by position, planets first, so a swap would go unnoticed by
// the compiler.
void PopupControllerNode::showPopulationCleanupPopup(bool animated, int32_t planetCount, int32_t orbitalCount) {
    showWith(Kind::CleanUpPopulation, "showPopulationCleanupPopup", animated, false,
             popupdata::PopulationCleanup{planetCount, orbitalCount});
}
void PopupControllerNode::hidePopulationCleanupPopup(bool animated) {
    hide(Kind::CleanUpPopulation, "hidePopulationCleanupPopup", animated, true);
}
void PopupControllerNode::showAmbassadorCleanupPopup(bool animated, const std::vector<ColorPtr>& playerColors) {
    showWith(Kind::CleanUpAmbassadors, "showAmbassadorCleanupPopup", animated, false, playerColors);
}
void PopupControllerNode::hideAmbassadorCleanupPopup(bool animated) {
    hide(Kind::CleanUpAmbassadors, "hideAmbassadorCleanupPopup", animated, true);
}
void PopupControllerNode::showArtifactPopup(bool animated, int32_t artifactCount) {
    showWith(Kind::Artifact, "showArtifactPopup", animated, false, artifactCount);
}
void PopupControllerNode::hideArtifactPopup(bool animated) {
    hide(Kind::Artifact, "hideArtifactPopup", animated, true);
}
// Like the choice popups, this one passes false and stays up whatever _userCloseEnabled says,
// while BeginBattle below follows the setting.
void PopupControllerNode::showBattleResultPopup(bool animated, const ColorPtr& playerColor) {
    showWith(Kind::BattleResult, "showBattleResultPopup", animated, false, playerColor);
}
void PopupControllerNode::hideBattleResultPopup(bool animated) {
    hide(Kind::BattleResult, "hideBattleResultPopup", animated, true);
}
void PopupControllerNode::showBeginBattlePopup(bool animated) {
    show(Kind::BeginBattle, "showBeginBattlePopup", animated, _userCloseEnabled);
}
void PopupControllerNode::hideBeginBattlePopup(bool animated) {
    hide(Kind::BeginBattle, "hideBeginBattlePopup", animated, false);
}
// The four item popups share the one ItemInfo handler, and the mode tells them apart. Showing one
// replaces the input of another, and each of the four hides acts on whichever item popup is up.
// Fields a mode does not use are null, or -1 for the slot.
void PopupControllerNode::showUnresearchedTechnologyInfoPopup(bool animated, const TechnologyPtr& technology) {
    showWith(
        Kind::ItemInfo, "showUnresearchedTechnologyInfoPopup", animated, _userCloseEnabled,
        popupdata::ItemInfo{popupdata::ItemInfoPopupMode::UnresearchedTechnology, technology, nullptr, -1, nullptr});
}
void PopupControllerNode::hideUnresearchedTechnologyInfoPopup(bool animated) {
    hide(Kind::ItemInfo, "hideUnresearchedTechnologyInfoPopup", animated, true);
}
void PopupControllerNode::showResearchedTechnologyInfoPopup(bool animated, const TechnologyPtr& technology) {
    showWith(Kind::ItemInfo, "showResearchedTechnologyInfoPopup", animated, _userCloseEnabled,
             popupdata::ItemInfo{popupdata::ItemInfoPopupMode::ResearchedTechnology, technology, nullptr, -1, nullptr});
}
void PopupControllerNode::hideResearchedTechnologyInfoPopup(bool animated) {
    hide(Kind::ItemInfo, "hideResearchedTechnologyInfoPopup", animated, true);
}
void PopupControllerNode::showUnusedShiPartInfoPopup(bool animated, const ShipPartPtr& part) {
    showWith(Kind::ItemInfo, "showUnusedShiPartInfoPopup", animated, _userCloseEnabled,
             popupdata::ItemInfo{popupdata::ItemInfoPopupMode::UnusedShipPart, nullptr, part, -1, nullptr});
}
void PopupControllerNode::hideUnusedShipPartInfoPopup(bool animated) {
    hide(Kind::ItemInfo, "hideUnusedShipPartInfoPopup", animated, true);
}
// The one mode that fills the slot and ship type: slot 2 of a ship gives {ShipPartSlotIndex, null,
// part, 2, shipType}.
void PopupControllerNode::showShipPartSlotInfoPopup(bool animated, const ShipPartPtr& part, int32_t slotIndex,
                                                    const ShipTypePtr& shipType) {
    showWith(Kind::ItemInfo, "showShipPartSlotInfoPopup", animated, _userCloseEnabled,
             popupdata::ItemInfo{popupdata::ItemInfoPopupMode::ShipPartSlotIndex, nullptr, part, slotIndex, shipType});
}
void PopupControllerNode::hideShipPartSlotInfoPopup(bool animated) {
    hide(Kind::ItemInfo, "hideShipPartSlotInfoPopup", animated, true);
}

// Both flashes go to the Discovery handler, with true for the VP choice and false for the bonus.
// They neither show the popup nor touch its data, and they raise the same errors as a show when
// the node is unbound or has no such handler.
void PopupControllerNode::flashPopupDiscoveryVP() {
    popuphandlers::flashDiscoveryChoice(need(Kind::Discovery, "flashPopupDiscoveryVP"), true);
}
void PopupControllerNode::flashPopupDiscoveryBonus() {
    popuphandlers::flashDiscoveryChoice(need(Kind::Discovery, "flashPopupDiscoveryBonus"), false);
}

}  // namespace tavimore::display::navigation::screens::game::controllers
