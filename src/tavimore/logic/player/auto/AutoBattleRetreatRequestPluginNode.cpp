/*
 * Decides a BattleRetreatRequest in place and returns that same request as the answer. The
 * obligatory flag picks the path: without it the answer is settled from the request alone, with it
 * the live board, the rules and the seat's colour are needed to find a destination.
 */
#include "tavimore/logic/player/auto/AutoBattleRetreatRequestPluginNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::player::auto_ {

using request::combat::BattleRetreatRequest;

ORVIK_DEFINE_CLASS(AutoBattleRetreatRequestPluginNode,
                   "com.veltrane.logic.player.auto::AutoBattleRetreatRequestPluginNode", TavimorePlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AutoBattleRetreatRequestPluginNode>());
                   }))

AutoBattleRetreatRequestPluginNode::AutoBattleRetreatRequestPluginNode(std::string name)
    : TavimorePlayerPluginNode(std::move(name)) {}

AutoBattleRetreatRequestPluginNode::~AutoBattleRetreatRequestPluginNode() = default;

bool AutoBattleRetreatRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return std::dynamic_pointer_cast<BattleRetreatRequest>(request) != nullptr;
}

runtime::Value AutoBattleRetreatRequestPluginNode::processRequest() {
    auto retreat = std::dynamic_pointer_cast<BattleRetreatRequest>(request());
    if (!retreat) RulesSupport::throwNullReference();
    // The voluntary case leaves before the model is fetched and does not touch the request's
    // retreat hex index.
    if (!retreat->isObligatoryRetreat()) {
        retreat->setIsRetreat(false);
    } else {
        auto live = requireGameModel();
        // The request holds the battle hex as an index, which the live board turns into the hex
        // model that the rules take.
        auto hex = RulesSupport::present(live->boardModel()).hexModelForIndex(retreat->battleHexModelIndex());
        auto hexes = requireGameRules().hexModelsToRetreatShipType(
            retreat->shipType(), RulesSupport::present(playerModel()).color(), hex, live);
        // The battle asks only when there is a hex to go to.
        retreat->setIsRetreat(true);
        // The rules' order decides, with no further ranking here: for listed hexes with idx 7 and
        // 12 the answer is 7. This path relies on the list having at least one entry.
        retreat->setRetreatingHexModelIndex(RulesSupport::present(RulesSupport::present(hexes).at(0)).idx());
    }
    return answerAsSeat(retreat);
}

}  // namespace tavimore::logic::player::auto_
