/*
 * Weighs two resource types for one seat and puts the heavier first. compare calls
 * weightForResourceType for each type, which finds the seat's player and passes it to the Rerudo
 * or the common table according to the species name. Both tables add a base weight to at most one
 * bonus, and share affordableDiscs for the money bonus. The smallest bonus, 1, exceeds the largest
 * base, 0.3, so a type that earns a bonus outranks each type that earns none.
 */
#include "tavimore/logic/ai/helper/comparator/ResourceByWeightComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace tavimore::logic::ai::helper::comparator {

using model::ResourceType;
using model::player::PlayerModel;

ORVIK_DEFINE_CLASS(ResourceByWeightComparator,
                   "com.veltrane.logic.player.aiplayer.aihelper.comparator::ResourceByWeightComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

namespace {

// The common seat's materials bonus of the opening rounds: income below this...
constexpr int32_t kStarvedMaterialsIncome = 3;
// ...up to this round.
constexpr int32_t kOpeningLastRound = 1;
// Incomes at or below these still earn the materials and science bonuses.
constexpr int32_t kLowMaterialsIncome = 4;
constexpr int32_t kLowScienceIncome = 4;
// A science income of 5 or 6 therefore earns the bonus for a Rerudo seat but not for a common one.
constexpr int32_t kRerudoLowScienceIncome = 6;
// Money earns its bonus while no more influence discs than this are affordable.
constexpr int32_t kFewInfluenceDiscs = 3;

// The influence discs the seat's money income would still pay for.
int32_t affordableDiscs(const PlayerModel& player, const std::shared_ptr<PlayerModel>& playerModel) {
    // The projection starts from the track index lowered by the main actions already performed:
    // index 8 after 2 actions starts at 6. The result can thus change during a round as actions
    // are taken.
    int32_t startIndex =
        RulesSupport::present(player.influenceTrack()).influenceIndex() - player.mainActionsPerformed();
    return AIHelperNode::potentialInfluencesToUseWithMoneyAfterUpkeep(
        RulesSupport::present(player.populationTrack()).moneyIncome(), startIndex, playerModel);
}

}  // namespace

// The configuration is copied into the comparator, so the caller's AIConfig object need not
// outlive it.
ResourceByWeightComparator::ResourceByWeightComparator(std::shared_ptr<model::PlayerColor> playerColor,
                                                       const ai::helper::AIConfig& aiConfig)
    : _playerColor(std::move(playerColor)), _aiConfig(aiConfig) {}

int32_t ResourceByWeightComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    auto first = a.as<ResourceType>();
    auto second = b.as<ResourceType>();
    if (!first || !second) RulesSupport::throwNullReference();
    double firstWeight = weightForResourceType(first, _playerColor, _aiConfig);
    double secondWeight = weightForResourceType(second, _playerColor, _aiConfig);
    if (firstWeight > secondWeight) return -1;
    return firstWeight < secondWeight ? 1 : 0;
}

bool ResourceByWeightComparator::equals(const runtime::Value&) const {
    return false;
}

int32_t ResourceByWeightComparator::hashCode() const {
    return 0;
}

// The species is looked up at each call, so a single sort does this twice per comparison. A colour
// whose player has no species ends in the null-reference error.
double ResourceByWeightComparator::weightForResourceType(const std::shared_ptr<ResourceType>& resourceType,
                                                         const std::shared_ptr<model::PlayerColor>& playerColor,
                                                         const ai::helper::AIConfig& aiConfig) {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(aiConfig.gameModel()));
    if (RulesSupport::present(player->species()).name() == model::species::SpeciesFactory::rerudoSpecies()) {
        return rerudoWeightForResourceType(resourceType, player, aiConfig);
    }
    return commonWeightForResourceType(resourceType, player, aiConfig);
}

// With no bonus the order is money 0.3, science 0.2, materials 0.1. With bonuses it becomes
// materials 100.1 in the opening or 2.1 later, money 10.3 and science 1.2, so starved materials
// win at first but give way to scarce money afterwards.
double ResourceByWeightComparator::commonWeightForResourceType(const std::shared_ptr<ResourceType>& resourceType,
                                                               const std::shared_ptr<PlayerModel>& playerModel,
                                                               const ai::helper::AIConfig& aiConfig) {
    const auto& player = RulesSupport::present(playerModel);
    const auto& incomes = RulesSupport::present(player.populationTrack());
    double weight = 0;
    // Types are matched by pointer identity, so only the shared ResourceType instances are
    // recognised. Anything else falls through all three branches with weight 0 and ranks last.
    if (resourceType == ResourceType::Money()) {
        weight += BASE_WEIGHT_FOR_MONEY;
        if (affordableDiscs(player, playerModel) <= kFewInfluenceDiscs) {
            weight += WEIGHT_FOR_MONEY_FOR_MINIMAL_ACTIONS_COUNT;
        }
    } else if (resourceType == ResourceType::Science()) {
        weight += BASE_WEIGHT_FOR_SCIENCE;
        if (incomes.scienceIncome() <= kLowScienceIncome) weight += WEIGHT_FOR_SCIENCE_BELOW_OPTIMAL_LEVEL;
    } else if (resourceType == ResourceType::Materials()) {
        weight += BASE_WEIGHT_FOR_MATERIALS;
        int32_t income = incomes.materialsIncome();
        // The two materials bonuses exclude each other, and the stricter test has to come first
        // because an income below 3 also passes the second. Income 2 in round 1 earns 100; income
        // 2 in round 2, or income 3 in round 1, earns 2; income 5 earns nothing.
        if (income < kStarvedMaterialsIncome &&
            RulesSupport::present(aiConfig.gameModel()).currentRound() <= kOpeningLastRound) {
            weight += WEIGHT_FOR_MATERIALS_ON_BEGINNING;
        } else if (income <= kLowMaterialsIncome) {
            weight += WEIGHT_FOR_MATERIALS_BELOW_OPTIMAL_LEVEL;
        }
    }
    return weight;
}

double ResourceByWeightComparator::rerudoWeightForResourceType(const std::shared_ptr<ResourceType>& resourceType,
                                                               const std::shared_ptr<PlayerModel>& playerModel,
                                                               const ai::helper::AIConfig&) {
    const auto& player = RulesSupport::present(playerModel);
    const auto& incomes = RulesSupport::present(player.populationTrack());
    double weight = 0;
    if (resourceType == ResourceType::Money()) {
        weight += RERUDO_BASE_WEIGHT_FOR_MONEY;
        if (affordableDiscs(player, playerModel) <= kFewInfluenceDiscs) {
            weight += RERUDO_WEIGHT_FOR_MONEY_FOR_MINIMAL_ACTIONS_COUNT;
        }
    } else if (resourceType == ResourceType::Science()) {
        weight += RERUDO_BASE_WEIGHT_FOR_SCIENCE;
        if (incomes.scienceIncome() <= kRerudoLowScienceIncome) {
            weight += RERUDO_WEIGHT_FOR_SCIENCE_BELOW_OPTIMAL_LEVEL;
        }
    } else if (resourceType == ResourceType::Materials()) {
        // Materials have no opening bonus here, which is why the configuration goes unused: income
        // 2 in round 1 gives 1.1, where the common table gives 100.1.
        weight += RERUDO_BASE_WEIGHT_FOR_MATERIALS;
        if (incomes.materialsIncome() <= kLowMaterialsIncome) weight += RERUDO_WEIGHT_FOR_MATERIALS_BELOW_OPTIMAL_LEVEL;
    }
    return weight;
}

}  // namespace tavimore::logic::ai::helper::comparator
