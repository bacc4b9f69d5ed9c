/*
 * Estimates the seat's money at upkeep as if it took one more influence disc, and accepts the
 * action when the estimate is not negative. The estimate first gives up sectors without population
 * places and, if too few main actions would remain, some emergency sectors as well. On acceptance
 * the evaluation turns the same estimate into a money reservation and an influence count for later
 * conditions on the walk, such as IsMovePreparedAICondition.
 */
#include "tavimore/logic/ai/conditions/IsUpkeepToAcceptAICondition.h"

#include <algorithm>
#include <cstdint>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::ai::conditions {

using ai::helper::AIHelperNode;
using model::ModelUtil;

ORVIK_DEFINE_CLASS(
    IsUpkeepToAcceptAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsUpkeepToAcceptAICondition", AICondition)

IsUpkeepToAcceptAICondition::~IsUpkeepToAcceptAICondition() = default;

namespace {

// A round gives a seat this many main actions before it stops caring for
// emergency sectors.
constexpr int32_t kWantedMainActions = 3;

}  // namespace

int32_t IsUpkeepToAcceptAICondition::moneyEstimateAfterUpkeepWithStrategicBankruptcy() const {
    const auto& playerModel = currentPlayerModel();
    const auto& player = RulesSupport::present(playerModel);
    const auto& influence = RulesSupport::present(player.influenceTrack());
    const int32_t index = influence.influenceIndex();
    // With no further disc on the track the sentinel is returned; being negative, it makes
    // evaluate refuse like any other shortfall.
    if (ModelUtil::addInt(index, 1) > influence.influenceMaxIndex()) return noDiscLeft();

    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    int32_t withoutPlaces = 0;
    int32_t inEmergency = 0;
    auto sectors = helper.playerOwnedSectorsForPlayerModel(playerModel, aiConfig());
    for (const auto& sector : RulesSupport::present(sectors)) {
        // The emergency test is asked only when the first one fails, so no sector is counted in
        // both groups.
        if (helper.isSectorForStrategicBankruptcy(sector, playerModel, aiConfig())) {
            ++withoutPlaces;
        } else if (helper.isSectorForStrategicBankruptcyInEmergency(sector, playerModel, aiConfig())) {
            ++inEmergency;
        }
    }
    const int32_t money = player.resourcesForType(*model::ResourceType::Money());
    const auto& population = RulesSupport::present(player.populationTrack());
    const int32_t income = population.moneyIncomeForIndex(population.moneyIncomeIndex());
    // Each sector given up returns a disc, which offsets the one the new action takes: at index 5
    // with 2 sectors given up, the cost is read at index 4. The cost is added, so it lowers the
    // estimate as a negative number: money 4, income 5 and cost -7 leave 2.
    auto estimateGivingUp = [&](int32_t sectors) {
        int64_t discIndex = int64_t{index} + 1 - sectors;
        return ModelUtil::addInt(ModelUtil::addInt(money, income),
                                 influence.influenceCostForIndex(ModelUtil::addInt(0, discIndex)));
    };
    int32_t estimate = estimateGivingUp(withoutPlaces);
    // The extra 1 is the action being weighed itself; a negative estimate allows none at all.
    int32_t actions = estimate >= 0
                          ? AIHelperNode::potentialInfluencesToUseWithMoneyAfterUpkeep(estimate, index, playerModel) + 1
                          : 0;
    int64_t performed = int64_t{player.mainActionsPerformed()} + actions;
    if (performed < kWantedMainActions) {
        auto missing = static_cast<int32_t>(kWantedMainActions - performed);
        // Gives up no more emergency sectors than there are actions missing. With 1 action
        // performed and 1 more affordable, 1 is missing, so 1 of 2 emergency sectors goes. This
        // can lift a negative estimate to 0 or more.
        estimate = estimateGivingUp(withoutPlaces + std::min(missing, inEmergency));
    }
    return estimate;
}

void IsUpkeepToAcceptAICondition::evaluate() {
    AICondition::evaluate();
    const int32_t estimate = moneyEstimateAfterUpkeepWithStrategicBankruptcy();
    // The refusal comes before any write to the walk. On acceptance the result stays as the base
    // evaluation left it.
    if (estimate < 0) {
        setResult(false);
        return;
    }
    const auto& playerModel = currentPlayerModel();
    const auto& player = RulesSupport::present(playerModel);
    const auto& money = *model::ResourceType::Money();
    // With money 4 and an estimate of 2, 2 is reserved. With an estimate of 6 the difference is
    // -2: income covers the upkeep and nothing is reserved.
    int32_t reserved = ModelUtil::addInt(player.resourcesForType(money), -int64_t{estimate});
    if (reserved > 0) addReservedResourcesForResourceType(money, reserved);
    // Written on every acceptance, even when no money had to be reserved.
    walkData().setPotentialInfluencesToUse(
        ModelUtil::addInt(AIHelperNode::potentialInfluencesToUseWithMoneyAfterUpkeep(
                              estimate, RulesSupport::present(player.influenceTrack()).influenceIndex(), playerModel),
                          1));
}

}  // namespace tavimore::logic::ai::conditions
