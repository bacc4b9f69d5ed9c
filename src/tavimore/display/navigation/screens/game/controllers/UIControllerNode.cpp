/*
 * Runs the HUD of the game screen. When its watched references are all set, the node collects the
 * HUD displays from the screen's sprite and builds one visibility handler for each sliding panel,
 * the drag handlers for research and ship parts, and the round order touch handler. Button presses
 * on the displays leave as reusable selection events, while public calls pass checkSetUp() and go
 * on to the matching handler. The panel animations run on a private clock that is attached to the
 * main one only while the node is set up. Losing a reference tears it all down in a fixed order.
 */
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"

#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundManager.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIRules.h"
#include "tavimore/display/navigation/screens/game/controllers/PanelVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ResearchDragAndDropHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipDowngradeHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipUpgradeHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/UIRoundOrderTouchHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers {

namespace ui = tavimore::display::game::ui;
using event::UIControllerEvent;

// The method entry lists the references that setUp() waits for. The uiGameModel field is not among
// them, so a missing clone does not hold up the HUD; activeGameModel() then falls back to the real
// model.
ORVIK_DEFINE_CLASS(UIControllerNode, "com.veltrane.display.navigation.screens.game.controllers::UIControllerNode",
                   quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<UIControllerNode>()); })
                       .field("assetManager", "ObjectReference", "AssetManager", &UIControllerNode::_assetManager)
                       .field("localeService", "ObjectReference", "LocaleService", &UIControllerNode::_localeService)
                       .field("gameModel", "GlobalReference", "GameRoot://GameModel", &UIControllerNode::_gameModel)
                       .field("gameRules", "GlobalReference", "GameRoot://GameRules", &UIControllerNode::_gameRules)
                       .field("technologyFactory", "GlobalReference", "GameRoot://TechnologyFactory",
                              &UIControllerNode::_technologyFactory)
                       .field("gameScreen", "GlobalReference", "TavimoreScreenNavigator/GameScreen",
                              &UIControllerNode::_gameScreen)
                       .field("uiGameModel", "GlobalReference", "GameRoot://UIClones/GameModel",
                              &UIControllerNode::_uiGameModel)
                       .method("onNodePropertiesChanged", "OnReferenceChanged",
                               "assetManager, localeService, gameScreen, gameModel, gameRules, technologyFactory",
                               &UIControllerNode::onNodePropertiesChanged))

namespace {

// The relayed button presses, in the order of the selection events.
constexpr const char* kSelectionTypes[] = {
    UIControllerEvent::MENU_SELECTED,         UIControllerEvent::UNDO_SELECTED,
    UIControllerEvent::CHAT_SELECTED,         UIControllerEvent::EXCHANGE_SELECTED,
    UIControllerEvent::COLONIZATION_SELECTED, UIControllerEvent::PROPOSE_DIPLOMACY_SELECTED};

// Adapts a panel type to the common SlidingPanel shape, so that one visibility handler class
// serves all of them. The closures hold the panel weakly and so don't keep it alive; once it is
// gone it reads as not hidden, and setting the flag does nothing.
template <class Panel>
SlidingPanel sliding(const std::shared_ptr<Panel>& panel) {
    std::weak_ptr<Panel> weak = panel;
    return SlidingPanel{[weak] {
                            auto p = weak.lock();
                            return p && p->hidden();
                        },
                        [weak](bool value) {
                            if (auto p = weak.lock()) p->setHidden(value);
                        },
                        panel->showButton(), panel->hideButton()};
}

}  // namespace

UIControllerNode::UIControllerNode(std::string name)
    : Node(std::move(name)), _animationClock(std::make_shared<engine::animation::AnimationClock>()) {
    _scratchActions = orvik::collection::TypedList<model::speciesability::ActionSpeciesAbility>::create();
    _scratchTechnologies = orvik::collection::TypedList<model::research::technology::Technology>::create();
    _scratchColors = orvik::collection::TypedList<model::PlayerColor>::create();
    // Events and types are paired by position, so kSelectionTypes needs an entry for each slot of
    // _selectionEvents. The events are made once here and sent again after reset().
    for (size_t i = 0; i < _selectionEvents.size(); ++i) {
        _selectionEvents[i] = std::make_shared<UIControllerEvent>(kSelectionTypes[i]);
    }
}

// The main clock is handed a shared pointer, so a node destroyed while set up has to take its
// clock off explicitly.
UIControllerNode::~UIControllerNode() {
    if (_setUp) engine::animation::AnimationClock::main().remove(_animationClock.get());
}

// Only a change of state acts: the first call with everything set builds the HUD, and the first
// call with something missing takes it down. Repeated calls in the same state do nothing.
void UIControllerNode::onNodePropertiesChanged(bool allSet) {
    if (allSet) {
        if (!_setUp) setUp();
    } else if (_setUp) {
        tearDown();
    }
}

// Builds everything in dependency order: interfaces, displays, handlers, listeners and lastly the
// clock. _setUp turns true only at the end, so an exception on the way leaves the node not set up.
// A handler constructor that called rules() would throw, because the flag is still false while it
// runs.
void UIControllerNode::setUp() {
    auto screenNode = _gameScreen.lock();
    auto rulesNode = _gameRules.lock();
    auto* screen = dynamic_cast<IGameScreen*>(screenNode.get());
    // A plain pointer into the rules node, which does not keep that node alive. It may be used
    // only while the node is set up; tearDown() clears it.
    _rules = dynamic_cast<IUIRules*>(rulesNode.get());
    if (!screen) throw runtime::error::IllegalOperationError("the game screen does not serve the HUD");
    if (!_rules) throw runtime::error::IllegalOperationError("the game rules do not serve the HUD");
    _sprite = screen->display();
    _uiLayer = _sprite ? _sprite->uiLayer() : nullptr;
    // The fields already assigned are cleared before the throw, so no sprite or rules are held by
    // a node that failed to set up.
    if (!_uiLayer) {
        _rules = nullptr;
        _sprite.reset();
        throw runtime::error::IllegalOperationError("the game screen has no HUD layer");
    }
    // Sound depends on the scene: without one the manager stays null and playClick() is silent.
    if (auto* scene = sceneNode()) {
        _audioManager = scene->getObjectByName("AudioManager").as<engine::audio::SoundManager>();
    }
    _assets = _assetManager.lock();
    _texts = _localeService.lock();
    _resources = _uiLayer->resourcesDisplay();
    _roundOrder = _uiLayer->roundOrderDisplay();
    _research = _uiLayer->researchTrackDisplay();
    _technology = _uiLayer->technologyTrackDisplay();
    _diplomacy = _uiLayer->diplomacyTrackDisplay();
    _ships = _uiLayer->shipsPanelDisplay();

    // Each visibility handler gets its panel, the event types for showing and hiding, the layer
    // property that it slides, and the panel's key. They share the private clock, which lets
    // tearDown() finish their animations together.
    _diplomacyVisibility = std::make_unique<PanelVisibilityHandler>(
        *this, _uiLayer, sliding(_diplomacy), UIControllerEvent::SHOW_DIPLOMACY_PANEL,
        UIControllerEvent::HIDE_DIPLOMACY_PANEL, ui::UILayerDisplay::DIPLOMACY_TRACK_VISIBILITY, DIPLOMACY_PANEL_KEY,
        *_animationClock, _audioManager, _sprite);
    _researchVisibility = std::make_unique<PanelVisibilityHandler>(
        *this, _uiLayer, sliding(_research), UIControllerEvent::SHOW_RESEARCH_PANEL,
        UIControllerEvent::HIDE_RESEARCH_PANEL, ui::UILayerDisplay::RESEARCH_TRACK_VISIBILITY, RESEARCH_PANEL_KEY,
        *_animationClock, _audioManager, _sprite);
    _technologyVisibility = std::make_unique<PanelVisibilityHandler>(
        *this, _uiLayer, sliding(_technology), UIControllerEvent::SHOW_TECHNOLOGY_PANEL,
        UIControllerEvent::HIDE_TECHNOLOGY_PANEL, ui::UILayerDisplay::TECHNOLOGY_TRACK_VISIBILITY, TECHNOLOGY_PANEL_KEY,
        *_animationClock, _audioManager, _sprite);
    _shipsVisibility = std::make_unique<PanelVisibilityHandler>(
        *this, _uiLayer, sliding(_ships), UIControllerEvent::SHOW_SHIPS_PANEL, UIControllerEvent::HIDE_SHIPS_PANEL,
        ui::UILayerDisplay::SHIPS_PANEL_VISIBILITY, SHIPS_PANEL_KEY, *_animationClock, _audioManager, _sprite);
    _roundOrderTouch = std::make_unique<UIRoundOrderTouchHandler>(*this, _roundOrder, _uiLayer);
    _researchDrag = std::make_unique<ResearchDragAndDropHandler>(*this, _uiLayer, _research, _audioManager);
    _upgradeDrag = std::make_unique<ShipUpgradeHandler>(*this, _uiLayer, _ships, _audioManager);
    _downgradeDrag = std::make_unique<ShipDowngradeHandler>(*this, _uiLayer, _ships, _audioManager);
    // The two drag handlers know each other through plain pointers, so they are linked only after
    // both exist, and neither may be destroyed while the other can still use it.
    _upgradeDrag->setDowngradeHandler(_downgradeDrag.get());
    _downgradeDrag->setUpgradeHandler(_upgradeDrag.get());
    listenPanels();

    // Only seats with a human profile count. One human against three other players is a single
    // player game, two humans are not, and with no model the count stays 0 and the game also
    // passes as single player.
    int32_t humans = 0;
    if (auto model = activeGameModel()) {
        for (const auto& seat : *model->playerModels()) {
            if (dynamic_cast<model::player::HumanPlayerProfile*>(seat->profile().get())) ++humans;
        }
    }
    _singlePlayerGame = humans < 2;
    // From here on the main clock drives the HUD's animations.
    engine::animation::AnimationClock::main().add(_animationClock);
    _setUp = true;
}

// Connects the buttons to the selection events and records each registration, so that
// unlistenPanels() can undo it.
void UIControllerNode::listenPanels() {
    using ui::resources::ResourcesDisplay;
    // The number is the position of the event in kSelectionTypes, not the order of the buttons:
    // chat maps to 2, which is CHAT_SELECTED. Reordering that array means changing these numbers
    // and the 5 used for diplomacy below.
    const std::pair<const char*, size_t> bar[] = {{ResourcesDisplay::CHAT_TRIGGERED_EVENT, 2},
                                                  {ResourcesDisplay::UNDO_TRIGGERED_EVENT, 1},
                                                  {ResourcesDisplay::MENU_TRIGGERED_EVENT, 0},
                                                  {ResourcesDisplay::EXCHANGE_TRIGGERED_EVENT, 3},
                                                  {ResourcesDisplay::COLONIZATION_TRIGGERED_EVENT, 4}};
    for (const auto& [type, index] : bar) {
        // A plain copy, because a structured binding can't be captured by a lambda before C++20.
        // Captured by value, it also outlives the loop.
        const size_t i = index;
        _panelListeners.emplace_back(_resources.get(),
                                     _resources->addNoticeListener(type, [this, i](engine::notice::Notice&) {
                                         playClick();
                                         dispatchEvent(_selectionEvents[i]->reset());
                                     }));
    }
    // Proposing diplomacy comes from the diplomacy track rather than the resource bar, and it is
    // relayed without playing the click here.
    _panelListeners.emplace_back(_diplomacy.get(),
                                 _diplomacy->addNoticeListener(
                                     ui::diplomacy::DiplomacyTrackDisplay::PROPOSE_TRIGGERED_EVENT,
                                     [this](engine::notice::Notice&) { dispatchEvent(_selectionEvents[5]->reset()); }));
}

// The list holds plain pointers to the displays, so this has to run while the node still holds its
// shared references to them.
void UIControllerNode::unlistenPanels() {
    for (auto& [dispatcher, id] : _panelListeners) dispatcher->removeNoticeListener(id);
    _panelListeners.clear();
}

// Undoes setUp() in steps: finish the animations, disconnect the buttons, dispose of the handlers,
// then release the displays and services. Clearing _setUp first makes guarded calls that arrive
// during these steps throw instead of reaching a handler that is half gone.
void UIControllerNode::tearDown() {
    _setUp = false;
    // Removed before the animations are run out, so that events sent as they finish don't reach
    // listeners of this node.
    removeEventListeners();
    // A jump of a million seconds brings running animations to their end while their handlers and
    // displays still exist. purge() then drops whatever remains on the clock.
    _animationClock->advanceTime(1000000);
    _animationClock->purge();
    engine::animation::AnimationClock::main().remove(_animationClock.get());
    _technologies.clear();
    unlistenPanels();
    for (auto* handler :
         {_diplomacyVisibility.get(), _researchVisibility.get(), _technologyVisibility.get(), _shipsVisibility.get()}) {
        if (handler) handler->dispose();
    }
    _diplomacyVisibility.reset();
    _researchVisibility.reset();
    _technologyVisibility.reset();
    _shipsVisibility.reset();
    if (_roundOrderTouch) _roundOrderTouch->dispose();
    _roundOrderTouch.reset();
    // All three are disposed of before any is destroyed, since the upgrade and downgrade handlers
    // point at each other.
    if (_researchDrag) _researchDrag->dispose();
    if (_upgradeDrag) _upgradeDrag->dispose();
    if (_downgradeDrag) _downgradeDrag->dispose();
    _researchDrag.reset();
    _upgradeDrag.reset();
    _downgradeDrag.reset();
    // The displays are released last because the listeners and handlers above worked on them.
    _resources.reset();
    _roundOrder.reset();
    _research.reset();
    _technology.reset();
    _diplomacy.reset();
    _ships.reset();
    _uiLayer.reset();
    _sprite.reset();
    _audioManager.reset();
    _assets.reset();
    _texts.reset();
    _rules = nullptr;
}

// The guard for calls that need the handlers or the rules. The enabled getters don't use it and
// give a default answer instead, so they can be asked at any time.
void UIControllerNode::checkSetUp() const {
    if (!_setUp) throw runtime::error::IllegalOperationError("UI controller is not set up");
}

IUIRules& UIControllerNode::rules() const {
    checkSetUp();
    return *_rules;
}

// The UI's own clone of the model takes precedence when there is one. The result is null if
// neither model is alive, so callers have to check it.
std::shared_ptr<model::GameModelNode> UIControllerNode::activeGameModel() const {
    if (auto clone = _uiGameModel.lock()) return clone;
    return _gameModel.lock();
}

// A null color stands for the current player. Without a model the result is null as well.
UIControllerNode::ColorPtr UIControllerNode::colorOrCurrent(const ColorPtr& playerColor) const {
    if (playerColor) return playerColor;
    auto model = activeGameModel();
    return model ? model->currentPlayerColor() : nullptr;
}

// The player order comes first, followed by the seats that it leaves out. An order of red, blue
// with seats blue, green, red gives red, blue, green. Without an order the seats are listed as
// they stand, and without a model the result is empty.
void UIControllerNode::displayOrder(std::vector<ColorPtr>& result) const {
    result.clear();
    auto model = activeGameModel();
    if (!model) return;
    const auto& order = model->playerOrder();
    if (order) {
        for (const auto& color : *order) result.push_back(color);
    }
    for (const auto& seat : *model->playerModels()) {
        bool listed = false;
        if (order) {
            for (const auto& color : *order) listed = listed || color == seat->color();
        }
        if (!listed) result.push_back(seat->color());
    }
}

void UIControllerNode::playClick() const {
    if (_audioManager) _audioManager->playEffect("click");
}

// Follows two indices. The current discovery index picks an entry of the discoveries; if that is
// an ancient ship part, its own index picks the part from a second list. With current index 3 and
// a part index of 1 there, the result is the second part of that list. A missing list, an index
// out of range or another kind of discovery gives null.
std::shared_ptr<model::ship::ShipPart> UIControllerNode::discoveryPart() const {
    auto model = activeGameModel();
    if (!model || !model->discoveries()) return nullptr;
    const int32_t index = model->currentDiscoveryIndex();
    if (index < 0 || index >= model->discoveries()->size()) return nullptr;
    auto* discovery = dynamic_cast<model::discovery::AncientShipPartDiscovery*>(model->discoveries()->at(index).get());
    if (!discovery) return nullptr;
    const auto& parts = model->shipPartsFromDiscoveries();
    const int32_t partIndex = discovery->shipPartFromDiscoveryIdx();
    if (!parts || partIndex < 0 || partIndex >= parts->size()) return nullptr;
    return parts->at(partIndex);
}

// The diplomacy panel's show button answers for all the panels, because the setter below switches
// them together. Before set up the answer is true.
bool UIControllerNode::userPanelInteractionEnabled() const {
    return _diplomacyVisibility ? _diplomacyVisibility->showButtonEnabled() : true;
}

void UIControllerNode::setUserPanelInteractionEnabled(bool value) {
    checkSetUp();
    // An unchanged value is dropped here, so the handlers' buttons are not set again.
    if (value == userPanelInteractionEnabled()) return;
    for (auto* handler :
         {_diplomacyVisibility.get(), _researchVisibility.get(), _technologyVisibility.get(), _shipsVisibility.get()}) {
        // No null test is needed: checkSetUp() has passed, and setUp() creates all four handlers
        // before it sets the flag.
        handler->setButtonsEnabled(value);
    }
}

// Undo uses the right button of the resource bar, and only while the chat button is not shown.
// With chat visible undo reads as disabled, whatever state that button is in.
bool UIControllerNode::undoEnabled() const {
    return _resources && !_resources->chatButtonVisible() && _resources->rightButtonEnabled();
}

void UIControllerNode::setUndoEnabled(bool value) {
    checkSetUp();
    // While chat is shown the request is ignored and not remembered, so it has to be made again
    // once chat is hidden.
    if (_resources->chatButtonVisible()) return;
    _resources->setRightButtonEnabled(value);
}

// The drag and discovery flags from here on live in the drag handlers. Their getters answer false
// while there is no handler, whereas the setters throw when the node is not set up.
bool UIControllerNode::userResearchDragEnabled() const { return _researchDrag && _researchDrag->userDragEnabled(); }
void UIControllerNode::setUserResearchDragEnabled(bool value) {
    checkSetUp();
    _researchDrag->setUserDragEnabled(value);
}
bool UIControllerNode::userDiscoveryResearchEnabled() const {
    return _researchDrag && _researchDrag->discoveryResearch();
}
void UIControllerNode::setUserDiscoveryResearchEnabled(bool value) {
    checkSetUp();
    _researchDrag->setDiscoveryResearch(value);
}
bool UIControllerNode::userUpgradeDragEnabled() const { return _upgradeDrag && _upgradeDrag->userDragEnabled(); }
void UIControllerNode::setUserUpgradeDragEnabled(bool value) {
    checkSetUp();
    _upgradeDrag->setUserDragEnabled(value);
}
bool UIControllerNode::userDiscoveryUpgradeEnabled() const { return _upgradeDrag && _upgradeDrag->discoveryUpgrade(); }
void UIControllerNode::setUserDiscoveryUpgradeEnabled(bool value) {
    checkSetUp();
    _upgradeDrag->setDiscoveryUpgrade(value);
}
bool UIControllerNode::userDowngradeDragEnabled() const { return _downgradeDrag && _downgradeDrag->userDragEnabled(); }
void UIControllerNode::setUserDowngradeDragEnabled(bool value) {
    checkSetUp();
    _downgradeDrag->setUserDragEnabled(value);
}

// The show and hide calls check the set up state first because the handler pointers are null
// outside it. The handler then does the work, with or without the slide.
void UIControllerNode::showResearchPanel(bool animated) {
    checkSetUp();
    _researchVisibility->showPanel(animated);
}
void UIControllerNode::hideResearchPanel(bool animated) {
    checkSetUp();
    _researchVisibility->hidePanel(animated);
}
void UIControllerNode::showTechnologyPanel(bool animated) {
    checkSetUp();
    _technologyVisibility->showPanel(animated);
}
void UIControllerNode::hideTechnologyPanel(bool animated) {
    checkSetUp();
    _technologyVisibility->hidePanel(animated);
}
void UIControllerNode::showDiplomacyPanel(bool animated) {
    checkSetUp();
    _diplomacyVisibility->showPanel(animated);
}
void UIControllerNode::hideDiplomacyPanel(bool animated) {
    checkSetUp();
    _diplomacyVisibility->hidePanel(animated);
}
void UIControllerNode::showShipsPanel(bool animated) {
    checkSetUp();
    _shipsVisibility->showPanel(animated);
}
void UIControllerNode::hideShipsPanel(bool animated) {
    checkSetUp();
    _shipsVisibility->hidePanel(animated);
}
// Unlike the enabled getters, the visibility getters throw before set up, so false always means a
// panel that is really not visible.
bool UIControllerNode::researchPanelVisible() const {
    checkSetUp();
    return _researchVisibility->panelVisible();
}
bool UIControllerNode::technologyPanelVisible() const {
    checkSetUp();
    return _technologyVisibility->panelVisible();
}
bool UIControllerNode::diplomacyPanelVisible() const {
    checkSetUp();
    return _diplomacyVisibility->panelVisible();
}
bool UIControllerNode::shipsPanelVisible() const {
    checkSetUp();
    return _shipsVisibility->panelVisible();
}

// Runs a research move from code rather than from a drag, through the same handler that serves the
// user's drags. The updaters are moved into the handler, so the caller's copies are not touched
// again here.
void UIControllerNode::researchTechnology(const std::string& name, const CategoryPtr& category, Updater sourceUpdater,
                                          Updater destinationUpdater) {
    checkSetUp();
    _researchDrag->animateResearch(name, category, std::move(sourceUpdater), std::move(destinationUpdater));
}

// The slot index counts within the given ship type. As with research, one updater is passed for
// the source and one for the destination.
void UIControllerNode::upgradeShip(const std::string& partName, const ShipTypePtr& shipType, int32_t slotIndex,
                                   Updater sourceUpdater, Updater destinationUpdater) {
    checkSetUp();
    _upgradeDrag->animateUpgrade(partName, shipType, slotIndex, std::move(sourceUpdater),
                                 std::move(destinationUpdater));
}

// Takes only a source updater, and no part name: the ship type and slot identify what is removed.
void UIControllerNode::downgradeShip(const ShipTypePtr& shipType, int32_t slotIndex, Updater sourceUpdater) {
    checkSetUp();
    _downgradeDrag->animateDowngrade(shipType, slotIndex, std::move(sourceUpdater));
}

}  // namespace tavimore::display::navigation::screens::game::controllers
