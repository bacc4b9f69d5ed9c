/*
 * Answers an alliance offer on behalf of the seat. The color of the offering player is kept as a
 * stored field, and compute hands it with the seat's model to the diplomacy strategy, whose reply
 * requests become the decision's answers.
 */
#include "tavimore/logic/ai/decisions/DiplomacyReplyAIDecision.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/action/AIDiplomacyStrategy.h"
#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::logic::ai::decisions {

ORVIK_DEFINE_CLASS(DiplomacyReplyAIDecision, "com.veltrane.logic.player.aiplayer.aidecision::DiplomacyReplyAIDecision",
                   AIDecision)

const orvik::record::FieldTable<DiplomacyReplyAIDecision>& DiplomacyReplyAIDecision::fields() {
    // Adds its single key after the base's, so the inherited part of the stream keeps its place.
    static const orvik::record::FieldTable<DiplomacyReplyAIDecision> table =
        orvik::record::FieldTable<DiplomacyReplyAIDecision>()
            .inherit(AIDecision::fields())
            .enumConstant("fromPlayerColor", &DiplomacyReplyAIDecision::_fromPlayerColor);
    return table;
}

DiplomacyReplyAIDecision::DiplomacyReplyAIDecision() { fields().setDefaults(*this); }

DiplomacyReplyAIDecision::DiplomacyReplyAIDecision(std::shared_ptr<model::PlayerColor> fromPlayerColor)
    : DiplomacyReplyAIDecision() {
    // Set after the delegated constructor, whose defaults would otherwise replace it.
    _fromPlayerColor = std::move(fromPlayerColor);
}

DiplomacyReplyAIDecision::~DiplomacyReplyAIDecision() = default;

void DiplomacyReplyAIDecision::compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) {
    AIDecision::compute(playerModel, aiConfig);
    const auto& player = RulesSupport::present(playerModel);
    // ChooseActionAIDecision takes its strategy for the Alliance verdict from the same factory
    // method, so offers and replies are handled by the same kind of strategy.
    auto strategy = ai::strategies::AIStrategyFactory().aiDiplomacyStrategyForSpeciesProfile(
        player.species(), aiPlayerProfileOf(player), aiConfig);
    // A null list from the strategy leaves the decision without an answer; no empty reply is put
    // in its place here.
    appendComputed(strategy->replyRequestsWithFromPlayerColor(_fromPlayerColor, playerModel));
}

}  // namespace tavimore::logic::ai::decisions
