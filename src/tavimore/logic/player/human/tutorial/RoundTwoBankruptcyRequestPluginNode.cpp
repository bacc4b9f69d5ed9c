/*
 * Runs the scripted bankruptcy step on top of the ordinary human bankruptcy handling. The step key
 * gates the request, the tutorial page goes up before the base's displays, and hex clicks are
 * filtered before the base sees them.
 */
#include "tavimore/logic/player/human/tutorial/RoundTwoBankruptcyRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::player::human::tutorial {

using plugin::upkeep::HumanPlayerBankruptcyRequestPluginNode;

ORVIK_DEFINE_CLASS(RoundTwoBankruptcyRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::RoundTwoBankruptcyRequestPluginNode",
                   HumanPlayerBankruptcyRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<RoundTwoBankruptcyRequestPluginNode>());
                   }))

RoundTwoBankruptcyRequestPluginNode::RoundTwoBankruptcyRequestPluginNode()
    : HumanPlayerBankruptcyRequestPluginNode(NAME) {}

RoundTwoBankruptcyRequestPluginNode::~RoundTwoBankruptcyRequestPluginNode() = default;

bool RoundTwoBankruptcyRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The base must accept the request first; the step key then limits this node to its place in
    // the script.
    return HumanPlayerBankruptcyRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

runtime::Value RoundTwoBankruptcyRequestPluginNode::setupDisplays() {
    TutorialPlayerNode::showPage(*this, PAGE);
    // The base's result is passed on unchanged, so callers get the same value as without the
    // tutorial page.
    return HumanPlayerBankruptcyRequestPluginNode::setupDisplays();
}

void RoundTwoBankruptcyRequestPluginNode::onHexSelected(int32_t hexIdx) {
    auto hex = RulesSupport::present(requireGameModel()->boardModel()).hexModelForIndex(hexIdx);
    auto sector = hex ? hex->sector() : nullptr;
    // A null planet list counts as no planets, so that sector passes. One planet is enough to drop
    // the click, as is a hex without a sector.
    if (!sector || (sector->planets() && sector->planets()->size() > 0)) return;
    HumanPlayerBankruptcyRequestPluginNode::onHexSelected(hexIdx);
}

}  // namespace tavimore::logic::player::human::tutorial
