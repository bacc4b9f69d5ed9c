/*
 * Runs an explore action as a step machine, where each board, popup or action bar report is
 * accepted only in the step it belongs to. A hex is tapped, the board focuses on it, a drawn
 * sector is kept or rejected, and a kept one is turned and then claimed or left unowned. Each
 * change is made on the UI clone, and the finished hex is stored as a record. The cycle repeats
 * until no explores are left, and then the records become queued requests. The selected index and
 * the step are shared by nearly all methods, so a handler must set both before it hands control
 * on.
 */
#include "tavimore/logic/player/human/plugin/action/HumanPlayerExploreActionRequestPluginNode.h"

#include <set>
#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexRotationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerExplorationEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::action {

namespace events = display::navigation::screens::game::controllers::event;
using display::navigation::screens::game::controllers::IActionBarController;
using model::board::HexDirection;
using model::board::HexModel;
using model::board::HexModelType;
using model::board::sector::Sector;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(HumanPlayerExploreActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerExploreActionRequestPluginNode",
                   HumanPlayerBaseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerExploreActionRequestPluginNode>());
                   }))

namespace {

// Text keys passed to the action bar, one for each step's prompt. The sector prompt has a form for
// one sector and one for several, and the control step has three, chosen by whether and why
// control is refused.
const char* const SELECT_HEX_TEXT = "EXPLORE_SELECT_HEX_TEXT";
const char* const SELECT_SECTOR_TEXT = "EXPLORE_SELECT_SECTOR_TEXT";
const char* const SELECT_SECTORS_TEXT = "EXPLORE_SELECT_SECTORS_TEXT";
const char* const ROTATE_SECTOR_TEXT = "EXPLORE_ROTATE_SECTOR_TEXT";
const char* const TAKE_CONTROL_TEXT = "EXPLORE_TAKE_CONTROL_TEXT";
const char* const CANT_TAKE_CONTROL_INF_TEXT = "EXPLORE_CANT_TAKE_CONTROL_INF_TEXT";
const char* const CANT_TAKE_CONTROL_TEXT = "EXPLORE_CANT_TAKE_CONTROL_TEXT";


// Puts a placed sector back into its ring's stack, with the hex empty, for
// as long as it lives: the rules' explore test wants both.
class LiftedSector {
public:
    // The member takes its own shared pointer to the sector before the hex lets go of it, so the
    // sector can be put back later.
    LiftedSector(HexModel& hex, orvik::collection::TypedList<Sector>& stack)
        : _hex(hex), _stack(stack), _sector(hex.sector()) {
        _hex.setSector(nullptr);
        _stack.add(_sector);
    }
    // Undoes the constructor by dropping the last stack entry, so nothing may add to or remove
    // from the stack while this object lives.
    ~LiftedSector() {
        _stack.removeAt(_stack.size() - 1);
        _hex.setSector(_sector);
    }
    // A copy would pop the stack a second time on destruction, so copying is ruled out.
    LiftedSector(const LiftedSector&) = delete;
    LiftedSector& operator=(const LiftedSector&) = delete;

private:
    HexModel& _hex;
    orvik::collection::TypedList<Sector>& _stack;
    std::shared_ptr<Sector> _sector;
};

}  // namespace

HumanPlayerExploreActionRequestPluginNode::HumanPlayerExploreActionRequestPluginNode(std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)) {}

HumanPlayerExploreActionRequestPluginNode::~HumanPlayerExploreActionRequestPluginNode() = default;

bool HumanPlayerExploreActionRequestPluginNode::canHandleAction(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::ExploreSpeciesAbility::staticClass().isInstance(action);
}

bool HumanPlayerExploreActionRequestPluginNode::canHandleGamePhase(const model::GamePhaseType& gamePhase) const {
    // Phases are compared by address, so the argument has to be the shared Action instance itself.
    return &gamePhase == model::GamePhaseType::Action().get();
}

void HumanPlayerExploreActionRequestPluginNode::activate() {
    HumanPlayerBaseActionRequestPluginNode::activate();
    // The clone has to exist before the next step, which writes to the cloned player's influence
    // track.
    requireHumanPlayer().cloneGameModel();
    // The disc the action itself takes.
    changeCloneInfluence(1);
    requirePopups().setUserInfoEnabled(false);
    if (auto board = boardControllerNode()) {
        board->addEventListener(events::BoardControllerHexEvent::SELECTED,
                                Listener::of(this, &HumanPlayerExploreActionRequestPluginNode::onHexEvent));
        board->addEventListener(events::BoardControllerHexRotationEvent::BEGAN,
                                Listener::of(this, &HumanPlayerExploreActionRequestPluginNode::onRotationBeganEvent));
        board->addEventListener(events::BoardControllerHexRotationEvent::CHANGED,
                                Listener::of(this, &HumanPlayerExploreActionRequestPluginNode::onRotationChangedEvent));
    }
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(events::PopupControllerExplorationEvent::SELECTED,
                                 Listener::of(this, &HumanPlayerExploreActionRequestPluginNode::onExplorationEvent));
    }
    // Starts every activation from an empty record list with no hex selected, so nothing from an
    // earlier action leaks into the new requests.
    _exploreData.clear();
    _selectedIdx = NO_HEX;
    _lastRotation = nullptr;
    // Counts down by one for each finished hex, kept or rejected. With a value of 2 the hex choice
    // is shown twice unless the explorable hexes run out first.
    _exploresLeft = ability().hexesToChoose();
    _step = Step::HexChoice;
}

void HumanPlayerExploreActionRequestPluginNode::deactivate() {
    HumanPlayerBaseActionRequestPluginNode::deactivate();
    // The clone goes away with all preview changes made on it. Nothing on it needs copying back,
    // because the result travels in the queued requests.
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    if (auto popups = popupController()) popups->setUserInfoEnabled(true);
    // A selection cut short by a cancel leaves no board input switched off.
    if (auto board = boundBoard()) board->setUserBoardInteractionEnabled(true);
    if (auto board = boardControllerNode()) {
        // Each removal names the same object and method as the registration in activate, since
        // that pair is what identifies the listener.
        board->removeEventListener(events::BoardControllerHexEvent::SELECTED,
                                   Listener::identity(this, &HumanPlayerExploreActionRequestPluginNode::onHexEvent));
        board->removeEventListener(
            events::BoardControllerHexRotationEvent::BEGAN,
            Listener::identity(this, &HumanPlayerExploreActionRequestPluginNode::onRotationBeganEvent));
        board->removeEventListener(
            events::BoardControllerHexRotationEvent::CHANGED,
            Listener::identity(this, &HumanPlayerExploreActionRequestPluginNode::onRotationChangedEvent));
    }
    if (auto popups = popupControllerNode()) {
        popups->removeEventListener(
            events::PopupControllerExplorationEvent::SELECTED,
            Listener::identity(this, &HumanPlayerExploreActionRequestPluginNode::onExplorationEvent));
    }
    _selectedIdx = NO_HEX;
    _exploresLeft = -1;
    _exploreData.clear();
    _lastRotation = nullptr;
    // With the step inactive, a late board or popup report fails the step test in its handler and
    // changes nothing.
    _step = Step::Inactive;
}

// --- the models ---------------------------------------------------------

const model::speciesability::ExploreSpeciesAbility& HumanPlayerExploreActionRequestPluginNode::ability() const {
    // Reads the live player, not the clone, so the ability's numbers stay the same while the
    // preview changes.
    const auto& actions = RulesSupport::present(RulesSupport::present(requireHumanPlayer().playerModel()).availableActions());
    const int32_t index = actions.indexOfClass(&model::speciesability::ExploreSpeciesAbility::staticClass());
    if (index < 0) throw runtime::error::TypeError("ExploreSpeciesAbility not found");
    return RulesSupport::present(
        std::dynamic_pointer_cast<model::speciesability::ExploreSpeciesAbility>(actions.at(index)));
}

model::GameModelNode& HumanPlayerExploreActionRequestPluginNode::clone() const {
    return RulesSupport::present(requireHumanPlayer().uiGameModel());
}

const std::shared_ptr<model::PlayerColor>& HumanPlayerExploreActionRequestPluginNode::color() const {
    return RulesSupport::present(requireHumanPlayer().playerModel()).color();
}

// Looks the hex up on the clone at each call and keeps no pointer, so the index is the single
// record of what is selected. Without a selection the result is null.
std::shared_ptr<HexModel> HumanPlayerExploreActionRequestPluginNode::selectedHex() const {
    if (_selectedIdx == NO_HEX) return nullptr;
    return RulesSupport::present(clone().boardModel()).hexModelForIndex(_selectedIdx);
}

std::shared_ptr<Sector> HumanPlayerExploreActionRequestPluginNode::selectedSector() const {
    auto hex = selectedHex();
    return hex ? hex->sector() : nullptr;
}

bool HumanPlayerExploreActionRequestPluginNode::hasFreeDisc() const {
    const auto& track = RulesSupport::present(RulesSupport::present(requireHumanPlayer().uiPlayerModel()).influenceTrack());
    // The index rises with each disc in use and may reach the maximum. With a maximum of 5, index
    // 4 gives 5 <= 5 and a disc is free, while index 5 gives 6 <= 5 and none is.
    return track.influenceIndex() + 1 <= track.influenceMaxIndex();
}

// Positive takes discs and negative returns them. There is no range check here, so each caller
// must pair a taken disc with its return and test for a free one where that matters.
void HumanPlayerExploreActionRequestPluginNode::changeCloneInfluence(int32_t delta) const {
    auto& track = RulesSupport::present(RulesSupport::present(requireHumanPlayer().uiPlayerModel()).influenceTrack());
    track.setInfluenceIndex(track.influenceIndex() + delta);
}

bool HumanPlayerExploreActionRequestPluginNode::ownsSelected() const {
    auto sector = selectedSector();
    return sector && sector->ownerColor() == color();
}

void HumanPlayerExploreActionRequestPluginNode::setSelectedOwner(bool owned) const {
    // A null owner colour marks the sector as unowned. This does not touch the influence track, so
    // callers have to move the disc themselves.
    RulesSupport::present(selectedSector()).setOwnerColor(owned ? color() : nullptr);
}

orvik::collection::TypedList<Sector>& HumanPlayerExploreActionRequestPluginNode::stackOf(const HexModel& hex) const {
    // The returned list belongs to the clone and is handed out by reference, so a change to it,
    // such as the one LiftedSector makes, is seen by the rules at once.
    const auto& type = hex.hexModelType();
    const model::GameModelNode& model = clone();
    if (type == HexModelType::Inner()) return RulesSupport::present(model.innerSectors());
    if (type == HexModelType::Middle()) return RulesSupport::present(model.middleSectors());
    if (type == HexModelType::Outer()) return RulesSupport::present(model.outerSectors());
    throw runtime::error::ArgumentError("unhandled hex type: " + (type ? type->toString() : std::string("null")));
}

// Walks the sectors placed on the clone, asks the rules about each direction from each one, and
// turns every permitted direction into the index of the neighbouring position. The result depends
// on the clone's present state, so it is computed afresh after each finished hex.
std::vector<int32_t> HumanPlayerExploreActionRequestPluginNode::createIdxesToExplore() const {
    auto model = requireHumanPlayer().uiGameModel();
    RulesSupport::present(model);
    const auto& board = RulesSupport::present(model->boardModel());
    const auto& sectors = RulesSupport::present(board.sectors());
    GameRulesNode& rules = requireGameRules();
    // A hex bordering two of the player's sectors is found twice but stored once, and the set also
    // gives the ascending order.
    std::set<int32_t> idxes;
    for (int32_t i = 0; i < sectors.size(); ++i) {
        auto hex = board.hexModelForSectorNumber(model::ModelUtil::requiredAt(sectors, i)->sectorNumber());
        if (!hex) continue;
        for (const auto& direction : HexDirection::all()) {
            if (!rules.canExploreFromHexModel(hex, direction, color(), model)) continue;
            idxes.insert(HexModel::idxWithColumnAndRow(hex->column() + direction->col, hex->row() + direction->row));
        }
    }
    _scratchIdxes.assign(idxes.begin(), idxes.end());
    // Returns a copy, so a caller's list stays unchanged when the scratch vector is refilled by
    // the next call.
    return _scratchIdxes;
}

// Tests both halves of a legal placement for each side: the wormholes must join, and the neighbour
// must be one the player could have explored from. One side that passes both is enough. The method
// is const but briefly alters the clone while it asks the rules.
bool HumanPlayerExploreActionRequestPluginNode::isSelectedHexConnected() const {
    auto hex = selectedHex();
    auto sector = hex ? hex->sector() : nullptr;
    if (!sector) return false;
    auto model = requireHumanPlayer().uiGameModel();
    GameRulesNode& rules = requireGameRules();
    for (const auto& direction : HexDirection::all()) {
        // This test needs the sector in its place on the board, so it has to come before the lift
        // below.
        if (!rules.isConnectionWithSector(sector, direction, color(), model)) continue;
        auto neighbour = hex->hexModelForDirection(*direction);
        if (!neighbour) continue;
        // Lives for one pass of the loop, so the sector is back on its hex before the next side is
        // tested and also when the method returns early.
        LiftedSector lifted(*hex, stackOf(*hex));
        // The direction is inverted because the question is now asked from the neighbour, looking
        // back at the selected hex.
        if (rules.canExploreFromHexModel(neighbour, direction->invert(), color(), model)) return true;
    }
    return false;
}

bool HumanPlayerExploreActionRequestPluginNode::isSelectedHexControllable() const {
    auto sector = selectedSector();
    if (!sector) return false;
    // An owned sector already has its disc, so it passes even when none is left. Without this the
    // player could not release a sector held with the last disc.
    if (sector->ownerColor() != color() && !hasFreeDisc()) return false;
    if (sector->allShipsPerPlayer(*model::PlayerColor::Ancient()) == 0) return true;
    return requireGameRules().canPlayerStandWithAncientOnSector(color(), sector, requireHumanPlayer().uiGameModel());
}

int32_t HumanPlayerExploreActionRequestPluginNode::getExploredCount() const {
    int32_t count = 0;
    // Records that only fill up the count are rejected by default and add nothing. One kept, one
    // rejected and one filler record give 1.
    for (const auto& record : _exploreData) count += record.rejected ? 0 : 1;
    return count;
}

bool HumanPlayerExploreActionRequestPluginNode::isBackForRotation() const {
    return true;
}

// --- the steps ----------------------------------------------------------

void HumanPlayerExploreActionRequestPluginNode::setupDisplays() {
    _step = Step::HexChoice;
    requireUI().updateResourcesAndInfluence();
    fillHexSelection();
}

// Shows the same content as the first set-up, but through the action bar's hidden phase, because
// here the previous step's prompt has to be replaced.
void HumanPlayerExploreActionRequestPluginNode::refreshUIForHexSelection() {
    _step = Step::HexChoice;
    requireUI().updateResourcesAndInfluence();
    requireActionBar().callWhileHidden(true, [this] { fillHexSelection(); });
}

void HumanPlayerExploreActionRequestPluginNode::fillHexSelection() {
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(SELECT_HEX_TEXT);
    // Cancelling is possible until the first hex is finished. From then on a record exists and the
    // bar gets no controls in this step.
    const bool cancel = _exploreData.empty();
    if (cancel) {
        bar.appendControls(false, true, false);
        bar.setControlsEnabled(false, true, false);
    }
    if (auto board = boundBoard()) {
        const auto idxes = createIdxesToExplore();
        board->updateHexOverlay(idxes);
        board->showOverlay(true);
        board->updateExplorationStats(&idxes);
        board->showExplorationStats(true);
    }
}

// Serves two steps. While choosing a hex a tap selects it, and in the control step a tap switches
// ownership of the selected sector on or off.
void HumanPlayerExploreActionRequestPluginNode::onHexSelected(int32_t hexIdx) {
    if (requireHumanPlayer().readyToSend() || _canceled) return;
    if (_step == Step::ControlChoice) {
        if (!isSelectedHexControllable()) return;
        // Read before the owner changes, since both the new owner and the disc movement follow
        // from it. An owned sector at influence index 5 goes to 4 when released and back to 5 on
        // the next tap.
        const bool owned = ownsSelected();
        setSelectedOwner(!owned);
        changeCloneInfluence(owned ? -1 : 1);
        requireUI().updateResourcesAndInfluence();
        redrawSelectedStats();
        updateWormholes(_selectedIdx);
        return;
    }
    if (_step != Step::HexChoice) return;
    // The tap is checked against a fresh list, so a hex the player may not explore is ignored
    // whatever the overlay shows.
    const auto idxes = createIdxesToExplore();
    bool explorable = false;
    for (int32_t idx : idxes) explorable = explorable || idx == hexIdx;
    if (!explorable) return;
    _selectedIdx = hexIdx;
    _step = Step::Focusing;
    auto board = boundBoard();
    // With no board to move, the focus is skipped and the sector choice follows directly. The step
    // is already Focusing, which onFocused requires.
    if (!board) {
        onFocused();
        return;
    }
    // Board input stays off until the focus is done, so a second tap cannot change the selection
    // meanwhile.
    board->setUserBoardInteractionEnabled(false);
    // Registered before the focus is requested, so the report is caught even if it comes at once.
    listenOnce(boardControllerNode(), events::BoardControllerEvent::FOCUSED, [this] { onFocused(); });
    board->focusOnHex(hexIdx, true, false);
}

void HumanPlayerExploreActionRequestPluginNode::onFocused() {
    // Comes before the early return, so input is restored even when the selection has ended in the
    // meantime.
    if (auto board = boundBoard()) board->setUserBoardInteractionEnabled(true);
    // A cancel during the focus ends the selection here.
    if (_canceled || _step != Step::Focusing) return;
    refreshUIForSectorSelection();
}

void HumanPlayerExploreActionRequestPluginNode::refreshUIForSectorSelection() {
    _step = Step::SectorChoice;
    const int32_t count = ability().sectorsToChoose();
    requireActionBar().callWhileHidden(true, [this, count] {
        requireActionBar().updateBasicInfoAction(count == 1 ? SELECT_SECTOR_TEXT : SELECT_SECTORS_TEXT);
        if (auto board = boundBoard()) {
            board->hideOverlay(true);
            board->hideExplorationStats(true);
        }
        auto sectors = requireGameRules().sectorsToExploreForHexIndex(_selectedIdx, count,
                                                                      requireHumanPlayer().uiGameModel());
        std::vector<int32_t> numbers;
        // The popup answers with a position in this list, and onSectorSelected applies it to the
        // sectors it fetches again with the same arguments. Both must therefore keep the same
        // order.
        for (int32_t i = 0; i < sectors->size(); ++i) numbers.push_back(sectors->at(i)->sectorNumber());
        requirePopups().showExplorePopup(true, numbers);
    });
}

// A non-negative index keeps that sector and cancels the others, while a negative one rejects them
// all.
void HumanPlayerExploreActionRequestPluginNode::onSectorSelected(int32_t index) {
    if (requireHumanPlayer().readyToSend() || _canceled || _step != Step::SectorChoice) return;
    auto model = requireHumanPlayer().uiGameModel();
    GameRulesNode& rules = requireGameRules();
    auto sectors = rules.sectorsToExploreForHexIndex(_selectedIdx, ability().sectorsToChoose(), model);
    // An index the popup did not offer is no choice.
    if (index >= sectors->size()) return;
    // Hidden only after the index has been checked, so an invalid one leaves the choice open.
    requirePopups().hideExplorePopup(true);
    if (index < 0) {
        for (int32_t i = 0; i < sectors->size(); ++i) rules.cancelExploreSector(sectors->at(i), _selectedIdx, model);
        // A rejected hex still uses up an explore and keeps its index, with -1 as sector number
        // and no direction, so that a cancelled answer can be sent for it.
        _exploreData.push_back(ExploreData{_selectedIdx, -1, nullptr, false, true});
        --_exploresLeft;
        nextHexOrFinish();
        return;
    }
    for (int32_t i = 0; i < sectors->size(); ++i) {
        if (i == index) {
            // The kept sector is placed facing Forward and gets its final direction in the turning
            // step. With two sectors and index 1, sector 0 is cancelled and sector 1 is placed.
            rules.exploreSector(sectors->at(i), _selectedIdx, HexDirection::Forward(), model);
        } else {
            rules.cancelExploreSector(sectors->at(i), _selectedIdx, model);
        }
    }
    if (auto board = boundBoard()) {
        board->updateHex(_selectedIdx, nullptr, true, true, false, true);
        board->updateGridAt(_selectedIdx);
    }
    updateWormholes(_selectedIdx);
    refreshUIForRotation();
}

// Entered after a sector is placed and again from onBack. The sector's direction is not reset, so
// going back continues from the turn already made.
void HumanPlayerExploreActionRequestPluginNode::refreshUIForRotation() {
    _step = Step::Turning;
    _lastRotation = nullptr;
    requireActionBar().callWhileHidden(true, [this] { fillRotation(); });
}

void HumanPlayerExploreActionRequestPluginNode::fillRotation() {
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(ROTATE_SECTOR_TEXT);
    bar.appendControls(true, false, false);
    // The sector may connect without being turned, so the accept flag is worked out here as well
    // as after each turn.
    bar.setControlsEnabled(isSelectedHexConnected(), false, isBackForRotation());
    if (auto board = boundBoard()) board->enableHexRotation(_selectedIdx);
}

void HumanPlayerExploreActionRequestPluginNode::onHexRotationBegan() {
    if (_step != Step::Turning) return;
    // Each gesture reports its turn from its own start. Without this reset the first change of a
    // new gesture would undo the end of the previous one.
    _lastRotation = HexDirection::Forward();
}

void HumanPlayerExploreActionRequestPluginNode::onHexRotationChanged(const std::shared_ptr<HexDirection>& rotation) {
    if (_step != Step::Turning || !rotation) return;
    auto& sector = RulesSupport::present(selectedSector());
    const auto& last = _lastRotation ? _lastRotation : HexDirection::Forward();
    // The reported turn is the total since the gesture began, so the last one is taken off before
    // the new one is applied. For a sector at 1 step, reports of 1 and then 2 give 2 and then 3.
    // Adding them without the undo would give 4.
    const auto& base = RulesSupport::present(sector.direction()).unrotate(*last);
    sector.setDirection(base->rotate(*rotation));
    _lastRotation = rotation;
    updateWormholes(_selectedIdx);
    requireActionBar().setControlsEnabled(isSelectedHexConnected(), false, isBackForRotation());
}

void HumanPlayerExploreActionRequestPluginNode::refreshUIForTakeControl() {
    _step = Step::ControlChoice;
    requireActionBar().callWhileHidden(true, [this] {
        IActionBarController& bar = requireActionBar();
        // An accepted sector that could be claimed is already owned here, and still passes because
        // its own disc is not asked for again.
        if (isSelectedHexControllable()) {
            bar.updateBasicInfoAction(TAKE_CONTROL_TEXT);
        } else if (!hasFreeDisc()) {
            // The missing disc is tested first, so this prompt also appears when ancients would
            // have prevented control too.
            bar.updateBasicInfoAction(CANT_TAKE_CONTROL_INF_TEXT);
        } else {
            bar.updateBasicInfoAction(CANT_TAKE_CONTROL_TEXT);
        }
        bar.appendControls(true, false, true);
        // Accept is enabled whether or not control is possible, because a sector may be kept
        // without being claimed.
        bar.setControlsEnabled(true, false, true);
        if (auto board = boundBoard()) board->updateHexInfluenceChangeFrame(_selectedIdx);
    });
    requireUI().updateResourcesAndInfluence();
}

// Ends one of two steps. In the turning step it fixes the direction and moves on to control, and
// in the control step it stores the hex as finished.
void HumanPlayerExploreActionRequestPluginNode::onAccept() {
    if (requireHumanPlayer().readyToSend() || _canceled) return;
    if (_step == Step::Turning) {
        // Accept is disabled while the sector is not connected.
        if (!isSelectedHexConnected()) return;
        // Evaluated once, before the owner is set, so that owner and disc agree. Control is taken
        // by default whenever it is possible, and a tap in the next step can give it up.
        const bool controllable = isSelectedHexControllable();
        setSelectedOwner(controllable);
        if (controllable) changeCloneInfluence(1);
        if (auto board = boundBoard()) board->disableHexRotation();
        redrawSelectedStats();
        updateWormholes(_selectedIdx);
        refreshUIForTakeControl();
        return;
    }
    if (_step != Step::ControlChoice) return;
    const auto& sector = RulesSupport::present(selectedSector());
    // Copies the outcome from the clone, since the clone is removed on deactivation. Any owner on
    // the sector at this point means control is taken.
    _exploreData.push_back(ExploreData{_selectedIdx, sector.sectorNumber(), sector.direction(),
                                       sector.ownerColor() != nullptr, false});
    --_exploresLeft;
    if (auto board = boundBoard()) board->updateHexInfluenceChangeFrames({});
    nextHexOrFinish();
}

void HumanPlayerExploreActionRequestPluginNode::onBack() {
    if (requireHumanPlayer().readyToSend() || _canceled || _step != Step::ControlChoice) return;
    // The disc is returned only if one was spent, so ownership must be read before the next line
    // clears it.
    if (ownsSelected()) changeCloneInfluence(-1);
    setSelectedOwner(false);
    redrawSelectedStats();
    updateWormholes(_selectedIdx);
    if (auto board = boundBoard()) board->updateHexInfluenceChangeFrames({});
    refreshUIForRotation();
}

void HumanPlayerExploreActionRequestPluginNode::onCancel() {
    // Cancel is offered only while choosing the first hex.
    if (requireHumanPlayer().readyToSend() || _canceled || !_exploreData.empty()) return;
    // During the focus no record exists yet and nothing on the board model has changed, so leaving
    // is still possible there.
    if (_step != Step::HexChoice && _step != Step::Focusing) return;
    HumanPlayerBaseActionRequestPluginNode::onCancel();
    if (auto board = boundBoard()) {
        board->hideExplorationStats(true);
        board->hideOverlay(true);
        // A cancel during the focus would otherwise leave board input off, as it was switched off
        // when the hex was tapped.
        board->setUserBoardInteractionEnabled(true);
    }
    requireHumanPlayer().setRequestColonizationAfterAction(false);
    _selectedIdx = NO_HEX;
    // If the focus report still arrives, onFocused sees this step and does not open the sector
    // choice.
    _step = Step::Finished;
    finishProcessing();
}

void HumanPlayerExploreActionRequestPluginNode::nextHexOrFinish() {
    // Placing or rejecting a sector can leave no hex to explore. With 3 explores and one done, 2
    // are left, so two default records are added and the list holds 3, one for each explore.
    if (_exploresLeft > 0 && createIdxesToExplore().empty()) {
        for (; _exploresLeft > 0; --_exploresLeft) _exploreData.push_back(ExploreData{});
    }
    _selectedIdx = NO_HEX;
    // The padding above brings the count to zero, so this test also ends the action when the hexes
    // have run out.
    if (_exploresLeft > 0) {
        refreshUIForHexSelection();
    } else {
        finishAction();
    }
}

// Queues the chosen action first and then one answer for each record in the order the hexes were
// finished. Callers add a record beforehand, so the list is not empty here.
void HumanPlayerExploreActionRequestPluginNode::finishAction() {
    _step = Step::Finished;
    HumanPlayerNode& seat = requireHumanPlayer();
    // Colonization is requested only if at least one sector was kept.
    seat.setRequestColonizationAfterAction(getExploredCount() > 0);
    const bool many = ability().sectorsToChoose() != 1;
    seat.addRequest(chooseActionRequest());
    for (size_t i = 0; i < _exploreData.size(); ++i) {
        const auto& record = _exploreData[i];
        std::shared_ptr<request::action::ExploreRequest> answer;
        if (many) {
            auto withSectors = std::make_shared<request::action::ExploreWithManySectorsRequest>();
            // Rejected and filler records pass -1 here, and the cancelled flag set below marks
            // them.
            withSectors->addSelectedSectorNumber(record.sectorNumber);
            answer = withSectors;
        } else {
            answer = std::make_shared<request::action::ExploreRequest>();
        }
        answer->setHexIndex(record.idx);
        answer->setHexDirection(record.direction);
        answer->setIsCanceled(record.rejected);
        answer->setIsTakeControl(record.takeControl);
        // The flag is true for the last record alone. With two records it is false for index 0 and
        // true for index 1.
        seat.addRequest(answer, i + 1 == _exploreData.size());
    }
    finishProcessing();
}

// --- the board ----------------------------------------------------------

void HumanPlayerExploreActionRequestPluginNode::redrawSelectedStats() {
    if (auto board = boundBoard()) board->updateHex(_selectedIdx, nullptr, false, false, false, true);
}

// Redraws the hex and its neighbours together, because turning or claiming a sector can change how
// the connections on both sides of an edge look.
void HumanPlayerExploreActionRequestPluginNode::updateWormholes(int32_t idx) {
    auto board = boundBoard();
    if (!board) return;
    board->updateGridAt(idx);
    board->updateHex(idx, nullptr, false, false, true, false);
    const auto& hexes = RulesSupport::present(clone().boardModel());
    const int32_t column = HexModel::columnWithIdx(idx);
    const int32_t row = HexModel::rowWithIdx(idx);
    for (const auto& direction : HexDirection::all()) {
        const int32_t neighbour = HexModel::idxWithColumnAndRow(column + direction->col, row + direction->row);
        // Positions without a hex on the board, such as those beyond its edge, are skipped.
        if (hexes.hexModelForIndex(neighbour)) board->updateHex(neighbour, nullptr, false, false, true, false);
    }
}

// --- the events ---------------------------------------------------------

void HumanPlayerExploreActionRequestPluginNode::onHexEvent(quandrel::event::Event& event) {
    // The event adapters only unpack the value and call the public handler, so an override of a
    // virtual handler also receives the board's and the popup's reports.
    onHexSelected(ControllerEventFields::selectedHexIdx(event));
}

void HumanPlayerExploreActionRequestPluginNode::onRotationBeganEvent(quandrel::event::Event&) {
    onHexRotationBegan();
}

void HumanPlayerExploreActionRequestPluginNode::onRotationChangedEvent(quandrel::event::Event& event) {
    onHexRotationChanged(ControllerEventFields::hexRotation(event));
}

void HumanPlayerExploreActionRequestPluginNode::onExplorationEvent(quandrel::event::Event& event) {
    onSectorSelected(ControllerEventFields::explorationIndex(event));
}

}  // namespace tavimore::logic::player::human::plugin::action
