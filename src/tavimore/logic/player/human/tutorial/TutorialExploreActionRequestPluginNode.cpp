/*
 * Steers the normal exploration through a fixed sequence: a proper hex, a sector, an accepted
 * turn, then control. Each override checks the tutorial's condition, shows a page where one is due
 * and passes the event on to the normal handler, which does the actual work and moves the step on.
 * Board questions are answered from the UI game model, where the exploration is tried out. The
 * selected index and the step are shared with the base, so the order of checks and base calls
 * matters.
 */
#include "tavimore/logic/player/human/tutorial/TutorialExploreActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::player::human::tutorial {

using model::board::HexDirection;
using model::board::HexModel;
using plugin::action::HumanPlayerExploreActionRequestPluginNode;

ORVIK_DEFINE_CLASS(TutorialExploreActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::TutorialExploreActionRequestPluginNode",
                   HumanPlayerExploreActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<TutorialExploreActionRequestPluginNode>());
                   }))

TutorialExploreActionRequestPluginNode::TutorialExploreActionRequestPluginNode(TutorialStepKey key, Pages pages,
                                                                               bool strictConnection,
                                                                               std::string name)
    : HumanPlayerExploreActionRequestPluginNode(std::move(name)),
      _key(key),
      _pages(std::move(pages)),
      _strictConnection(strictConnection) {}

TutorialExploreActionRequestPluginNode::~TutorialExploreActionRequestPluginNode() = default;

bool TutorialExploreActionRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The key is tested only after the normal test has accepted the request.
    return HumanPlayerExploreActionRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

// Lists the pages in the order they come up, through the virtual getters. With just the sector and
// influence pages set, the result holds those two, in that order.
std::vector<std::string> TutorialExploreActionRequestPluginNode::stepPages() const {
    std::vector<std::string> pages;
    for (const auto& page : {tutorialPopupID(), tutorialSectorPopupID(), tutorialRotatePopupID(),
                             tutorialInfluencePopupID()}) {
        if (!page.empty()) pages.push_back(page);
    }
    return pages;
}

// The default rule for the first tap; ThirdExploreActionRequestPluginNode overrides it with a rule
// about distance and held neighbours.
bool TutorialExploreActionRequestPluginNode::isProperHexSelected(const HexModel& hexModel) const {
    return hexModel.hexModelType() == model::board::HexModelType::Middle();
}

std::shared_ptr<HexModel> TutorialExploreActionRequestPluginNode::cloneHex(int32_t hexIdx) const {
    auto clone = requireHumanPlayer().uiGameModel();
    // A null result covers a missing UI model or board, so callers must check before using the
    // hex.
    if (!clone || !clone->boardModel()) return nullptr;
    return clone->boardModel()->hexModelForIndex(hexIdx);
}

void TutorialExploreActionRequestPluginNode::setupDisplays() {
    TutorialPlayerNode::showPage(*this, tutorialPopupID());
    HumanPlayerExploreActionRequestPluginNode::setupDisplays();
}

void TutorialExploreActionRequestPluginNode::onHexSelected(int32_t hexIdx) {
    if (selectedIdx() == NO_HEX) {
        // The hex choice: only a proper hex counts, and its page shows even
        // when that hex cannot be explored now.
        auto hex = cloneHex(hexIdx);
        // Returning before the normal handler leaves no hex selected, so a wrong tap changes
        // nothing and the person can tap again. The null check has to precede the dereference.
        if (step() != Step::HexChoice || !hex || !isProperHexSelected(*hex)) return;
        HumanPlayerExploreActionRequestPluginNode::onHexSelected(hexIdx);
        TutorialPlayerNode::showPage(*this, tutorialSectorPopupID());
        return;
    }
    HumanPlayerExploreActionRequestPluginNode::onHexSelected(hexIdx);
    // The step is read after the normal handler, which may have changed it; the controls are
    // adjusted just for the control choice.
    if (step() != Step::ControlChoice) return;
    auto hex = cloneHex(selectedIdx());
    auto sector = hex ? hex->sector() : nullptr;
    // The exploration ends only with the new sector held.
    if (sector) requireActionBar().setControlsEnabled(sector->ownerColor() != nullptr, false, true);
}

void TutorialExploreActionRequestPluginNode::onSectorSelected(int32_t index) {
    // Rejecting is no choice here: the popup stays until a sector is taken.
    if (index < 0) return;
    // Tested before the normal handler runs, since that call may leave the sector choice. When the
    // player is already ready to send, the page is skipped but the selection is still passed on.
    if (step() == Step::SectorChoice && !requireHumanPlayer().readyToSend()) {
        TutorialPlayerNode::showPage(*this, tutorialRotatePopupID());
    }
    HumanPlayerExploreActionRequestPluginNode::onSectorSelected(index);
}

void TutorialExploreActionRequestPluginNode::onAccept() {
    // The virtual connection test includes the strict rule when it is on, so a turn that fails it
    // brings up no influence page.
    if (step() == Step::Turning && !requireHumanPlayer().readyToSend() && isSelectedHexConnected()) {
        TutorialPlayerNode::showPage(*this, tutorialInfluencePopupID());
    }
    HumanPlayerExploreActionRequestPluginNode::onAccept();
}

bool TutorialExploreActionRequestPluginNode::isSelectedHexConnected() const {
    if (!HumanPlayerExploreActionRequestPluginNode::isSelectedHexConnected()) return false;
    // Without the strict flag the normal test alone decides, as in the second and third
    // explorations.
    return !_strictConnection || isSelectedHexConnectedCustom();
}

bool TutorialExploreActionRequestPluginNode::isSelectedHexConnectedCustom() const {
    auto hex = cloneHex(selectedIdx());
    auto sector = hex ? hex->sector() : nullptr;
    if (!sector) return false;
    const auto& clone = RulesSupport::present(requireHumanPlayer().uiGameModel());
    auto centre = RulesSupport::present(clone.boardModel()).hexCenter();
    if (!centre) return false;
    for (const auto& direction : HexDirection::all()) {
        auto neighbour = hex->hexModelForDirection(*direction);
        // A way onward must be an existing hex that has no sector yet; explored neighbours are
        // passed over.
        if (!neighbour || neighbour->sector()) continue;
        // From a selected hex that is itself two steps out, neighbours one or three steps from the
        // centre are skipped, and just those on the same ring can count.
        if (HexModel::distanceBetweenHexModels(*neighbour, *centre) != 2) continue;
        // One fitting wormhole is enough, so the search stops at the first.
        if (sector->isWormHoleForHexDirection(*direction)) return true;
    }
    return false;
}

}  // namespace tavimore::logic::player::human::tutorial
