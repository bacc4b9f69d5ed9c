/*
 * Decides from the seat's offered actions alone whether it can take part in a fight, without
 * looking at ships, targets or resources.
 */
#include "tavimore/logic/ai/conditions/CanFightAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "orvik/collection/CollectionUtil.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(CanFightAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanFightAICondition",
                   AICondition)

CanFightAICondition::CanFightAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

CanFightAICondition::~CanFightAICondition() = default;

void CanFightAICondition::evaluate() {
    // The base evaluation goes first, since the result set below has to replace the one it leaves.
    AICondition::evaluate();
    const auto& offered = RulesSupport::present(RulesSupport::present(currentPlayerModel()).availableActions());
    using orvik::collection::CollectionUtil;
    using namespace model::speciesability;
    // One match is enough: a seat offered only Upgrade passes, and the later searches are skipped
    // once an earlier one succeeds. An offered list with none of the three gives false.
    setResult(CollectionUtil::findObjectOfClass<MoveSpeciesAbility>(offered) != nullptr ||
              CollectionUtil::findObjectOfClass<BuildSpeciesAbility>(offered) != nullptr ||
              CollectionUtil::findObjectOfClass<UpgradeSpeciesAbility>(offered) != nullptr);
}

}  // namespace tavimore::logic::ai::conditions
