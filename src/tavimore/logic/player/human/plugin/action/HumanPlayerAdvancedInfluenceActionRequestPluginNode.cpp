#include "tavimore/logic/player/human/plugin/action/HumanPlayerAdvancedInfluenceActionRequestPluginNode.h"

#include <cstdlib>
#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerCleanupEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/player/human/plugin/SectorPreview.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::action {

using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::event::BoardControllerHexEvent;
using display::navigation::screens::game::controllers::event::PopupControllerCleanupEvent;
using model::ResourceType;
using model::speciesability::InfluenceSpeciesAbility;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(HumanPlayerAdvancedInfluenceActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerAdvancedInfluenceActionRequestPluginNode",
                   HumanPlayerBaseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerAdvancedInfluenceActionRequestPluginNode>());
                   }))

namespace {

const char* const REMOVE_INFO = "influenceInfoRemove";
const char* const ADD_INFO = "influenceInfoAdd";
const char* const CLEAN_UP_POPULATION_TEXT = "CLEAN_UP_POPULATION_TEXT";

void addOnce(std::vector<int32_t>& idxes, int32_t idx) {
    if (!SectorPreview::contains(idxes, idx)) idxes.push_back(idx);
}

}  // namespace

HumanPlayerAdvancedInfluenceActionRequestPluginNode::HumanPlayerAdvancedInfluenceActionRequestPluginNode(
    std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)) {}

HumanPlayerAdvancedInfluenceActionRequestPluginNode::~HumanPlayerAdvancedInfluenceActionRequestPluginNode() = default;

bool HumanPlayerAdvancedInfluenceActionRequestPluginNode::canHandleAction(
    const model::speciesability::SpeciesAbility& action) const {
    return InfluenceSpeciesAbility::staticClass().isInstance(action);
}

bool HumanPlayerAdvancedInfluenceActionRequestPluginNode::canHandleGamePhase(
    const model::GamePhaseType& gamePhase) const {
    return &gamePhase == model::GamePhaseType::Action().get();
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::activate() {
    HumanPlayerBaseActionRequestPluginNode::activate();
    _toRemoveCount = influenceFactor();
    _toAddCount = _toRemoveCount;
    HumanPlayerNode& seat = requireHumanPlayer();
    seat.cloneGameModel();
    // The action's own disc, which the rules take when the action is applied.
    auto& influence = RulesSupport::present(clonePlayer()->influenceTrack());
    influence.setInfluenceIndex(influence.influenceIndex() + 1);
    _hexIdxesToRemove = SectorPreview::ownedHexIdxes(*clone(), color());
    if (auto board = boardControllerNode()) {
        board->addEventListener(BoardControllerHexEvent::SELECTED,
                                Listener::of(this, &HumanPlayerAdvancedInfluenceActionRequestPluginNode::onBoardHex));
    }
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(
            PopupControllerCleanupEvent::CHANGED,
            Listener::of(this, &HumanPlayerAdvancedInfluenceActionRequestPluginNode::onPopupCleanup));
    }
    requirePopups().setUserInfoEnabled(false);
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::deactivate() {
    HumanPlayerBaseActionRequestPluginNode::deactivate();
    _removingInfluence = true;
    _toRemoveCount = -1;
    _toAddCount = -1;
    _popupVisible = false;
    _cleanupPopupDone = true;
    _selectedIdx = NO_HEX;
    _hexIdxesToRemove.clear();
    _removedHexData.clear();
    _hexIdxesToAdd.clear();
    _addedHexIdxes.clear();
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    if (auto board = boardControllerNode()) {
        board->removeEventListener(
            BoardControllerHexEvent::SELECTED,
            Listener::identity(this, &HumanPlayerAdvancedInfluenceActionRequestPluginNode::onBoardHex));
    }
    if (auto popups = popupControllerNode()) {
        popups->removeEventListener(
            PopupControllerCleanupEvent::CHANGED,
            Listener::identity(this, &HumanPlayerAdvancedInfluenceActionRequestPluginNode::onPopupCleanup));
    }
    if (auto popups = popupController()) popups->setUserInfoEnabled(true);
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::influenceSector(
    int32_t hexIndex, const std::shared_ptr<model::PlayerColor>& playerColor,
    const std::shared_ptr<model::GameModelNode>& gameModel) {
    SectorPreview::influenceSector(hexIndex, playerColor, gameModel);
}

// ---- set-up and drawing ----

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::setupDisplays() {
    if (auto board = boardController()) board->focusOnHexes(_hexIdxesToRemove, true, false);
    // The bar is hidden already: it is filled in place.
    requireUI().updateResourcesAndInfluence();
    fillRemovalBar();
    drawRemovalBoard();
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseActionRequestPluginNode::cleanUpDisplays();
    if (auto board = boardController()) {
        board->hideOverlay(true);
        board->updateHexInfluenceChangeFrames();
    }
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::drawRemovalStep() {
    requireUI().updateResourcesAndInfluence();
    requireActionBar().callWhileHidden(true, [this] { fillRemovalBar(); });
    drawRemovalBoard();
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::drawPlacingStep() {
    requireUI().updateResourcesAndInfluence();
    requireActionBar().callWhileHidden(true, [this] { fillPlacingBar(); });
    drawPlacingBoard();
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::fillRemovalBar() {
    IActionBarController& bar = requireActionBar();
    bar.updateMainInfoAction(REMOVE_INFO);
    bar.appendControls(true, true, false);
    bar.setControlsEnabled(true, true, false);
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::fillPlacingBar() {
    IActionBarController& bar = requireActionBar();
    bar.updateMainInfoAction(ADD_INFO);
    bar.appendControls(true, true, true);
    bar.setControlsEnabled(true, true, true);
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::drawRemovalBoard() {
    auto board = boardController();
    if (!board) return;
    for (int32_t idx : _hexIdxesToRemove) board->updateHex(idx, nullptr, false);
    board->updateHexOverlay(_hexIdxesToRemove);
    board->showOverlay(true);
    board->updateHexInfluenceChangeFrames(_hexIdxesToRemove);
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::drawPlacingBoard() {
    auto board = boardController();
    if (!board) return;
    const auto shown = shownIdxes();
    for (int32_t idx : shown) board->updateHex(idx, nullptr, false);
    board->updateHexOverlay(shown);
    board->showOverlay(true);
    board->updateHexInfluenceChangeFrames(_hexIdxesToAdd);
}

std::vector<int32_t> HumanPlayerAdvancedInfluenceActionRequestPluginNode::shownIdxes() const {
    std::vector<int32_t> shown = _hexIdxesToRemove;
    for (int32_t idx : _hexIdxesToAdd) addOnce(shown, idx);
    return shown;
}

// ---- taps ----

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::onHexSelected(int32_t hexIdx) {
    if (_popupVisible || !uiGameModel()) return;
    if (_removingInfluence) {
        tapWhileRemoving(hexIdx);
    } else {
        tapWhilePlacing(hexIdx);
    }
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::tapWhileRemoving(int32_t hexIdx) {
    if (!SectorPreview::contains(_hexIdxesToRemove, hexIdx)) return;
    auto player = clonePlayer();
    if (RemovedInfluenceData* record = findRemoved(hexIdx)) {
        ++_toRemoveCount;
        influenceSector(hexIdx, color(), clone());
        SectorPreview::restoreOccupiedPlaces(hexIdx, *requireGameModel(), *clone(), *player, *record);
        for (auto it = _removedHexData.begin(); it != _removedHexData.end(); ++it) {
            if (it->idx != hexIdx) continue;
            _removedHexData.erase(it);
            break;
        }
        drawRemovalStep();
        return;
    }
    if (_toRemoveCount <= 0) return;
    --_toRemoveCount;
    const auto before = SectorPreview::incomeIndices(*player);
    int32_t populationPlaces = 0;
    int32_t orbitals = 0;
    requireGameRules().removeInfluenceSector(hexIdx, populationPlaces, orbitals, color(), clone());
    const auto after = SectorPreview::incomeIndices(*player);
    RemovedInfluenceData data(hexIdx);
    for (size_t i = 0; i < before.size(); ++i) data.initiallyRemoved[i] = before[i] - after[i];
    data.populationPlaces = populationPlaces;
    data.orbitals = orbitals;
    _removedHexData.push_back(data);
    if (populationPlaces != 0 || orbitals != 0) {
        _selectedIdx = hexIdx;
        showCleanupPopup(populationPlaces, orbitals);
    } else {
        drawRemovalStep();
    }
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::tapWhilePlacing(int32_t hexIdx) {
    if (!SectorPreview::contains(_hexIdxesToAdd, hexIdx)) return;
    const auto& board = RulesSupport::present(clone()->boardModel());
    auto& sector = RulesSupport::present(RulesSupport::present(board.hexModelForIndex(hexIdx)).sector());
    const bool takenAway = findRemoved(hexIdx) != nullptr;
    if (!sector.ownerColor()) {
        // The first taken-away hex influenced again costs a second placement.
        const int32_t cost = takenAway && !anyRemovedInfluencedAgain() ? 2 : 1;
        if (_toAddCount < cost) return;
        _toAddCount -= cost;
        influenceSector(hexIdx, color(), clone());
        _addedHexIdxes.push_back(hexIdx);
    } else {
        if (!SectorPreview::contains(_addedHexIdxes, hexIdx)) return;
        ++_toAddCount;
        removeDisc(hexIdx);
        for (auto it = _addedHexIdxes.begin(); it != _addedHexIdxes.end(); ++it) {
            if (*it != hexIdx) continue;
            _addedHexIdxes.erase(it);
            break;
        }
        if (takenAway && !anyRemovedInfluencedAgain()) ++_toAddCount;
        dropUnconnectedPlacements();
    }
    recomputePlaceable();
    drawPlacingStep();
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::dropUnconnectedPlacements() {
    auto model = clone();
    for (auto i = static_cast<int32_t>(_addedHexIdxes.size()) - 1; i >= 0; --i) {
        const int32_t idx = _addedHexIdxes[static_cast<size_t>(i)];
        if (SectorPreview::nextToOrIn(*model, idx, _hexIdxesToRemove)) continue;
        removeDisc(idx);
        _addedHexIdxes.erase(_addedHexIdxes.begin() + i);
        ++_toAddCount;
    }
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::recomputePlaceable() {
    _hexIdxesToAdd.clear();
    GameRulesNode& rules = requireGameRules();
    for (const auto& model : {requireGameModel(), clone()}) {
        auto hexes = rules.hexesToInfluenceByPlayerColor(color(), model);
        for (int32_t i = 0; hexes && i < hexes->size(); ++i) addOnce(_hexIdxesToAdd, hexes->at(i)->idx());
    }
    for (int32_t idx : SectorPreview::ownedHexIdxes(*clone(), color())) {
        if (!SectorPreview::contains(_hexIdxesToRemove, idx)) addOnce(_hexIdxesToAdd, idx);
    }
    for (const auto& record : _removedHexData) addOnce(_hexIdxesToAdd, record.idx);
}

// ---- the clean-up popup ----

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::showCleanupPopup(int32_t populationPlaces, int32_t orbitals) {
    _popupVisible = true;
    _cleanupPopupDone = false;
    requireActionBar().callWhileHidden(true, [this, populationPlaces, orbitals] {
        IActionBarController& bar = requireActionBar();
        bar.updateBasicInfoAction(CLEAN_UP_POPULATION_TEXT);
        bar.appendControls(true, false, false);
        bar.setControlsEnabled(false, false, false);
        requirePopups().showPopulationCleanupPopup(true, populationPlaces, orbitals);
    });
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::onCleanupChanged(
    const std::shared_ptr<ResourceType>& resourceType, int32_t amount, bool done) {
    RemovedInfluenceData* record = _popupVisible ? findRemoved(_selectedIdx) : nullptr;
    if (!record) return;
    record->removed[static_cast<size_t>(RulesSupport::present(resourceType).index())] = std::abs(amount);
    _cleanupPopupDone = done;
    requireUI().updateResourcesAndInfluence();
    requireActionBar().setControlsEnabled(done, false, false);
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::acceptCleanup() {
    // Accept is enabled only once the popup has placed every cube.
    RemovedInfluenceData* record = findRemoved(_selectedIdx);
    if (!_cleanupPopupDone || !record) return;
    auto player = clonePlayer();
    for (size_t i = 0; i < record->removed.size(); ++i) {
        SectorPreview::changeIncome(*player, static_cast<int32_t>(i), -record->removed[i]);
    }
    requireUI().updateResourcesAndInfluence();
    _popupVisible = false;
    _selectedIdx = NO_HEX;
    requireActionBar().callWhileHidden(true, [this] {
        requireUI().updateResourcesAndInfluence();
        fillRemovalBar();
        drawRemovalBoard();
        requirePopups().hidePopulationCleanupPopup(true);
    });
}

// ---- the bar ----

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::onAccept() {
    if (requireHumanPlayer().readyToSend()) return;
    if (_popupVisible) {
        acceptCleanup();
    } else if (_removingInfluence) {
        _removingInfluence = false;
        recomputePlaceable();
        drawPlacingStep();
    } else {
        requireHumanPlayer().setRequestColonizationAfterAction(true);
        queueAnswers();
        finishProcessing();
    }
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::queueAnswers() {
    HumanPlayerNode& seat = requireHumanPlayer();
    auto influence = std::make_shared<request::action::InfluenceRequest>();
    int32_t total = 0;
    int32_t populationPlaces = 0;
    int32_t orbitals = 0;
    for (const auto& record : _removedHexData) {
        influence->removeInfluenceFromHexIndex(record.idx);
        total += record.removedTotal();
        populationPlaces += record.populationPlaces;
        orbitals += record.orbitals;
    }
    for (int32_t idx : _addedHexIdxes) influence->addInfluenceToHexIndex(idx);
    seat.addRequest(chooseActionRequest());
    if (total == 0) {
        seat.addRequest(influence, true);
        return;
    }
    seat.addRequest(influence);
    // Only the cubes placed in the popup: the rules return the others by
    // themselves. The counts are the ones the clean-up state asks with, so
    // that the logged answer passes the check when the game is replayed.
    auto cleanup = std::make_shared<request::cleanup::CleanupPopulationRequest>(populationPlaces, orbitals);
    for (const auto& record : _removedHexData) {
        for (const auto& type : ResourceType::all()) {
            for (int32_t cube = record.removed[static_cast<size_t>(type->index())]; cube > 0; --cube) {
                cleanup->addPopulationTarget(type);
            }
        }
    }
    seat.addRequest(cleanup, true);
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::onCancel() {
    // While the popup is open accept is the only control.
    if (_popupVisible || requireHumanPlayer().readyToSend()) return;
    const auto shown = shownIdxes();
    HumanPlayerBaseActionRequestPluginNode::onCancel();
    requireHumanPlayer().removeClonedGameModel();
    if (auto board = boardController()) {
        for (int32_t idx : shown) board->updateHex(idx, nullptr, false);
        board->hideOverlay(true);
        board->updateHexInfluenceChangeFrames();
    }
    requireUI().updateResourcesAndInfluence();
    finishProcessing();
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::onBack() {
    if (_removingInfluence || _popupVisible || requireHumanPlayer().readyToSend()) return;
    _removingInfluence = true;
    _toAddCount = influenceFactor();
    auto board = boardController();
    for (int32_t idx : _addedHexIdxes) {
        removeDisc(idx);
        if (board) board->updateHex(idx, nullptr, false);
    }
    _hexIdxesToAdd.clear();
    _addedHexIdxes.clear();
    if (board) {
        board->hideOverlay(true);
        board->updateHexInfluenceChangeFrames();
    }
    drawRemovalStep();
}

// ---- helpers ----

int32_t HumanPlayerAdvancedInfluenceActionRequestPluginNode::influenceFactor() const {
    auto player = RulesSupport::present(requireHumanPlayer().playerModel()).selfAs<model::player::PlayerModel>();
    if (const auto& species = player->species()) {
        const auto& abilities = RulesSupport::present(species->speciesAbilities());
        for (int32_t i = 0; i < abilities.size(); ++i) {
            if (auto influence = std::dynamic_pointer_cast<InfluenceSpeciesAbility>(abilities.at(i))) {
                return influence->influenceFactor();
            }
        }
    }
    // A profile without its own ability: the chosen action says the factor.
    auto choice = chooseActionRequest();
    const auto& actions = RulesSupport::present(player->availableActions());
    const int32_t index = choice ? choice->choseActionIndex() : -1;
    if (index >= 0 && index < actions.size()) {
        if (auto influence = std::dynamic_pointer_cast<InfluenceSpeciesAbility>(actions.at(index))) {
            return influence->influenceFactor();
        }
    }
    return 0;
}

std::shared_ptr<model::GameModelNode> HumanPlayerAdvancedInfluenceActionRequestPluginNode::clone() const {
    auto model = requireHumanPlayer().uiGameModel();
    RulesSupport::present(model);
    return model;
}

std::shared_ptr<model::player::PlayerModel> HumanPlayerAdvancedInfluenceActionRequestPluginNode::clonePlayer() const {
    auto player = requireHumanPlayer().uiPlayerModel();
    RulesSupport::present(player);
    return player;
}

const std::shared_ptr<model::PlayerColor>& HumanPlayerAdvancedInfluenceActionRequestPluginNode::color() const {
    return RulesSupport::present(requireHumanPlayer().playerModel()).color();
}

RemovedInfluenceData* HumanPlayerAdvancedInfluenceActionRequestPluginNode::findRemoved(int32_t hexIdx) {
    for (auto& record : _removedHexData) {
        if (record.idx == hexIdx) return &record;
    }
    return nullptr;
}

bool HumanPlayerAdvancedInfluenceActionRequestPluginNode::anyRemovedInfluencedAgain() const {
    for (const auto& record : _removedHexData) {
        if (SectorPreview::contains(_addedHexIdxes, record.idx)) return true;
    }
    return false;
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::removeDisc(int32_t hexIdx) {
    int32_t populationPlaces = 0;
    int32_t orbitals = 0;
    requireGameRules().removeInfluenceSector(hexIdx, populationPlaces, orbitals, color(), clone());
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::onBoardHex(quandrel::event::Event& event) {
    onHexSelected(ControllerEventFields::selectedHexIdx(event));
}

void HumanPlayerAdvancedInfluenceActionRequestPluginNode::onPopupCleanup(quandrel::event::Event& event) {
    const auto change = ControllerEventFields::cleanup(event);
    onCleanupChanged(change.resourceType, change.amount, change.done);
}

}  // namespace tavimore::logic::player::human::plugin::action
