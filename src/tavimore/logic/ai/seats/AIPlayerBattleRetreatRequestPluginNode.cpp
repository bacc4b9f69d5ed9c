/*
 * Supplies the three retreat-specific steps that AIRequestPluginNode leaves open: building the
 * decision, moving a computed answer into the live request, and answering without one. The base
 * reaches them through createDecision, copyAnswer and fallBack, which first cast the general
 * request to BattleRetreatRequest. The fallback is the only step here that consults the board and
 * the rules.
 */
#include "tavimore/logic/ai/seats/AIPlayerBattleRetreatRequestPluginNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::seats {

using request::combat::BattleRetreatRequest;

// The registered parent is AIConcurrencyPluginNode rather than the direct C++ base, because the
// AIRequestPluginNode template in between is not a registered class.
ORVIK_DEFINE_CLASS(
    AIPlayerBattleRetreatRequestPluginNode,
    "com.veltrane.logic.player.aiplayer::AIPlayerBattleRetreatRequestPluginNode", AIConcurrencyPluginNode,
    .creator([] { return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerBattleRetreatRequestPluginNode>()); }))

AIPlayerBattleRetreatRequestPluginNode::AIPlayerBattleRetreatRequestPluginNode(std::string name)
    : AIRequestPluginNode(std::move(name)) {}

AIPlayerBattleRetreatRequestPluginNode::~AIPlayerBattleRetreatRequestPluginNode() = default;

std::shared_ptr<ai::decisions::BattleRetreatAIDecision> AIPlayerBattleRetreatRequestPluginNode::decisionFor(
    const BattleRetreatRequest& live) {
    return std::make_shared<ai::decisions::BattleRetreatAIDecision>(live.battleHexModelIndex(), live.shipType(),
                                                                 live.isObligatoryRetreat());
}

void AIPlayerBattleRetreatRequestPluginNode::copyAnswerFields(const BattleRetreatRequest& head,
                                                              BattleRetreatRequest& live) {
    live.setIsRetreat(head.isRetreat());
    live.setRetreatingHexModelIndex(head.retreatingHexModelIndex());
}

void AIPlayerBattleRetreatRequestPluginNode::setFallback(BattleRetreatRequest& live) {
    // Staying is written first, so the early return below already leaves a definite answer when
    // the retreat is not obligatory.
    live.setIsRetreat(false);
    if (!live.isObligatoryRetreat()) return;
    // The battle asks an obligatory retreat only when there is a hex to go to.
    auto model = requireGameModel();
    auto hex = RulesSupport::present(model->boardModel()).hexModelForIndex(live.battleHexModelIndex());
    auto hexes = requireGameRules().hexModelsToRetreatShipType(
        live.shipType(), RulesSupport::present(playerModel()).color(), hex, model);
    live.setIsRetreat(true);
    // Takes the first hex in the order the rules list them, without weighing the others; the inner
    // check covers the list and the outer one its entry.
    live.setRetreatingHexModelIndex(RulesSupport::present(RulesSupport::present(hexes).at(0)).idx());
}

}  // namespace tavimore::logic::ai::seats
