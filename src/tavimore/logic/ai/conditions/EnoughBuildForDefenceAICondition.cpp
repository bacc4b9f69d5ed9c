/*
 * Adapts the fight build plan to defence by replacing its two acceptance steps. While planning,
 * the base asks whether the ships planned for a place suffice, and the answer here comes from a
 * simulated battle; ships for a place that fails are left out. Whatever remains in the finished
 * plan counts as important.
 */
#include "tavimore/logic/ai/conditions/EnoughBuildForDefenceAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(
    EnoughBuildForDefenceAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::EnoughBuildForDefenceAICondition",
    EnoughBuildForFightAICondition)

EnoughBuildForDefenceAICondition::~EnoughBuildForDefenceAICondition() = default;

bool EnoughBuildForDefenceAICondition::isSufficientBuildForShipsToBuild(
    const ShipsToBuild& shipsToBuild, const std::shared_ptr<model::board::HexModel>& placeToBuild) {
    // The planned ships were built only on the base's trial copy, while the estimate runs on the
    // decision's own config, so they have to be handed over as an extra fleet. Records with counts
    // 2 and 1 make three units in it.
    auto fleet = std::make_shared<model::combat::Fleet>();
    fleet->initializeWithPlayerColor(RulesSupport::present(currentPlayerModel()).color());
    for (const auto& record : shipsToBuild) {
        for (int32_t k = 0; k < RulesSupport::present(record).count(); ++k) fleet->addFleetUnit(record->shipType());
    }
    auto fleets = FleetList::create(1);
    fleets->add(fleet);
    double winChance = 0;
    // Only the chance counts here, not the attack thresholds behind the answer.
    isSufficientFleetOnHexModel(placeToBuild, fleets, winChance, false);
    return winChance >= ai::helper::AIHelperNode::minimalChanceForDefenceBuilding();
}

// Lets a plan of one ship pass the base's test of at least 2 ships or an important one; the base
// returns on an empty plan before asking.
bool EnoughBuildForDefenceAICondition::isImportantBuildInShipsToBuild(const ShipsToBuild&) { return true; }

bool EnoughBuildForDefenceAICondition::isSufficientFleetOnHexModel(const std::shared_ptr<model::board::HexModel>& hexModel,
                                                                   const std::shared_ptr<FleetList>& fleets,
                                                                   double& winChance, bool isIgnoredPlanetsAttack) {
    return RulesSupport::present(aiConfig().aiHelper())
        .isSufficientFleetOnHexModel(hexModel, RulesSupport::present(currentPlayerModel()).color(), fleets, winChance,
                                     isIgnoredPlanetsAttack, aiConfig());
}

}  // namespace tavimore::logic::ai::conditions
