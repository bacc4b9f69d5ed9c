/*
 * Asks the rules one question, whether the seat meets the technology requirements for a fixed
 * structure type, and stores the answer as the result. The base evaluation runs first, and the
 * seat's player model is read after it.
 */
#include "tavimore/logic/ai/conditions/CanBuildSpaceStructureAICondition.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(CanBuildSpaceStructureAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanBuildSpaceStructureAICondition",
                   AICondition)

CanBuildSpaceStructureAICondition::CanBuildSpaceStructureAICondition(
    std::shared_ptr<model::structure::SpaceStructureType> spaceStructureType,
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig), _spaceStructureType(std::move(spaceStructureType)) {}

CanBuildSpaceStructureAICondition::~CanBuildSpaceStructureAICondition() = default;

void CanBuildSpaceStructureAICondition::evaluate() {
    AICondition::evaluate();
    // Only technology is tested, on the configuration's own model and not on a planning copy:
    // materials and reservations are not weighed here, so a true result does not mean the
    // structure can be paid.
    setResult(RulesSupport::present(aiConfig().gameRules())
                  .checkTechnologyRequirementsForBuildSpaceStructure(
                      _spaceStructureType, RulesSupport::present(currentPlayerModel()).color(), aiConfig().gameModel()));
}

}  // namespace tavimore::logic::ai::conditions
