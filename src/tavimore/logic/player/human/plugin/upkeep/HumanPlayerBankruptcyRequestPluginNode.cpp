/*
 * Lets a bankrupt seat give up sectors on a cloned model until the rules ask for no more, then
 * writes the sectors and the returned cubes into the request. A tap in onHexSelected() gives up a
 * sector or takes it back, and a removal that leaves cubes or orbitals to resolve opens a cleanup
 * popup. While _popupVisible is set, taps are ignored and accept goes to acceptCleanup();
 * otherwise accept goes to acceptBankruptcy(). _bankruptcyData must match the clone, because it
 * serves both to undo a removal and to build the answer.
 */
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerBankruptcyRequestPluginNode.h"

#include <cstdlib>
#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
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
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::player::human::plugin::upkeep {

using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::event::BoardControllerHexEvent;
using display::navigation::screens::game::controllers::event::PopupControllerCleanupEvent;
using model::ResourceType;
using quandrel::event::Listener;
using request::upkeep::BankruptcyRequest;

ORVIK_DEFINE_CLASS(HumanPlayerBankruptcyRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.upkeep::HumanPlayerBankruptcyRequestPluginNode",
                   HumanPlayerPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<HumanPlayerBankruptcyRequestPluginNode>());
                   }))

namespace {

// updateActionBar() passes a number with the two MULTI templates, the influence still to remove or
// the sectors given up. The other texts are shown without arguments.
const char* const REMOVE_MULTI_TEMPLATE = "BANKRUPTCY_REMOVE_MULTI_TEMPLATE";
const char* const REMOVE_SINGLE_TEXT = "BANKRUPTCY_REMOVE_SINGLE_TEXT";
const char* const DONE_MULTI_TEMPLATE = "BANKRUPTCY_DONE_MULTI_TEMPLATE";
const char* const DONE_SINGLE_TEMPLATE = "BANKRUPTCY_DONE_SINGLE_TEMPLATE";
const char* const INVALID_COMBINATION_TEXT = "BANKRUPTCY_INVALID_COMBINATION_TEXT";
const char* const CLEAN_UP_POPULATION_TEXT = "CLEAN_UP_POPULATION_TEXT";

}  // namespace

HumanPlayerBankruptcyRequestPluginNode::HumanPlayerBankruptcyRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerBankruptcyRequestPluginNode::~HumanPlayerBankruptcyRequestPluginNode() = default;

bool HumanPlayerBankruptcyRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // A null request also fails the cast and is declined.
    return std::dynamic_pointer_cast<BankruptcyRequest>(request) != nullptr;
}

void HumanPlayerBankruptcyRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
    requireHumanPlayer().cloneGameModel();
    // The list is taken once from requireGameModel() and not from the clone, so a sector given up
    // in the preview stays highlighted and can be tapped again to take it back.
    createHighlightedIdxes();
    requirePopups().setUserInfoEnabled(false);
    if (auto board = boardControllerNode()) {
        board->addEventListener(BoardControllerHexEvent::SELECTED,
                                Listener::of(this, &HumanPlayerBankruptcyRequestPluginNode::onBoardHex));
    }
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(PopupControllerCleanupEvent::CHANGED,
                                 Listener::of(this, &HumanPlayerBankruptcyRequestPluginNode::onPopupCleanup));
    }
    if (auto bar = actionBarControllerNode()) {
        bar->addEventListener(IActionBarController::ACTION_TRIGGERED,
                              Listener::of(this, &HumanPlayerBankruptcyRequestPluginNode::onBarAction));
    }
}

void HumanPlayerBankruptcyRequestPluginNode::deactivate() {
    // The clone goes away with the activation, so whatever was not written into the request by
    // acceptBankruptcy() is dropped.
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    if (auto popups = popupController()) popups->setUserInfoEnabled(true);
    if (auto board = boardControllerNode()) {
        board->removeEventListener(BoardControllerHexEvent::SELECTED,
                                   Listener::identity(this, &HumanPlayerBankruptcyRequestPluginNode::onBoardHex));
    }
    if (auto popups = popupControllerNode()) {
        popups->removeEventListener(PopupControllerCleanupEvent::CHANGED,
                                    Listener::identity(this, &HumanPlayerBankruptcyRequestPluginNode::onPopupCleanup));
    }
    if (auto bar = actionBarControllerNode()) {
        bar->removeEventListener(IActionBarController::ACTION_TRIGGERED,
                                 Listener::identity(this, &HumanPlayerBankruptcyRequestPluginNode::onBarAction));
    }
    // The plugin node can be activated again, so the choice, the popup state and the display flag
    // all return to their starting values. A leftover _displaysSetUp would make the next
    // processRequest() throw.
    _highlightedIdxes.clear();
    _bankruptcyData.clear();
    _popupVisible = false;
    _selectedIdx = NO_HEX;
    _cleanupPopupDone = true;
    _displaysSetUp = false;
    _populationPlacesHolder = 0;
    _orbitalsHolder = 0;
    HumanPlayerPluginNode::deactivate();
}

runtime::Value HumanPlayerBankruptcyRequestPluginNode::processRequest() {
    // The displays may be set up once per activation; deactivate() clears the flag.
    if (_displaysSetUp) throw runtime::error::Error("displays already set up");
    return setupDisplays();
}

runtime::Value HumanPlayerBankruptcyRequestPluginNode::setupDisplays() {
    _displaysSetUp = true;
    requireActionBar().callWhileHidden(true, [this] {
        updateActionBar();
        if (auto board = boardController()) {
            board->updateHexInfluenceChangeFrames(_highlightedIdxes);
            board->updateHexOverlay(_highlightedIdxes);
            board->showOverlay(true);
        }
    });
    // The request stays paused until acceptBankruptcy() releases it.
    return pauseAnswer();
}

// Picks the text and the accept state from the count the rules return for the clone. If that count
// goes 2, 1, 0 over two taps, the bar shows the multi text with 2, then the single text, then the
// done text with 2 sectors, and only the last enables accept.
void HumanPlayerBankruptcyRequestPluginNode::updateActionBar() {
    IActionBarController& bar = requireActionBar();
    // With the popup open the text set by showCleanupPopup() stays, and only the accept button
    // follows the popup's progress.
    if (_popupVisible) {
        bar.setControlsEnabled(_cleanupPopupDone, false, false);
        return;
    }
    const int32_t toRemove = influencesToRemove();
    const auto givenUp = static_cast<int32_t>(_bankruptcyData.size());
    // A negative count marks a combination that cannot be accepted; the person has to change the
    // selection first.
    if (toRemove < 0) {
        bar.updateBasicInfoAction(INVALID_COMBINATION_TEXT);
    } else if (toRemove == 0) {
        if (givenUp > 1) {
            bar.updateBasicInfoAction(DONE_MULTI_TEMPLATE, {runtime::Value(givenUp)});
        } else {
            bar.updateBasicInfoAction(DONE_SINGLE_TEMPLATE);
        }
    } else if (toRemove == 1) {
        bar.updateBasicInfoAction(REMOVE_SINGLE_TEXT);
    } else {
        bar.updateBasicInfoAction(REMOVE_MULTI_TEMPLATE, {runtime::Value(toRemove)});
    }
    bar.appendControls(true, false, false);
    bar.setControlsEnabled(toRemove == 0, false, false);
}

// The result points into _bankruptcyData, so look it up again after a record was added or erased
// instead of keeping it.
BankruptcyData* HumanPlayerBankruptcyRequestPluginNode::findBankruptcyData(int32_t hexIdx) {
    for (auto& data : _bankruptcyData) {
        if (data.idx == hexIdx) return &data;
    }
    return nullptr;
}

void HumanPlayerBankruptcyRequestPluginNode::influenceSector(int32_t hexIndex,
                                                             const std::shared_ptr<model::PlayerColor>& color,
                                                             const std::shared_ptr<model::GameModelNode>& gameModel) {
    SectorPreview::influenceSector(hexIndex, color, gameModel);
}

void HumanPlayerBankruptcyRequestPluginNode::onHexSelected(int32_t hexIdx) {
    // Ignoring taps while the popup is open keeps the record behind _selectedIdx in place until
    // its cleanup is accepted.
    if (_popupVisible || !SectorPreview::contains(_highlightedIdxes, hexIdx)) return;
    HumanPlayerNode& seat = requireHumanPlayer();
    const auto& color = RulesSupport::present(seat.playerModel()).color();
    auto clone = RulesSupport::present(seat.uiGameModel()).selfAs<model::GameModelNode>();
    auto player = clonePlayer();
    if (BankruptcyData* record = findBankruptcyData(hexIdx)) {
        // Taking a sector back returns the influence first and then the population. The record
        // holds the cubes to undo, so it is erased only after restoreOccupiedPlaces() has read it.
        influenceSector(hexIdx, color, clone);
        SectorPreview::restoreOccupiedPlaces(hexIdx, *requireGameModel(), *clone, *player, *record);
        for (auto it = _bankruptcyData.begin(); it != _bankruptcyData.end(); ++it) {
            if (it->idx != hexIdx) continue;
            _bankruptcyData.erase(it);
            break;
        }
        updateActionBar();
    } else {
        // At exactly 0 no further sector can be given up, though one already given up can still be
        // taken back by the branch above. A negative count does not stop the removal.
        if (influencesToRemove() == 0) return;
        // The removal moves some cubes back to the tracks by itself, and comparing the income
        // indices around the call shows which: an index going from 5 to 3 is stored as 2 initially
        // removed cubes of that type. Both readings must come from the same clone player.
        const auto before = SectorPreview::incomeIndices(*player);
        requireGameRules().removeInfluenceSector(hexIdx, _populationPlacesHolder, _orbitalsHolder, color, clone);
        const auto after = SectorPreview::incomeIndices(*player);
        BankruptcyData data(hexIdx);
        for (size_t i = 0; i < before.size(); ++i) data.initiallyRemoved[i] = before[i] - after[i];
        _bankruptcyData.push_back(data);
        // Either count being nonzero means that the person still has to decide where cubes go. The
        // record is already stored at this point, since the popup's changes are written into it.
        if (_populationPlacesHolder != 0 || _orbitalsHolder != 0) {
            _selectedIdx = hexIdx;
            showCleanupPopup(_populationPlacesHolder, _orbitalsHolder);
        } else {
            updateActionBar();
        }
    }
    // Runs for both directions and also while the popup is opening, so the board and the HUD show
    // the removal before the cleanup is finished.
    if (auto board = boardController()) board->updateHex(hexIdx);
    requireUI().updateResourcesAndInfluence();
}

void HumanPlayerBankruptcyRequestPluginNode::onCleanupChanged(const std::shared_ptr<ResourceType>& resourceType,
                                                              int32_t amount, bool done) {
    // Without an open popup there is no sector to credit, so a late change is dropped.
    BankruptcyData* record = _popupVisible ? findBankruptcyData(_selectedIdx) : nullptr;
    if (!record) return;
    _cleanupPopupDone = done;
    // The amount replaces the stored one and is not added to it: changes of -1 and then -2 for one
    // resource leave 2. The clone's income stays as it is until acceptCleanup().
    record->removed[static_cast<size_t>(RulesSupport::present(resourceType).index())] = std::abs(amount);
    requireUI().updateResourcesAndInfluence();
    updateActionBar();
}

void HumanPlayerBankruptcyRequestPluginNode::onActionTriggered(const std::string& actionID) {
    // The check covers both kinds of accept, so once the seat is ready to send, the answer is not
    // filled again.
    if (actionID != "accept" || requireHumanPlayer().readyToSend()) return;
    if (_popupVisible) {
        acceptCleanup();
    } else {
        acceptBankruptcy();
    }
}

void HumanPlayerBankruptcyRequestPluginNode::createHighlightedIdxes() {
    _highlightedIdxes = SectorPreview::ownedHexIdxes(*requireGameModel(),
                                                     RulesSupport::present(requireHumanPlayer().playerModel()).color());
}

// Counted on the clone, so the result changes with each sector given up or taken back.
int32_t HumanPlayerBankruptcyRequestPluginNode::influencesToRemove() const {
    return requireGameRules().influencesToRemoveForBankruptcy(clonePlayer(), requireHumanPlayer().uiGameModel());
}

void HumanPlayerBankruptcyRequestPluginNode::showCleanupPopup(int32_t populationPlaces, int32_t orbitals) {
    // Both flags are set before the bar starts to hide, so taps and accepts arriving before the
    // popup appears already meet the popup state.
    _popupVisible = true;
    _cleanupPopupDone = false;
    requireActionBar().callWhileHidden(true, [this, populationPlaces, orbitals] {
        IActionBarController& bar = requireActionBar();
        bar.updateBasicInfoAction(CLEAN_UP_POPULATION_TEXT);
        bar.appendControls(true, false, false);
        // Accept starts disabled; onCleanupChanged() enables it through updateActionBar() when the
        // popup reports that it is done.
        bar.setControlsEnabled(false, false, false);
        requirePopups().showPopulationCleanupPopup(true, populationPlaces, orbitals);
    });
}

void HumanPlayerBankruptcyRequestPluginNode::hideCleanupPopup() {
    // The state is reset before the callback runs, because updateActionBar() would otherwise take
    // its popup branch and leave the cleanup text in place. From here accept leads to
    // acceptBankruptcy().
    _popupVisible = false;
    _selectedIdx = NO_HEX;
    _cleanupPopupDone = true;
    requireActionBar().callWhileHidden(true, [this] {
        updateActionBar();
        requirePopups().hidePopulationCleanupPopup(true);
    });
}

void HumanPlayerBankruptcyRequestPluginNode::acceptCleanup() {
    // Accept is enabled only once the popup has placed every cube.
    BankruptcyData* record = findBankruptcyData(_selectedIdx);
    if (!_cleanupPopupDone || !record) return;
    auto player = clonePlayer();
    for (size_t i = 0; i < record->removed.size(); ++i) {
        // The stored amounts are positive, so the sign is turned to lower the income index: 2
        // removed cubes change it by -2. The initially removed cubes are left out, since
        // removeInfluenceSector() has already applied them to the clone.
        SectorPreview::changeIncome(*player, static_cast<int32_t>(i), -record->removed[i]);
    }
    requireUI().updateResourcesAndInfluence();
    // Comes last because it resets _selectedIdx, through which the record was found.
    hideCleanupPopup();
}

void HumanPlayerBankruptcyRequestPluginNode::acceptBankruptcy() {
    // Accept is enabled only once nothing is left to give up.
    if (influencesToRemove() != 0) return;
    auto& answer = RulesSupport::present(std::dynamic_pointer_cast<BankruptcyRequest>(request()));
    for (const auto& record : _bankruptcyData) {
        answer.removeInfluenceFromHexIndex(record.idx);
        for (const auto& type : ResourceType::all()) {
            const auto index = static_cast<size_t>(type->index());
            // Adds one population target per cube, whether the rules returned it or the person
            // placed it: 1 removed plus 2 initially removed gives three targets of that type, and
            // a sum of 0 gives none.
            for (int32_t cube = record.removed[index] + record.initiallyRemoved[index]; cube > 0; --cube) {
                answer.addPopulationTargetForResourceType(type);
            }
        }
    }
    // The request is handed over only after all the records have been written into it.
    requireHumanPlayer().addRequest(answer.selfAs<BankruptcyRequest>(), true);
    if (auto board = boardController()) {
        board->hideOverlay(true);
        board->updateHexInfluenceChangeFrames();
    }
    // The pause ends when the bar is hidden, after the overlay and the frames were told to go.
    requireActionBar().callWhileHidden(true, [this] { releasePause(); }, false);
}

// Returns the player of the clone, so income changes made through it stay in the preview. The
// request's color and the highlighted sectors come from the seat's own player model instead.
std::shared_ptr<model::player::PlayerModel> HumanPlayerBankruptcyRequestPluginNode::clonePlayer() const {
    auto player = requireHumanPlayer().uiPlayerModel();
    RulesSupport::present(player);
    return player;
}

void HumanPlayerBankruptcyRequestPluginNode::onBoardHex(quandrel::event::Event& event) {
    onHexSelected(ControllerEventFields::selectedHexIdx(event));
}

void HumanPlayerBankruptcyRequestPluginNode::onPopupCleanup(quandrel::event::Event& event) {
    const auto change = ControllerEventFields::cleanup(event);
    onCleanupChanged(change.resourceType, change.amount, change.done);
}

// Passes the action's ID on unfiltered; onActionTriggered() ignores anything but accept.
void HumanPlayerBankruptcyRequestPluginNode::onBarAction(quandrel::event::Event& event) {
    onActionTriggered(ControllerEventFields::actionID(event));
}

}  // namespace tavimore::logic::player::human::plugin::upkeep
