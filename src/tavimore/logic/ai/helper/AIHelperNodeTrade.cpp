// The helper's resources, trade and diplomacy.
#include "tavimore/logic/ai/helper/AIHelperNode.h"

#include <algorithm>
#include <memory>

#include "runtime/Number.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTileAbstract.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/trade/TradeAttribute.h"

namespace tavimore::logic::ai::helper {

namespace {

// Below this science or money income the AI never counts on buying materials.
constexpr int32_t kIncomeToBuyMaterials = 6;
// The most materials it counts on from one trade.
constexpr int32_t kMaterialsFromOneTrade = 2;
// The money-to-resource ratio at which it counts on 1 unit at most; above it, on none.
constexpr int32_t kCostlyTradeRatio = 3;

const model::trade::TradeAttribute& tradeOf(const model::player::PlayerModel& player) {
    return RulesSupport::present(RulesSupport::present(player.species()).tradeAttribute());
}

}  // namespace

// Counts how many steps past startIndex the money can carry, stopping at the first step it can't.
// The track's costs are added, so a dearer step has a lower number. With 3 money, 0 at the start
// and then -1, -2, -3 and -5, the money left is 2, 1, 0 and -2, and the answer is 3.
int32_t AIHelperNode::potentialInfluencesToUseWithMoneyAfterUpkeep(int32_t moneyAfterUpkeepWithNextAction,
                                                                   int32_t startIndex,
                                                                   const Ptr<PlayerModel>& playerModel) {
    // Money already below zero allows no step at all, and the player model is not looked at.
    if (moneyAfterUpkeepWithNextAction < 0) return 0;
    const auto& track = RulesSupport::present(RulesSupport::present(playerModel).influenceTrack());
    double startUpkeep = track.influenceCostForIndex(startIndex);
    int32_t count = 0;
    for (int32_t index = startIndex + 1; index <= track.influenceMaxIndex(); ++index) {
        // The start's cost is subtracted because the money given already includes it; just the
        // difference between the two places counts. The sum is made in doubles, so it can't
        // overflow an int32_t. Exactly zero left still pays for the step.
        double moneyLeft = static_cast<double>(moneyAfterUpkeepWithNextAction) +
                           static_cast<double>(track.influenceCostForIndex(index)) - startUpkeep;
        if (moneyLeft < 0) break;
        ++count;
    }
    return count;
}

// Adds to the player model what a trade could bring in of one resource type. Nothing is taken off
// in exchange here, so the model then holds an estimate and not the outcome of a trade. The model
// passed in is itself changed.
void AIHelperNode::applyResourcesFromTradeForResourceType(const Ptr<ResourceType>& resourceType,
                                                          const Ptr<PlayerModel>& playerModel,
                                                          const AIConfig& aiConfig) const {
    auto& player = RulesSupport::present(playerModel);
    const auto& type = RulesSupport::present(resourceType);
    bool materials = resourceType == ResourceType::Materials();
    if (materials) {
        const auto& incomes = RulesSupport::present(player.populationTrack());
        // Both incomes must be below the limit to give up. Science 6 with money 2 goes on, while 5
        // and 5 leaves the player unchanged.
        if (incomes.scienceIncome() < kIncomeToBuyMaterials && incomes.moneyIncome() < kIncomeToBuyMaterials) return;
    }
    int32_t amount = RulesSupport::present(aiConfig.gameRules())
                         .maximalResourcesToObtainByTradeForResourceType(resourceType, player.color(),
                                                                         aiConfig.gameModel());
    // This cap comes before the ratio is looked at, and the ratio can just lower the amount
    // further. Materials with 5 obtainable become 2 here, then stay 2 at ratio 2, become 1 at
    // ratio 3 and 0 at ratio 4.
    if (materials) amount = std::min(amount, kMaterialsFromOneTrade);
    int32_t ratio = tradeOf(player).tradeRatioFromTo(*ResourceType::Money(), type);
    if (ratio == kCostlyTradeRatio) {
        amount = std::min(amount, 1);
    } else if (ratio > kCostlyTradeRatio) {
        amount = 0;
    }
    player.addResources(amount, type);
}

// The order matters because sourceResourceForTradeWithDestinationTrade takes the first type that
// can give anything. Whatever is not Science, a null type included, gets the second order.
auto AIHelperNode::resourcePrioritiesForTradeResourceType(const Ptr<ResourceType>& resourceType)
    -> TypedListPtr<ResourceType> {
    auto priorities = TypedList<ResourceType>::create(3);
    if (resourceType == ResourceType::Science()) {
        priorities->add(ResourceType::Money());
        priorities->add(ResourceType::Materials());
        priorities->add(ResourceType::Science());
    } else {
        priorities->add(ResourceType::Materials());
        priorities->add(ResourceType::Science());
        priorities->add(ResourceType::Money());
    }
    return priorities;
}

// Takes the first type in priority order that can give anything, not the cheapest one, and puts
// the price in that type into sourceCount. Null with a count of 0 means that no type can give
// anything.
auto AIHelperNode::sourceResourceForTradeWithDestinationTrade(const Ptr<ResourceType>& wantedType,
                                                              int32_t wantedCount,
                                                              const TypedList<ResourceType>& priorities,
                                                              int32_t& sourceCount,
                                                              const Ptr<PlayerModel>& playerModel,
                                                              const AIConfig& aiConfig) const
    -> Ptr<ResourceType> {
    sourceCount = 0;
    const auto& player = RulesSupport::present(playerModel);
    auto& rules = RulesSupport::present(aiConfig.gameRules());
    for (const auto& type : priorities) {
        // The amount may fall short of what is wanted, and the price is then for the smaller
        // amount. With 4 wanted, a first type giving 0 is passed over and a second giving 3 is
        // returned with the price of 3.
        int32_t amount = std::min(
            rules.maximalResourcesFromTradeForResourceType(type, player.color(), aiConfig.gameModel()), wantedCount);
        if (amount == 0) continue;
        sourceCount = resourceCountForTradeFromResourceType(type, wantedType, amount, playerModel);
        return type;
    }
    return nullptr;
}

// The price is the wanted count times the units given per trade, divided by the units that come
// back. For 3 wanted at 2 given for 1 back, that is 3 * 2 / 1 = 6.
int32_t AIHelperNode::resourceCountForTradeFromResourceType(const Ptr<ResourceType>& sourceType,
                                                            const Ptr<ResourceType>& wantedType, int32_t wantedCount,
                                                            const Ptr<PlayerModel>& playerModel) {
    const auto& trade = tradeOf(RulesSupport::present(playerModel));
    const auto& source = RulesSupport::present(sourceType);
    const auto& wanted = RulesSupport::present(wantedType);
    int32_t back = trade.tradeRatioToFrom(wanted, source);
    // Nothing coming back means there is no such trade. Without this test the division by zero
    // would hand an infinity or NaN to the conversion below.
    if (back == 0) return 0;
    // Doubles keep the product from overflowing and the quotient from being cut before toInt32
    // makes it whole.
    double cost = static_cast<double>(wantedCount) * static_cast<double>(trade.tradeRatioFromTo(source, wanted)) /
                  static_cast<double>(back);
    return runtime::Number::toInt32(cost);
}

// The second color takes no part in the answer, so it is the same whoever the other player is.
bool AIHelperNode::isAgreeForAllianceCurrentPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                        const Ptr<PlayerColor>&, const AIConfig& aiConfig) const {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(aiConfig.gameModel()));
    const auto& track = RulesSupport::present(player->reputationTrack());
    int32_t index = track.optimalIndexToReplaceForReputationType(model::reputation::ReputationType::Ambassador());
    if (index >= 0) {
        // A free space holds nothing; an ambassador there is never replaced.
        if (auto tile = track.reputationTrack()->at(index)) {
            // A tile of another class makes the cast null and the answer no. A reputation tile is
            // given up just when it is worth exactly 1 point; one worth 2 already refuses the
            // alliance.
            auto reputation = std::dynamic_pointer_cast<model::reputation::ReputationTile>(tile);
            if (!reputation || reputation->victoryPoints() != 1) return false;
        }
    }
    // The answer names the track its ambassador's cube leaves; with every
    // track full there is none to name.
    return bestResourceTypeToChooseFromAcceptedResourceType(*allResourceTypes(), playerColor, aiConfig) != nullptr;
}

}  // namespace tavimore::logic::ai::helper
