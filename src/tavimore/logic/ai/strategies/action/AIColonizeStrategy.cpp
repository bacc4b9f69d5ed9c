/*
 * Chooses which free population places the seat colonises and with which resource. The route is
 * searched for a fulfilled colonisation condition, its places are ranked, and each is then played
 * on a partial copy of the game model so that the next choice sees the cubes already spent. Only
 * afterwards is the planned list cut to the number of ships to use and written into the request.
 * The real model serves for ranking and ship counts, while the copy takes the trial placements.
 */
#include "tavimore/logic/ai/strategies/action/AIColonizeStrategy.h"

#include <algorithm>
#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/comparator/ColonizationInfoByPriorityComparator.h"
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAICondition.h"
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAfterInfluenceActionAICondition.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::ai::strategies::action {

using comparator::ColonizationInfoByPriorityComparator;
using ai::conditions::NotFullyColonizedSystemAfterInfluenceActionAICondition;
using ai::conditions::NotFullyColonizedSystemAICondition;
using model::GameModelNode;
using model::ResourceType;
using request::action::ColonizeRequest;
using request::action::colonize::ColonizationInfo;

ORVIK_DEFINE_CLASS(AIColonizeStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIColonizeStrategy", AIStrategy)

AIColonizeStrategy::AIColonizeStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIColonizeStrategy::~AIColonizeStrategy() = default;

AIStrategy::RequestsPtr AIColonizeStrategy::requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                                                   const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    auto result = Requests::create();
    // The search also returns the after-influence condition, which is why its kind is tested again
    // below before the ship count is settled.
    auto condition = findFulfilledNotFullyColonizedSystemAIConditionInConditions(RulesSupport::present(conditions));
    if (!condition) {
        // No fulfilled condition still yields a request, a cancelled one, so the caller gets one
        // answer on this path too.
        result->add(colonizeRequestWithIsCanceled(true, ColonizationInfos::create(), player.currentColonyShips()));
        return result;
    }
    auto kept = sortPotentialColonizationsByPriority(condition->potentialColonizations(), playerModel, aiConfig());
    int32_t count = player.currentColonyShips();
    // After an Influence action only the ships beyond the maximum are used
    // now: those would be lost.
    if (std::dynamic_pointer_cast<NotFullyColonizedSystemAfterInfluenceActionAICondition>(condition)) {
        // With 4 current ships and a maximum of 3, count becomes 1 and only the best-ranked place
        // is used. The request is still built with the full 4, since the ship count it reports and
        // the number of places it may fill are separate arguments.
        count -= player.maximalColonyShips();
    }
    const bool isCanceled = player.currentColonyShips() <= 0 || RulesSupport::present(kept).isEmpty();
    result->add(colonizeRequestWithIsCanceled(isCanceled, kept, player.currentColonyShips(), count));
    return result;
}

std::shared_ptr<AIColonizeStrategy::ColonizationInfos> AIColonizeStrategy::sortPotentialColonizationsByPriority(
    const std::shared_ptr<ColonizationInfos>& potentialColonizations, const model::player::PlayerModelPtr& playerModel,
    const helper::AIConfig& aiConfig) {
    // A null list of places gives an empty result rather than an error, and the request is then
    // cancelled for want of places.
    auto kept = ColonizationInfos::create();
    if (!potentialColonizations) return kept;
    const auto& color = RulesSupport::present(playerModel).color();
    const auto& helper = RulesSupport::present(aiConfig.aiHelper());
    auto& rules = RulesSupport::present(aiConfig.gameRules());

    auto all = ResourceTypes::create();
    for (const auto& type : ResourceType::all()) all->add(type);
    // Sorting works on a new list because the condition's own list must keep its order; the
    // entries themselves are shared and are only read.
    auto sorted = ColonizationInfos::create(potentialColonizations->size());
    for (const auto& info : *potentialColonizations) sorted->add(info);
    // The resource ranking handed to the comparator is computed once, from the real model, so the
    // order of places does not shift as cubes are placed on the copy.
    orvik::collection::CollectionUtil::sort(
        *sorted, std::make_shared<ColonizationInfoByPriorityComparator>(
                     helper.sortResourceTypes(*all, color, aiConfig), aiConfig.gameModel()));

    // Each planned cube is placed on a copy, so that the later places see
    // the tracks as they will be.
    auto copy = GameModelNode::smartPartialCopyForUI(RulesSupport::present(aiConfig.gameModel()));
    // Same rules and helper, but the copied model: through this config the helper's choice of
    // resource follows the planned tracks instead of the real ones.
    const helper::AIConfig planning(copy, aiConfig.gameRules(), aiConfig.aiHelper());
    // The player must come from the copy as well. The playerModel argument belongs to the real
    // game, and its tracks would not show the cubes planned so far.
    auto planningPlayer = RulesSupport::playerModelFor(color, *copy);
    const auto& board = RulesSupport::present(copy->boardModel());
    for (const auto& entry : *sorted) {
        const auto& info = RulesSupport::present(entry);
        const auto& place = RulesSupport::present(
            board.findPopulationPlace(info.hexIndex(), info.planetIndex(), info.populationPlaceIndex()));
        const auto& accepted = RulesSupport::present(place.acceptedResourcesTypes());
        // Tested before the helper is asked for a type, so a place whose accepted tracks are all
        // used up is skipped and costs no ship. Lower-ranked places still get their turn.
        if (!isSufficientIncomeWithAcceptedResources(accepted, *planningPlayer)) continue;
        auto type = helper.bestResourceTypeToChooseFromAcceptedResourceType(accepted, color, planning);
        // This has to happen before the next place is examined. With one cube left on a track, the
        // first place takes it and a second place accepting only that resource is then dropped.
        rules.colonize(info.hexIndex(), info.planetIndex(), info.populationPlaceIndex(), type, color, copy);
        kept->add(std::make_shared<ColonizationInfo>(type, info.hexIndex(), info.planetIndex(),
                                                     info.populationPlaceIndex()));
    }
    return kept;
}

bool AIColonizeStrategy::isSufficientIncomeWithAcceptedResources(const ResourceTypes& acceptedResources,
                                                                 const model::player::PlayerModel& playerModel) {
    const auto& track = RulesSupport::present(playerModel.populationTrack());
    for (const auto& type : acceptedResources) {
        // The index must have room for one more step. On a track of size 12, index 10 passes (11 <
        // 12) and index 11 fails (12 < 12). One such track is enough, and an empty list of
        // accepted resources gives false.
        if (track.incomeIndexForResourceType(type) + 1 < track.incomeSizeForResourceType(type)) return true;
    }
    return false;
}

request::action::ColonizeRequestPtr AIColonizeStrategy::colonizeRequestWithIsCanceled(
    bool isCanceled, const std::shared_ptr<ColonizationInfos>& colonizations, int32_t colonyShipsCount,
    int32_t shipsToUse) {
    auto request = std::make_shared<ColonizeRequest>(colonyShipsCount);
    request->setIsCanceled(isCanceled);
    if (isCanceled || !colonizations) return request;
    // Cutting the tail is sound because each place was planned after the better-ranked ones and
    // depends on those alone. With 2 ships and 5 places the first 2 are sent; with 3 ships and 1
    // place, just that one. A zero or negative shipsToUse adds none.
    const int32_t count = std::min(shipsToUse, colonizations->size());
    for (int32_t i = 0; i < count; ++i) {
        const auto& info = RulesSupport::present(colonizations->at(i));
        request->colonize(info.hexIndex(), info.planetIndex(), info.populationPlaceIndex(), info.resourceType());
    }
    return request;
}

std::shared_ptr<NotFullyColonizedSystemAICondition>
AIColonizeStrategy::findFulfilledNotFullyColonizedSystemAIConditionInConditions(const Conditions& conditions) {
    for (const auto& condition : conditions) {
        auto colonization = std::dynamic_pointer_cast<NotFullyColonizedSystemAICondition>(condition);
        // An unfulfilled condition does not end the search; a later one on the route may still
        // supply the places.
        if (colonization && colonization->isFulfill()) return colonization;
    }
    return nullptr;
}

}  // namespace tavimore::logic::ai::strategies::action
