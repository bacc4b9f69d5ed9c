/*
 * Builds scratch game models in stages: a plain copy, one with the walk's reservations taken off,
 * and one with a materials trade added on top. Each stage goes through the same copying step, so
 * changes to a later one do not reach the stage before.
 */
#include "tavimore/logic/ai/conditions/PlanningCopy.h"

#include <utility>

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::ai::conditions {

PlanningCopy PlanningCopy::of(const helper::AIConfig& aiConfig,
                              const std::shared_ptr<model::PlayerColor>& playerColor) {
    auto copy = model::GameModelNode::smartPartialCopyForUI(RulesSupport::present(aiConfig.gameModel()));
    // Looked up inside the copy by colour, so that later changes to this player land in the copied
    // model and not in the decision's.
    auto player = RulesSupport::playerModelFor(playerColor, *copy);
    return {std::move(player), helper::AIConfig(copy, aiConfig.gameRules(), aiConfig.aiHelper())};
}

PlanningCopy PlanningCopy::reserved(const std::shared_ptr<AICondition>& condition) {
    const auto& walker = RulesSupport::present(condition);
    PlanningCopy copy = of(walker.aiConfig(), RulesSupport::present(walker.currentPlayerModel()).color());
    RulesSupport::present(condition).applyReservedResourcesToPlayerModel(copy.player);
    return copy;
}

PlanningCopy PlanningCopy::withMaterialsTrade(const PlanningCopy& reservedCopy) {
    // Starts from the reserved copy's own model, so the lowered stock is the base for the trade.
    // With 4 materials left after reservations and a trade worth 2, this copy holds 6 while the
    // reserved one still shows 4.
    PlanningCopy copy = of(reservedCopy.config, RulesSupport::present(reservedCopy.player).color());
    RulesSupport::present(copy.config.aiHelper())
        .applyResourcesFromTradeForResourceType(model::ResourceType::Materials(), copy.player, copy.config);
    return copy;
}

int32_t PlanningCopy::materials() const {
    return RulesSupport::present(player).resourcesForType(*model::ResourceType::Materials());
}

}  // namespace tavimore::logic::ai::conditions
