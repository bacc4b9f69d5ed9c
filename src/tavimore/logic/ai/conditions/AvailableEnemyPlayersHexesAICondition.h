#pragma once

#include <cstdint>
#include <memory>
#include <limits>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether a hex worth attacking lies within reach of the seat's free
// ships: another player's sector, or an unowned one without ancients, whose
// worth to the seat is in the range. Reach is the Interceptor's at the
// fight range from every hex where the seat has movable ships not bound to
// a planned route. The hexes found go, in fight order, under
// hexModelsForFight.
class AvailableEnemyPlayersHexesAICondition : public AICondition {
    ORVIK_CLASS(AvailableEnemyPlayersHexesAICondition)
public:
    AvailableEnemyPlayersHexesAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                          const helper::AIConfig& aiConfig);
    ~AvailableEnemyPlayersHexesAICondition() override;

    void evaluate() override;

    // The range of worth, both ends included; the trees give 2 and the
    // largest int. Until set, every worth of 0 or more is in range.
    void initWithBothVictoryPoints(int32_t minimalVictoryPoints, int32_t maximalVictoryPoints) noexcept {
        _minimalVictoryPoints = minimalVictoryPoints;
        _maximalVictoryPoints = maximalVictoryPoints;
    }

private:
    int32_t _minimalVictoryPoints = 0;
    int32_t _maximalVictoryPoints = std::numeric_limits<int32_t>::max();
};

}  // namespace tavimore::logic::ai::conditions
