/*
 * Works out which hexes a computer seat takes control of, from a stored list of hex indexes. The
 * list is a stored field, while the player and configuration are passed to each compute call.
 * After the base step, the influence strategy matching the seat's species and profile turns the
 * indexes into requests, which are appended to the computed answer.
 */
#include "tavimore/logic/ai/decisions/TakeControlAIDecision.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/action/AIInfluenceStrategy.h"
#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::logic::ai::decisions {

ORVIK_DEFINE_CLASS(TakeControlAIDecision, "com.veltrane.logic.player.aiplayer.aidecision::TakeControlAIDecision",
                   AIDecision)

const orvik::record::FieldTable<TakeControlAIDecision>& TakeControlAIDecision::fields() {
    static const orvik::record::FieldTable<TakeControlAIDecision> table =
        orvik::record::FieldTable<TakeControlAIDecision>()
            .inherit(AIDecision::fields())
            .optionalList("hexIndexes", &TakeControlAIDecision::_hexIndexes);
    return table;
}

TakeControlAIDecision::TakeControlAIDecision() { fields().setDefaults(*this); }

// Defaults go in first, since setDefaults run afterwards would overwrite the given list. The list
// is kept by pointer, not copied.
TakeControlAIDecision::TakeControlAIDecision(orvik::collection::ArrayListPtr hexIndexes) : TakeControlAIDecision() {
    _hexIndexes = std::move(hexIndexes);
}

TakeControlAIDecision::~TakeControlAIDecision() = default;

void TakeControlAIDecision::compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) {
    AIDecision::compute(playerModel, aiConfig);
    const auto& player = RulesSupport::present(playerModel);
    auto strategy = ai::strategies::AIStrategyFactory().aiInfluenceStrategyForSpeciesProfile(
        player.species(), aiPlayerProfileOf(player), aiConfig);
    // Only the strategy's result is appended; the member itself is not reassigned here.
    appendComputed(strategy->takeControlRequestsWithHexIndexes(_hexIndexes, playerModel));
}

}  // namespace tavimore::logic::ai::decisions
