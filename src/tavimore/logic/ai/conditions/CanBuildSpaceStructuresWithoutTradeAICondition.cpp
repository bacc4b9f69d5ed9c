/*
 * Takes the walk's build schedule as one whole and decides whether it is payable now, payable
 * after a trade or not at all; no smaller part of it is tried. Both planning copies are made after
 * the materials reservation is set to zero, and the same test runs on each. Technology is checked
 * per record, materials against the summed cost.
 */
#include "tavimore/logic/ai/conditions/CanBuildSpaceStructuresWithoutTradeAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/structure/SpaceStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(CanBuildSpaceStructuresWithoutTradeAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanBuildSpaceStructuresWithoutTradeAICondition",
                   CanDoWithoutTradeAICondition)

CanBuildSpaceStructuresWithoutTradeAICondition::~CanBuildSpaceStructuresWithoutTradeAICondition() = default;

void CanBuildSpaceStructuresWithoutTradeAICondition::evaluate() {
    CanDoWithoutTradeAICondition::evaluate();
    _spaceStructuresToBuild = nullptr;
    setResourceTypeToTrade(nullptr);
    setResourcesCountToTrade(0);
    const auto schedule = walkData().entireBuildSchedule();
    if (!schedule) return;
    // Must come before the copies, which take reservations off the stock: with 10 materials, 4 of
    // them reserved, a schedule costing 9 would fail against 6, yet passes against 10.
    setReservedResourcesForResourceType(*model::ResourceType::Materials(), 0);
    PlanningCopy reserved = PlanningCopy::reserved(selfAs<AICondition>());
    PlanningCopy trade = PlanningCopy::withMaterialsTrade(reserved);
    if (canBuildSchedule(*schedule, reserved)) {
        _spaceStructuresToBuild = schedule;
        return;
    }
    if (canBuildSchedule(*schedule, trade)) {
        setResourceTypeToTrade(model::ResourceType::Materials());
        // A cost of 12 against 7 materials names 5. When the trade copy fails too, nothing is
        // named and the result stays as the base evaluation left it.
        setResourcesCountToTrade(buildScheduleCostFor(*schedule, *reserved.player) - reserved.materials());
        setResult(false);
    }
}

bool CanBuildSpaceStructuresWithoutTradeAICondition::canBuildSchedule(const Schedule& schedule,
                                                                      const PlanningCopy& planningCopy) const {
    auto& rules = RulesSupport::present(planningCopy.config.gameRules());
    const auto& player = RulesSupport::present(planningCopy.player);
    for (const auto& record : schedule) {
        if (!rules.checkTechnologyRequirementsForBuildSpaceStructure(RulesSupport::present(record).spaceStructureType(),
                                                                     player.color(), planningCopy.config.gameModel())) {
            return false;
        }
    }
    return buildScheduleCostFor(schedule, player) <= planningCopy.materials();
}

int32_t CanBuildSpaceStructuresWithoutTradeAICondition::buildScheduleCostFor(
    const Schedule& schedule, const model::player::PlayerModel& playerModel) const {
    const auto& species = RulesSupport::present(playerModel.species());
    // Summed in 64 bits so the additions do not overflow, then narrowed on return, which relies on
    // the total fitting 32 bits. Records of the same type are each paid for: costs 4, 4 and 3 give
    // 11, and an empty schedule costs 0.
    int64_t cost = 0;
    for (const auto& record : schedule) {
        const auto& type = RulesSupport::present(RulesSupport::present(record).spaceStructureType());
        cost += RulesSupport::present(species.spacesStructureForType(type)).cost();
    }
    return static_cast<int32_t>(cost);
}

}  // namespace tavimore::logic::ai::conditions
