#pragma once

#include <cstdint>
#include <limits>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat can pay the upkeep of one more action: the money it
// would have at upkeep after taking one more influence disc, giving up the
// sectors not worth keeping first, is 0 or more. When it is, the money the
// upkeep will eat beyond the income is reserved for the walk and the
// further discs the seat could still pay (plus 1) go under
// potentialInfluencesToUse. Reads the seat in the configuration's model
// itself, not a copy; when not fulfilled it writes nothing.
class IsUpkeepToAcceptAICondition : public AICondition {
    ORVIK_CLASS(IsUpkeepToAcceptAICondition)
public:
    using AICondition::AICondition;
    ~IsUpkeepToAcceptAICondition() override;

    // The estimate when no disc is left for another action.
    static constexpr int32_t noDiscLeft() noexcept { return std::numeric_limits<int32_t>::min(); }

    void evaluate() override;

    // The money left at upkeep after one more action, with the sectors
    // without population places given up and, when the seat would get fewer
    // than three main actions in the round, as many sectors with fewer than
    // 2 usable places as that takes; noDiscLeft() when the track is used up.
    int32_t moneyEstimateAfterUpkeepWithStrategicBankruptcy() const;
};

}  // namespace tavimore::logic::ai::conditions
