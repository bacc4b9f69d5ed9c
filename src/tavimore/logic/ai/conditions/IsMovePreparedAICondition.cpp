/*
 * Walks the planned route maps in order and stops at the first that justifies a Move action. Each
 * map gets two chances: its total move count against the seat's budget, then the length of its
 * single routes. The maps and the influence figure come from the walk data, so both have to be
 * stored before this runs.
 */
#include "tavimore/logic/ai/conditions/IsMovePreparedAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/AIConditionSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(IsMovePreparedAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsMovePreparedAICondition",
                   AICondition)

IsMovePreparedAICondition::IsMovePreparedAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

IsMovePreparedAICondition::~IsMovePreparedAICondition() = default;

void IsMovePreparedAICondition::evaluate() {
    AICondition::evaluate();
    // Set up front so that the early return and a loop that finds nothing both leave a definite
    // false.
    setResult(false);
    const graph::FlowData& data = walkData();
    const auto& routeMaps = data.allRouteMaps();
    if (!routeMaps || routeMaps->isEmpty()) return;
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    bool lastRound = AIConditionSupport::isLastRound(RulesSupport::present(aiConfig().gameModel()));
    // The closing 0 means that no moves already promised are taken off the budget.
    int64_t budget = AIConditionSupport::moveBudget(RulesSupport::present(currentPlayerModel()),
                                                    data.potentialInfluencesToUse(), 0);
    for (const auto& routeMap : *routeMaps) {
        const auto& routes = RulesSupport::present(routeMap);
        // The limit is inclusive: with a move factor of 3 and 2 discs the budget is 6, so a map
        // needing 6 moves passes and one needing 7 does not.
        if (helper.movesCountOfRoadMap(routes, aiConfig()) <= budget) {
            setResult(true);
            return;
        }
        // In the last round a long route is no reason to start, as there is no later round to
        // finish it. The loop goes on because a later map may still fit the budget.
        if (lastRound) continue;
        for (const auto& route : routes) {
            if (RulesSupport::present(route).length() >= 2) {
                setResult(true);
                return;
            }
        }
    }
}

}  // namespace tavimore::logic::ai::conditions
