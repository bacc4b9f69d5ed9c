/*
 * Narrows the normal build action to one scripted purchase. Each override either shows a tutorial
 * page or filters a selection, then hands over to the base class, which does the actual build
 * handling. A choice that fails its filter returns before the base class hears of it, so it
 * changes nothing and the person can simply choose again.
 */
#include "tavimore/logic/player/human/tutorial/BuildDreadnoughtBuildActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::player::human::tutorial {

using plugin::action::HumanPlayerBuildActionRequestPluginNode;

ORVIK_DEFINE_CLASS(BuildDreadnoughtBuildActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::BuildDreadnoughtBuildActionRequestPluginNode",
                   HumanPlayerBuildActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<BuildDreadnoughtBuildActionRequestPluginNode>());
                   }))

BuildDreadnoughtBuildActionRequestPluginNode::BuildDreadnoughtBuildActionRequestPluginNode()
    : HumanPlayerBuildActionRequestPluginNode(NAME) {}

BuildDreadnoughtBuildActionRequestPluginNode::~BuildDreadnoughtBuildActionRequestPluginNode() = default;

bool BuildDreadnoughtBuildActionRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return HumanPlayerBuildActionRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

void BuildDreadnoughtBuildActionRequestPluginNode::setupDisplays() {
    TutorialPlayerNode::showPage(*this, PAGE);
    HumanPlayerBuildActionRequestPluginNode::setupDisplays();
}

void BuildDreadnoughtBuildActionRequestPluginNode::refreshUIForBuildSelection() {
    TutorialPlayerNode::showPage(*this, POPUP_PAGE);
    HumanPlayerBuildActionRequestPluginNode::refreshUIForBuildSelection();
}

// A hex index without a model, or a hex without a sector, is ignored like a wrong choice. The
// count covers all ships of the player's colour in the sector, so 0 or 2 ships stop here and
// exactly 1 goes on to the normal handling.
void BuildDreadnoughtBuildActionRequestPluginNode::onHexSelected(int32_t hexIdx) {
    auto hex = RulesSupport::present(requireGameModel()->boardModel()).hexModelForIndex(hexIdx);
    auto sector = hex ? hex->sector() : nullptr;
    if (!sector || sector->allShipsPerPlayer(*RulesSupport::present(playerModel()).color()) != 1) return;
    HumanPlayerBuildActionRequestPluginNode::onHexSelected(hexIdx);
}

void BuildDreadnoughtBuildActionRequestPluginNode::onShipSelected(const ShipTypePtr& shipType) {
    // Any other ship type is dropped before the base class can add it to the build.
    if (shipType != model::ship::ShipType::Dreadnought()) return;
    HumanPlayerBuildActionRequestPluginNode::onShipSelected(shipType);
}

// Left empty on purpose of the step's rule: the base handler is not called, so choosing a
// structure has no effect.
void BuildDreadnoughtBuildActionRequestPluginNode::onStructureSelected(const StructureTypePtr&) {}

}  // namespace tavimore::logic::player::human::tutorial
