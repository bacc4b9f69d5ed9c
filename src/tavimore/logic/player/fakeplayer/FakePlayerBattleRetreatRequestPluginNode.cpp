/*
 * Answers a BattleRetreatRequest for a simulated seat in one of three ways: a prepared answer, a
 * hex looked up for an obligatory retreat, or a plain refusal. Each way sets the retreat flag on
 * the asked request, which is then returned; the destination travels separately, in the retreat
 * hex index.
 */
#include "tavimore/logic/player/fakeplayer/FakePlayerBattleRetreatRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerNode.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"

namespace tavimore::logic::player::fakeplayer {

using quandrel::arbiter::ArbiterNode;

ORVIK_DEFINE_CLASS(FakePlayerBattleRetreatRequestPluginNode,
                   "com.veltrane.logic.player.fakeplayer::FakePlayerBattleRetreatRequestPluginNode",
                   FakePlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<FakePlayerBattleRetreatRequestPluginNode>());
                   }))

FakePlayerBattleRetreatRequestPluginNode::FakePlayerBattleRetreatRequestPluginNode(std::string name)
    : FakePlayerPluginNode(std::move(name)) {}

FakePlayerBattleRetreatRequestPluginNode::~FakePlayerBattleRetreatRequestPluginNode() = default;

using request::combat::BattleRetreatRequest;

bool FakePlayerBattleRetreatRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return std::dynamic_pointer_cast<BattleRetreatRequest>(request) != nullptr;
}

runtime::Value FakePlayerBattleRetreatRequestPluginNode::processRequest() {
    auto retreat = std::dynamic_pointer_cast<BattleRetreatRequest>(request());
    if (!retreat) RulesSupport::throwNullReference();
    // The head is read but not removed, so later retreat questions find the same answer. An empty
    // queue and a head of another kind both fall through to the branches below.
    if (auto prepared = std::dynamic_pointer_cast<BattleRetreatRequest>(requireFakePlayer().topRequestToSimulate())) {
        // Both fields are copied together, since the flag and its destination form one answer. The
        // prepared answer takes precedence even when the retreat is obligatory.
        retreat->setRetreatingHexModelIndex(prepared->retreatingHexModelIndex());
        retreat->setIsRetreat(prepared->isRetreat());
    } else if (retreat->isObligatoryRetreat()) {
        // Only a forced retreat reads the hex: a free one is always declined.
        auto model = requireGameModel();
        auto hex = RulesSupport::present(model->boardModel()).hexModelForIndex(retreat->battleHexModelIndex());
        // The colour comes from the request's ship owner, so the lookup does not depend on the
        // seat's own player model.
        auto hexes =
            requireGameRules().hexModelsToRetreatShipType(retreat->shipType(), retreat->shipOwnerColor(), hex, model);
        // With a null or empty list the index keeps the value it came with. With hexes of idx 4
        // and 9 listed, it becomes 4.
        if (hexes && !hexes->isEmpty()) {
            retreat->setRetreatingHexModelIndex(RulesSupport::present(hexes->at(0)).idx());
        }
        // The flag is false here as well, so what sets this branch apart from a plain refusal is
        // the hex index.
        retreat->setIsRetreat(false);
    } else {
        retreat->setIsRetreat(false);
    }
    return runtime::Value(ArbiterNode::requestProcessedResponse(retreat));
}

}  // namespace tavimore::logic::player::fakeplayer
