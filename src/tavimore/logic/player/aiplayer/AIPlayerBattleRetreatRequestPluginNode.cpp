/*
 * Decides for an AI player whether a ship type leaves a battle and which hex it goes to.
 * createDecision passes the battle's details to the decision, and copyAnswer brings its result
 * back to the live request. fallBack needs no decision but does need the game model, the game
 * rules and the player model, because an obligatory retreat must name a real destination.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerBattleRetreatRequestPluginNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/BattleRetreatAIDecision.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::player::aiplayer {

using request::combat::BattleRetreatRequest;

ORVIK_DEFINE_CLASS(AIPlayerBattleRetreatRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerBattleRetreatRequestPluginNode",
                   AIConcurrencyPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AIPlayerBattleRetreatRequestPluginNode>());
                   }))

AIPlayerBattleRetreatRequestPluginNode::AIPlayerBattleRetreatRequestPluginNode(std::string name)
    : AIConcurrencyPluginNode(std::move(name)) {}

AIPlayerBattleRetreatRequestPluginNode::~AIPlayerBattleRetreatRequestPluginNode() = default;

bool AIPlayerBattleRetreatRequestPluginNode::canHandleRequest(const RequestPtr& request) {
    return std::dynamic_pointer_cast<BattleRetreatRequest>(request) != nullptr;
}

// Looks at the node's current request on each call and keeps no copy, so the result follows
// whatever request() returns.
std::shared_ptr<BattleRetreatRequest> AIPlayerBattleRetreatRequestPluginNode::battleRetreatRequest() const {
    return std::dynamic_pointer_cast<BattleRetreatRequest>(request());
}

aidecision::AIDecisionPtr AIPlayerBattleRetreatRequestPluginNode::createDecision(
    const quandrel::arbiter::request::Request& live) {
    // The decision gets three values from the live request and not the request itself; the
    // obligatory flag tells it whether staying is open to it.
    const auto& retreat = dynamic_cast<const BattleRetreatRequest&>(live);
    return std::make_shared<aidecision::BattleRetreatAIDecision>(retreat.battleHexModelIndex(), retreat.shipType(),
                                                                 retreat.isObligatoryRetreat());
}

void AIPlayerBattleRetreatRequestPluginNode::copyAnswer(const quandrel::arbiter::request::Request& head,
                                                        quandrel::arbiter::request::Request& live) {
    const auto& answer = dynamic_cast<const BattleRetreatRequest&>(head);
    auto& retreat = dynamic_cast<BattleRetreatRequest&>(live);
    // The flag and the destination belong together: copying only the flag would leave a retreat
    // pointing at whatever hex index the live request already had.
    retreat.setIsRetreat(answer.isRetreat());
    retreat.setRetreatingHexModelIndex(answer.retreatingHexModelIndex());
}

void AIPlayerBattleRetreatRequestPluginNode::fallBack(quandrel::arbiter::request::Request& live) {
    auto& retreat = dynamic_cast<BattleRetreatRequest&>(live);
    // Staying is written first, so a voluntary retreat can return here with a complete answer; its
    // destination index is left untouched.
    retreat.setIsRetreat(false);
    if (!retreat.isObligatoryRetreat()) return;
    // The battle asks an obligatory retreat only when there is a hex to go to.
    auto model = requireGameModel();
    auto hex = RulesSupport::present(model->boardModel()).hexModelForIndex(retreat.battleHexModelIndex());
    // The rules work out the destinations from the ship type, this player's colour and the battle
    // hex.
    auto hexes = requireGameRules().hexModelsToRetreatShipType(
        retreat.shipType(), RulesSupport::present(playerModel()).color(), hex, model);
    retreat.setIsRetreat(true);
    // Takes the first hex in the rules' order without comparing them: if they offer hexes with
    // indexes 12 and 7, the ships go to 12.
    retreat.setRetreatingHexModelIndex(RulesSupport::present(RulesSupport::present(hexes).at(0)).idx());
}

}  // namespace tavimore::logic::player::aiplayer
