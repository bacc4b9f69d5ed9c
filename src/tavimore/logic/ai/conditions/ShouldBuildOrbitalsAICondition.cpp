/*
 * Decides on orbitals with two tests, first the round and then the count on the board, and
 * publishes the limit to the walk's shared data when both pass. The limit is fixed at
 * construction, so differently limited instances can serve in different places of a tree.
 */
#include "tavimore/logic/ai/conditions/ShouldBuildOrbitalsAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(ShouldBuildOrbitalsAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::ShouldBuildOrbitalsAICondition",
                   AICondition)

ShouldBuildOrbitalsAICondition::ShouldBuildOrbitalsAICondition(
    int32_t orbitalsLimit, const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig), _orbitalsLimit(orbitalsLimit) {}

ShouldBuildOrbitalsAICondition::~ShouldBuildOrbitalsAICondition() = default;

void ShouldBuildOrbitalsAICondition::evaluate() {
    AICondition::evaluate();
    // Set before the tests, so both early returns leave the condition unfulfilled.
    setResult(false);
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    // With a maximal round of 8, rounds 7 and 8 stop here and round 6 is the last to go on. The
    // 64-bit arithmetic keeps the subtraction from overflowing.
    if (int64_t{gameModel.currentRound()} >= int64_t{gameModel.maximalRound()} - 1) return;
    int32_t orbitals = RulesSupport::present(aiConfig().aiHelper())
                           .spaceStructuresCountForSpaceStructureType(model::structure::SpaceStructureType::Orbital(),
                                                                      currentPlayerModel(), aiConfig());
    // Reaching the limit is enough to refuse: with a limit of 2, one orbital passes and two do
    // not.
    if (orbitals >= _orbitalsLimit) return;
    walkData().setOrbitalsLimit(_orbitalsLimit);
    setResult(true);
}

}  // namespace tavimore::logic::ai::conditions
