/*
 * Fills the action bar for a player and reports what is triggered on it. The node binds itself to
 * the game screen's bar once its references are set and unbinds when one goes; the public calls
 * throw in between. The update methods clear the bar and fill it again, asking the rules about the
 * UI's copy of the game model if there is one, else about the game's own. Controls are then
 * appended to that content and switched by name. Showing and hiding run on a private clock, which
 * callWhileHidden uses to change the bar while it is out of sight. Triggers on the bar leave as
 * events of this node.
 */
#include "tavimore/display/navigation/screens/game/controllers/ActionBarControllerNode.h"

#include <utility>

#include "engine/audio/SoundManager.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/game/ui/actions/ActionTriggeredNotice.h"
#include "tavimore/display/navigation/screens/game/controllers/BarVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::display::navigation::screens::game::controllers {

namespace sa = model::speciesability;
using Bar = ::tavimore::display::game::ui::actions::ActionBarDisplay;

// The watched list leaves out uiGameModel, so the bar works without a UI copy of the model;
// activeGameModel looks for one each time it is called.
ORVIK_DEFINE_CLASS(
    ActionBarControllerNode, "com.veltrane.display.navigation.screens.game.controllers::ActionBarControllerNode",
    quandrel::core::Node,
    .creator([] { return runtime::ObjectPtr(Node::create<ActionBarControllerNode>()); })
        .field("localeService", "ObjectReference", "LocaleService", &ActionBarControllerNode::_localeService)
        .field("gameModel", "GlobalReference", "GameRoot://GameModel", &ActionBarControllerNode::_gameModel)
        .field("gameRules", "GlobalReference", "GameRoot://GameRules", &ActionBarControllerNode::_gameRules)
        .field("uiGameModel", "GlobalReference", "GameRoot://UIClones/GameModel",
               &ActionBarControllerNode::_uiGameModel)
        .field("gameScreen", "GlobalReference", "TavimoreScreenNavigator/GameScreen",
               &ActionBarControllerNode::_gameScreen)
        .method("onNodePropertiesChanged", "OnReferenceChanged", "gameScreen, gameModel, gameRules, localeService",
                &ActionBarControllerNode::onNodePropertiesChanged))

ActionBarControllerNode::ActionBarControllerNode(std::string name)
    : Node(std::move(name)), _animationClock(std::make_shared<engine::animation::AnimationClock>()) {}

// The bar's listener captures this node and the main clock holds the private clock, so both ties
// are cut here if the node is still bound. Unlike unbind, this does not run open animations to
// their end.
ActionBarControllerNode::~ActionBarControllerNode() {
    if (_bound) {
        engine::animation::AnimationClock::main().remove(_animationClock.get());
        if (_actionBar && _barListener) _actionBar->removeNoticeListener(_barListener);
        if (_visibility) _visibility->dispose();
    }
}

// The _bound test makes repeated notices harmless: a second notice with everything set does not
// add the listener or the clock twice, and a loss before the first bind has nothing to undo.
void ActionBarControllerNode::onNodePropertiesChanged(bool allSet) {
    if (allSet) {
        if (!_bound) bind();
    } else if (_bound) {
        unbind();
    }
}

void ActionBarControllerNode::bind() {
    auto screenNode = _gameScreen.lock();
    auto rulesNode = _gameRules.lock();
    auto* screen = dynamic_cast<IGameScreen*>(screenNode.get());
    // A raw pointer into the rules node, which it does not keep alive; unbind sets it back to
    // null.
    _rules = dynamic_cast<IActionBarRules*>(rulesNode.get());
    if (!screen) throw runtime::error::IllegalOperationError("the game screen does not serve the action bar");
    if (!_rules) throw runtime::error::IllegalOperationError("the game rules do not serve the action bar");
    // Sound is optional: without a scene the manager stays null and onBarTriggered leaves out the
    // click.
    if (auto* scene = sceneNode()) {
        _audioManager = scene->getObjectByName("AudioManager").as<engine::audio::SoundManager>();
    }
    auto uiLayer = screen->display()->uiLayer();
    if (!uiLayer) throw runtime::error::IllegalOperationError("the game screen has no action bar");
    _actionBar = uiLayer->actionBarDisplay();
    _barListener = _actionBar->addNoticeListener(
        Bar::ACTION_TRIGGERED_EVENT, [this](engine::notice::Notice& notice) { onBarTriggered(notice); });
    _visibility = std::make_shared<BarVisibilityHandler>(*this, _actionBar);
    // The handler runs on this node's own clock, which in turn runs on the main one. That lets
    // unbind wind forward and empty the bar's animations without touching others on the main
    // clock.
    _animationClock->add(_visibility);
    engine::animation::AnimationClock::main().add(_animationClock);
    // Set last, so a throw above leaves the node unbound and a later notice can try again.
    _bound = true;
}

// The order matters. The flag drops and this node's listeners go first, so that winding the clock
// forward cannot start a waiting callWhileHidden step. The animations are then run out while the
// bar and its handler still exist, and after that the clock, handler, listener and references are
// released.
void ActionBarControllerNode::unbind() {
    _bound = false;
    removeEventListeners();
    // A jump far longer than a bar animation, so those under way reach their final state instead
    // of stopping halfway.
    _animationClock->advanceTime(1000000);
    _animationClock->purge();
    engine::animation::AnimationClock::main().remove(_animationClock.get());
    if (_visibility) _visibility->dispose();
    _visibility.reset();
    if (_actionBar && _barListener) _actionBar->removeNoticeListener(_barListener);
    _barListener = 0;
    _actionBar.reset();
    _audioManager.reset();
    _rules = nullptr;
    // Drops a call still waiting for the bar to hide, along with whatever its function captured;
    // it will not run after a rebind.
    _hiddenCall = nullptr;
    _sortedActions.fill(nullptr);
}

void ActionBarControllerNode::checkBound() const {
    if (!_bound) throw runtime::error::IllegalOperationError("action bar controller is not bound");
}

// The UI copy wins while it exists, so the bar agrees with a choice being tried out there. The
// can... methods hand this same model to the rules, which keeps the question and the player's
// state on one model.
std::shared_ptr<model::GameModelNode> ActionBarControllerNode::activeGameModel() const {
    if (auto clone = _uiGameModel.lock()) return clone;
    return _gameModel.lock();
}

// A null color means the current player of the active model.
std::shared_ptr<model::player::PlayerModel> ActionBarControllerNode::playerOrCurrent(const ColorPtr& color) const {
    auto model = activeGameModel();
    return model->playerModelForColor(color ? color : model->currentPlayerColor());
}

void ActionBarControllerNode::showActionBar(bool animated) {
    checkBound();
    _visibility->show(animated);
}

void ActionBarControllerNode::hideActionBar(bool animated) {
    checkBound();
    _visibility->hide(animated);
}

// True only for a bar fully out and staying out. At stretch 0.5 on the way in it is false, and so
// it is at stretch 1 once a hide has begun.
bool ActionBarControllerNode::actionBarVisible() const {
    checkBound();
    return _actionBar->stretch() == 1 && !_visibility->beingHidden();
}

// Gives the slot in _sortedActions, and with it the order from left to right in which
// updatePlayerActions adds the displays. The class must match exactly: a subclass of a listed
// ability gets 0, as does any class not listed, and they all share that one slot.
int32_t ActionBarControllerNode::actionPriority(const sa::SpeciesAbility& ability) {
    const auto* c = &ability.getClass();
    if (c == &sa::ExploreSpeciesAbility::staticClass()) return 1;
    if (c == &sa::InfluenceSpeciesAbility::staticClass()) return 2;
    if (c == &sa::ResearchSpeciesAbility::staticClass()) return 3;
    if (c == &sa::UpgradeSpeciesAbility::staticClass()) return 4;
    if (c == &sa::BuildSpeciesAbility::staticClass()) return 5;
    if (c == &sa::MoveSpeciesAbility::staticClass()) return 6;
    if (c == &sa::coreability::PassSpeciesAbility::staticClass()) return 7;
    return 0;
}

// Compares the exact class, so a subclass of the ability does not count as available.
bool ActionBarControllerNode::hasAvailable(const model::player::PlayerModel& player,
                                           const runtime::ClassInfo& abilityClass) const {
    const auto& actions = *player.availableActions();
    for (int32_t i = 0; i < actions.size(); ++i) {
        if (&actions.at(i)->getClass() == &abilityClass) return true;
    }
    return false;
}

// The slider is held apart from the row of displays, so it has to be taken off separately;
// otherwise a pass or end turn slider would stay beside an info line.
void ActionBarControllerNode::clearBar() {
    _actionBar->setSliderDisplay(nullptr);
    _actionBar->removeAllDisplays(true);
}

// Draws one display for each kind of action, enabled or greyed. Each can... method starts with
// hasAvailable, so an action known to the species but not available now is still drawn, only
// disabled. A null color takes the current player.
void ActionBarControllerNode::updatePlayerActions(const ColorPtr& playerColor) {
    checkBound();
    auto model = activeGameModel();
    auto player = playerOrCurrent(playerColor);
    _sortedActions.fill(nullptr);
    auto add = [this](const orvik::collection::TypedList<sa::SpeciesAbility>& list) {
        for (int32_t i = 0; i < list.size(); ++i) {
            const auto& ability = list.at(i);
            auto& slot = _sortedActions[static_cast<size_t>(actionPriority(*ability))];
            // The first ability in a slot stays. As the available actions are added before the
            // species' own, an available move with factor 3 is drawn with 3 even if the species
            // lists a move with factor 2.
            if (!slot) slot = ability;
        }
    };
    add(*player->availableActions());
    add(*player->species()->speciesAbilities());
    clearBar();
    // Worked out once and tested first in each setEnabled below, so with no influence left the
    // scans over sectors and rules are skipped.
    const bool anyAction = canTakeAnyAction(*player);
    // After passing, move, build and upgrade are drawn with factor 1 whatever the ability says: a
    // moveFactor of 3 shows as 3 before the pass and 1 after it. Explore, influence and research
    // keep their own numbers.
    const bool passed = model->passOrder()->contains(runtime::Value(player->color()));
    for (const auto& ability : _sortedActions) {
        if (!ability) continue;
        const auto* action = dynamic_cast<const sa::ActionSpeciesAbility*>(ability.get());
        if (!action) continue;
        const auto* c = &ability->getClass();
        if (c == &sa::coreability::ColonizeSpeciesAbility::staticClass() ||
            c == &sa::coreability::DiplomacySpeciesAbility::staticClass() ||
            c == &sa::coreability::TradeSpeciesAbility::staticClass()) {
            // These three have no display in the bar. They must be skipped here, since they would
            // otherwise reach the throw at the end of the chain.
            continue;
        }
        ::tavimore::display::game::ui::actions::ActionDisplayPtr item;
        if (c == &sa::coreability::PassSpeciesAbility::staticClass()) {
            // Pass is a slider and not a display in the row, hence the continue past
            // addActionDisplay. An available upgrade action selects the pass slider; without one
            // the slider reads as end turn.
            _actionBar->setSliderDisplay(hasAvailable(*player, sa::UpgradeSpeciesAbility::staticClass())
                                             ? _actionBar->createPassSliderDisplay()
                                             : _actionBar->createEndTurnSliderDisplay());
            continue;
        } else if (auto* explore = dynamic_cast<const sa::ExploreSpeciesAbility*>(action)) {
            item = _actionBar->createExploreActionDisplay(explore->hexesToChoose());
            item->setEnabled(anyAction && canExplore(*player));
        } else if (auto* influence = dynamic_cast<const sa::InfluenceSpeciesAbility*>(action)) {
            item = _actionBar->createInfluenceActionDisplay(influence->influenceFactor());
            item->setEnabled(anyAction && canInfluence(*player));
        } else if (auto* move = dynamic_cast<const sa::MoveSpeciesAbility*>(action)) {
            item = _actionBar->createMoveActionDisplay(passed ? 1 : move->moveFactor());
            item->setEnabled(anyAction && canMove(*player));
        } else if (auto* build = dynamic_cast<const sa::BuildSpeciesAbility*>(action)) {
            item = _actionBar->createBuildActionDisplay(passed ? 1 : build->buildFactor());
            item->setEnabled(anyAction && canBuild(*player));
        } else if (auto* research = dynamic_cast<const sa::ResearchSpeciesAbility*>(action)) {
            item = _actionBar->createResearchActionDisplay(research->researchFactor());
            item->setEnabled(anyAction && canResearch(*player));
        } else if (auto* upgrade = dynamic_cast<const sa::UpgradeSpeciesAbility*>(action)) {
            item = _actionBar->createUpgradeActionDisplay(passed ? 1 : upgrade->upgradeFactor());
            item->setEnabled(anyAction && canUpgrade(*player));
        } else {
            throw runtime::error::Error("unhandled action: " + ability->toString());
        }
        _actionBar->addActionDisplay(item);
    }
    // Empties the slots so that the node does not keep the abilities alive between updates.
    _sortedActions.fill(nullptr);
}

// Covers actions in general: with the index at 12 and the maximum at 12 nothing can be taken,
// while at 11 one step is left.
bool ActionBarControllerNode::canTakeAnyAction(const model::player::PlayerModel& player) const {
    const auto& track = *player.influenceTrack();
    return track.influenceIndex() != track.influenceMaxIndex();
}

// One open way out is enough, so the search stops at the first wormhole the rules accept.
bool ActionBarControllerNode::canExplore(const model::player::PlayerModel& player) const {
    if (!hasAvailable(player, sa::ExploreSpeciesAbility::staticClass())) return false;
    auto model = activeGameModel();
    const auto& board = *model->boardModel();
    const auto& sectors = *board.sectors();
    for (int32_t s = 0; s < sectors.size(); ++s) {
        const auto& sector = sectors.at(s);
        auto hex = board.hexModelForSectorNumber(sector->sectorNumber());
        // A sector without a hex on the board has no place to explore from.
        if (!hex) continue;
        const auto& wormholes = *sector->wormholes();
        for (int32_t w = 0; w < wormholes.size(); ++w) {
            // Wormholes are stored relative to the sector, so each is turned by the sector's own
            // direction before the rules see it as a direction on the board.
            const auto& direction = wormholes.at(w)->rotate(*sector->direction());
            if (_rules->canExploreFromHexModel(hex, direction, player.color(), model)) return true;
        }
    }
    return false;
}

// Influence can be added or taken back, so either a hex to influence or a sector already owned
// will do. The hexes are asked for first, and the sectors are walked only when there are none.
bool ActionBarControllerNode::canInfluence(const model::player::PlayerModel& player) const {
    if (!hasAvailable(player, sa::InfluenceSpeciesAbility::staticClass())) return false;
    const auto& track = *player.influenceTrack();
    // Needs room for one more step: index 4 with maximum 5 goes on (5 is not above 5), index 5
    // stops (6 is).
    if (track.influenceIndex() + 1 > track.influenceMaxIndex()) return false;
    auto model = activeGameModel();
    auto hexes = _rules->hexesToInfluenceByPlayerColor(player.color(), model);
    if (hexes && hexes->size() > 0) return true;
    const auto& sectors = *model->boardModel()->sectors();
    for (int32_t s = 0; s < sectors.size(); ++s) {
        if (sectors.at(s)->ownerColor() == player.color()) return true;
    }
    return false;
}

// Tries each ship type on each sector that has a hex and stops at the first the rules let move. No
// ship is looked up here; whether one stands there is left to the rules.
bool ActionBarControllerNode::canMove(const model::player::PlayerModel& player) const {
    if (!hasAvailable(player, sa::MoveSpeciesAbility::staticClass())) return false;
    auto model = activeGameModel();
    const auto& board = *model->boardModel();
    const auto& sectors = *board.sectors();
    for (int32_t s = 0; s < sectors.size(); ++s) {
        auto hex = board.hexModelForSectorNumber(sectors.at(s)->sectorNumber());
        if (!hex) continue;
        for (const auto& shipType : model::ship::ShipType::all()) {
            if (_rules->canMoveShipTypeFrom(shipType, hex->idx(), player.color(), model)) return true;
        }
    }
    return false;
}

bool ActionBarControllerNode::canBuild(const model::player::PlayerModel& player) const {
    if (!hasAvailable(player, sa::BuildSpeciesAbility::staticClass())) return false;
    auto model = activeGameModel();
    // Ships are tried first because that question needs no hex: a single ship that can be built
    // settles the answer before the walk over sectors and structures.
    for (const auto& shipType : model::ship::ShipType::all()) {
        if (_rules->canBuildShips(shipType, 1, player.color(), model)) return true;
    }
    const auto& board = *model->boardModel();
    const auto& sectors = *board.sectors();
    for (int32_t s = 0; s < sectors.size(); ++s) {
        auto hex = board.hexModelForSectorNumber(sectors.at(s)->sectorNumber());
        if (!hex) continue;
        for (const auto& structure : model::structure::SpaceStructureType::all()) {
            if (_rules->canBuildSpaceStructure(structure, hex->idx(), player.color(), model)) return true;
        }
    }
    return false;
}

// True as soon as the rules accept one technology on the research track; entries that are not a
// Technology are passed over.
bool ActionBarControllerNode::canResearch(const model::player::PlayerModel& player) const {
    if (!hasAvailable(player, sa::ResearchSpeciesAbility::staticClass())) return false;
    auto model = activeGameModel();
    for (auto it = model->researchTrack()->technologies()->iterator(); it->hasNext();) {
        auto technology = it->next().as<model::research::technology::Technology>();
        if (technology && _rules->canResearchTechnology(technology, false, player.color(), model)) return true;
    }
    return false;
}

// Availability alone decides here; the rules are not asked, unlike for the other actions.
bool ActionBarControllerNode::canUpgrade(const model::player::PlayerModel& player) const {
    return hasAvailable(player, sa::UpgradeSpeciesAbility::staticClass());
}

namespace {
// Null for no color, an unknown player or a player without species. The info displays are handed
// that null in place of a species.
std::shared_ptr<model::Species> speciesOf(const model::GameModelNode& model,
                                          const std::shared_ptr<model::PlayerColor>& color) {
    if (!color) return nullptr;
    auto player = model.playerModelForColor(color);
    if (!player || !player->species()) return nullptr;
    return model::Species::getSpeciesByFullName(player->species()->name());
}
}  // namespace

void ActionBarControllerNode::updateBasicInfoAction(const std::string& textID,
                                                    const std::vector<runtime::Value>& textParams,
                                                    const ColorPtr& playerColor, const ColorPtr& otherPlayerColor) {
    checkBound();
    auto model = activeGameModel();
    auto texts = _localeService.lock();
    // Without the locale service the line is still drawn, with an empty text.
    const std::string text = texts ? texts->getString("action_bar_ui", textID, textParams) : std::string();
    auto species = speciesOf(*model, playerColor);
    auto otherSpecies = speciesOf(*model, otherPlayerColor);
    clearBar();
    _actionBar->addActionDisplay(_actionBar->createBasicInfoDisplay(text, species, otherSpecies));
}

// Replaces the bar's content with one line describing the action under way. The line is made
// before clearBar, so an unknown id or a missing ability throws while the old content is still in
// place.
void ActionBarControllerNode::updateMainInfoAction(const std::string& id, const ColorPtr& playerColor,
                                                   bool showSpeciesSymbol) {
    checkBound();
    auto model = activeGameModel();
    auto player = playerOrCurrent(playerColor);
    auto species = showSpeciesSymbol ? speciesOf(*model, player->color()) : nullptr;
    auto ability = [&](const runtime::ClassInfo& c) -> std::shared_ptr<sa::SpeciesAbility> {
        const auto& actions = *player->availableActions();
        for (int32_t i = 0; i < actions.size(); ++i) {
            // Subclasses count here, unlike in hasAvailable, and the first match wins. The static
            // casts below rely on this test having settled the type.
            if (actions.at(i)->getClass().isSubclassOf(c)) return actions.at(i);
        }
        throw runtime::error::IllegalOperationError("the player has no " + c.name() + " to describe");
    };
    ::tavimore::display::game::ui::actions::ActionDisplayPtr line;
    if (id == "buildInfo") {
        auto a = std::static_pointer_cast<sa::BuildSpeciesAbility>(ability(sa::BuildSpeciesAbility::staticClass()));
        line = _actionBar->createBuildInfoDisplay(_actionBar->createBuildInfoText(), a->buildFactor(), species);
    } else if (id == "exploreInfo") {
        auto a = std::static_pointer_cast<sa::ExploreSpeciesAbility>(ability(sa::ExploreSpeciesAbility::staticClass()));
        line = _actionBar->createExploreInfoDisplay(_actionBar->createExploreInfoText(), a->hexesToChoose(), species);
    } else if (id == "influenceInfo" || id == "influenceInfoRemove" || id == "influenceInfoAdd") {
        auto a = std::static_pointer_cast<sa::InfluenceSpeciesAbility>(
            ability(sa::InfluenceSpeciesAbility::staticClass()));
        const int32_t factor = a->influenceFactor();
        // The three influence ids differ in their text only; the id itself is passed on with it to
        // the same display.
        const std::string text = id == "influenceInfo"         ? _actionBar->createInfluenceInfoText(factor, 2)
                                 : id == "influenceInfoRemove" ? _actionBar->createInfluenceRemoveInfoText(factor)
                                                               : _actionBar->createInfluenceAddInfoText(factor, 2);
        line = _actionBar->createInfluenceInfoDisplay(id, text, factor, species);
    } else if (id == "moveInfo") {
        auto a = std::static_pointer_cast<sa::MoveSpeciesAbility>(ability(sa::MoveSpeciesAbility::staticClass()));
        line = _actionBar->createMoveInfoDisplay(_actionBar->createMoveInfoText(), a->moveFactor(), species);
    } else if (id == "researchInfo") {
        auto a = std::static_pointer_cast<sa::ResearchSpeciesAbility>(
            ability(sa::ResearchSpeciesAbility::staticClass()));
        line = _actionBar->createResearchInfoDisplay(_actionBar->createResearchInfoText(a->researchFactor()),
                                                     a->researchFactor(), species);
    } else if (id == "upgradeInfo") {
        auto a = std::static_pointer_cast<sa::UpgradeSpeciesAbility>(ability(sa::UpgradeSpeciesAbility::staticClass()));
        line = _actionBar->createUpgradeInfoDisplay(_actionBar->createUpgradeInfoText(a->upgradeFactor()),
                                                    a->upgradeFactor(), species);
    } else {
        throw runtime::error::ArgumentError("invalid action id: " + id);
    }
    clearBar();
    _actionBar->addActionDisplay(line);
}

// Adds behind what the bar already holds, in the order accept, cancel, back. Call it after an
// update method, as those clear the bar and would take the controls with them.
void ActionBarControllerNode::appendControls(bool accept, bool cancel, bool back) {
    checkBound();
    if (accept) _actionBar->addActionDisplay(_actionBar->createAcceptActionDisplay());
    if (cancel) _actionBar->addActionDisplay(_actionBar->createCancelActionDisplay());
    if (back) _actionBar->addActionDisplay(_actionBar->createBackActionDisplay());
}

// Finds the controls by name, so displays with other names keep their state and a control that was
// not appended is ignored. With (false, true, true) accept is greyed while cancel and back can be
// used.
void ActionBarControllerNode::setControlsEnabled(bool accept, bool cancel, bool back) {
    checkBound();
    for (int32_t i = 0; i < _actionBar->actionDisplayCount(); ++i) {
        const auto& item = _actionBar->getActionDisplayAt(i);
        const std::string& name = item->name();
        if (name == "accept") item->setEnabled(accept);
        else if (name == "cancel") item->setEnabled(cancel);
        else if (name == "back") item->setEnabled(back);
    }
    _actionBar->invalidateContents();
}

// Hides the bar, runs func, then shows the bar again if asked, and ends with CALL_WHILE_HIDDEN.
// Func may run after this method has returned, so what it captures must live that long. One call
// can wait at a time: the function, the show flag and the animation flag are single fields.
void ActionBarControllerNode::callWhileHidden(bool animated, std::function<void()> func, bool showAfterwards) {
    checkBound();
    _hiddenCall = std::move(func);
    _showAfterwards = showAfterwards;
    _callAnimated = animated;
    // Added before the hide starts, so a hide that ends within the call below is still heard.
    addEventListener(event::ActionBarControllerEvent::HIDE, quandrel::event::Listener::of(this, &ActionBarControllerNode::onCallHidden));
    hideActionBar(animated);
}

void ActionBarControllerNode::onCallHidden() {
    // Each step hears its event once; left in place, the listener would also answer later hides
    // that have nothing to do with this call.
    removeEventListener(event::ActionBarControllerEvent::HIDE,
                        quandrel::event::Listener::of(this, &ActionBarControllerNode::onCallHidden));
    // Moved to a local and the field cleared before the call, so func may itself ask for
    // callWhileHidden without its new function being wiped afterwards.
    auto func = std::move(_hiddenCall);
    _hiddenCall = nullptr;
    if (func) func();
    // Func can lead to an unbind, for instance by leaving the screen. The bar and its handler are
    // gone then, and showActionBar would throw.
    if (!_bound) return;
    // With the bar staying hidden there is no SHOW to wait for, so the end is reported at once.
    if (!_showAfterwards) {
        dispatchCallWhileHidden();
        return;
    }
    addEventListener(event::ActionBarControllerEvent::SHOW,
                     quandrel::event::Listener::of(this, &ActionBarControllerNode::onCallShown));
    showActionBar(_callAnimated);
}

void ActionBarControllerNode::onCallShown() {
    removeEventListener(event::ActionBarControllerEvent::SHOW,
                        quandrel::event::Listener::of(this, &ActionBarControllerNode::onCallShown));
    dispatchCallWhileHidden();
}

void ActionBarControllerNode::dispatchCallWhileHidden() {
    // The stored event is reused to save making one each time. A listener that sets off another
    // round while it is still being dispatched gets a fresh one, as resetting the stored event
    // would change it under the outer dispatch.
    if (_callWhileHiddenEvent.isDispatching()) {
        event::ActionBarControllerEvent fresh(event::ActionBarControllerEvent::CALL_WHILE_HIDDEN);
        dispatchEvent(fresh);
        return;
    }
    _callWhileHiddenEvent.reset();
    dispatchEvent(_callWhileHiddenEvent);
}

// Turns a notice of the bar into this node's own event, carrying the action id. Notices of another
// type are dropped before the click sounds.
void ActionBarControllerNode::onBarTriggered(engine::notice::Notice& notice) {
    const auto* triggered = dynamic_cast<const ::tavimore::display::game::ui::actions::ActionTriggeredNotice*>(&notice);
    if (!triggered) return;
    if (_audioManager) _audioManager->playEffect("click");
    // Same care as in dispatchCallWhileHidden: a trigger raised from within a listener must not
    // overwrite the action id that the remaining listeners have yet to read.
    if (_actionTriggeredEvent.isDispatching()) {
        event::ActionBarControllerActionEvent fresh;
        fresh.resetEvent(triggered->actionId());
        dispatchEvent(fresh);
        return;
    }
    dispatchEvent(_actionTriggeredEvent.resetEvent(triggered->actionId()));
}

}  // namespace tavimore::display::navigation::screens::game::controllers
