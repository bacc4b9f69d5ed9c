/*
 * Builds the requests that place or withdraw influence discs: for the influence action, for taking
 * control of given hexes and for bankruptcy. The first two choose hexes in the order given, up to
 * what the action and the influence track allow. Bankruptcy instead plays the removals out on a
 * copy of the model, one sector at a time, until the money after upkeep is no longer negative. It
 * then reports the hexes given up and how far each population track moved, so both parts of that
 * request come from the same run.
 */
#include "tavimore/logic/ai/strategies/action/AIInfluenceStrategy.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/AvailableHexesToInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

namespace tavimore::logic::ai::strategies::action {

using ai::conditions::AvailableHexesToInfluenceAICondition;
using ai::conditions::OfferedAction;
using model::GameModelNode;
using model::ModelUtil;
using model::ResourceType;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using request::action::InfluenceRequest;
using request::combat::TakeControlRequest;
using request::upkeep::BankruptcyRequest;

ORVIK_DEFINE_CLASS(AIInfluenceStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIInfluenceStrategy", AIStrategy)

AIInfluenceStrategy::AIInfluenceStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIInfluenceStrategy::~AIInfluenceStrategy() = default;

AIStrategy::RequestsPtr AIInfluenceStrategy::requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                                                    const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    auto result = Requests::create();
    auto condition = findFulfilledAvailableHexesToInfluenceAIConditionInConditions(RulesSupport::present(conditions));
    if (!condition) {
        // No hex to take: the action still gets its answer, placing nothing.
        result->add(influenceRequestWithHexIndexesToAdd(ArrayList::create(), ArrayList::create()));
        return result;
    }
    // Looked up only once there is a hex to work with, so the empty answer above does not need the
    // ability. From here on its absence is an error.
    int32_t factor =
        RulesSupport::present(OfferedAction::of<model::speciesability::InfluenceSpeciesAbility>(player))
            .influenceFactor();
    // Removals are chosen first because they do two things to the additions: they use up part of
    // the factor and they free discs. With a factor of 2 and one removal, one addition is left.
    auto toRemove = hexIndexesFromHexModels(condition->availableHexesToRemove(), factor);
    factor -= toRemove->size();
    // Each added disc comes off the track after the one the action itself
    // takes; the discs taken back return to it first.
    const auto& track = RulesSupport::present(player.influenceTrack());
    // With a maximum index of 13, an index of 12 and one disc taken back, this gives 13 - 12 - 1 +
    // 1 = 1 disc to place. With the track at its maximum and nothing taken back the result is -1,
    // which hexIndexesFromHexModels treats like 0 and adds nothing.
    const int32_t discs = track.influenceMaxIndex() - track.influenceIndex() - 1 + toRemove->size();
    auto toAdd = hexIndexesFromHexModels(condition->availableHexesToInfluence(), std::min(factor, discs));
    result->add(influenceRequestWithHexIndexesToAdd(std::move(toAdd), std::move(toRemove)));
    return result;
}

AIStrategy::RequestsPtr AIInfluenceStrategy::takeControlRequestsWithHexIndexes(
    const ArrayListPtr& hexIndexes, const model::player::PlayerModelPtr& playerModel, RequestsPtr result) {
    RulesSupport::present(playerModel);
    // Only the hexes to add are limited by the discs; the request also carries the full list it
    // was asked about.
    auto toAdd = hexIndexesToAddFromHexIndexes(RulesSupport::present(hexIndexes), playerModel);
    // A list passed in is extended, so a caller can gather several requests in one; null starts a
    // new list.
    if (!result) result = Requests::create();
    result->add(takeControlRequestForHexIndexes(hexIndexes, std::move(toAdd)));
    return result;
}

AIStrategy::RequestsPtr AIInfluenceStrategy::bankruptcyRequests(const model::player::PlayerModelPtr& playerModel) {
    RulesSupport::present(playerModel);
    // Filled by the call below as its second result, so that call has to come before the request
    // is built. A player who needs no removal still gets a request, with an empty list of hexes.
    PopulationTargetsPtr targets;
    auto toRemove = hexIndexesToRemoveWithPlayerModel(playerModel, targets);
    auto result = Requests::create();
    result->add(bankruptcyRequestWithHexIndexesToRemove(std::move(toRemove), std::move(targets)));
    return result;
}

// Accepts each hex without looking at it, so in hexIndexesToAddFromHexIndexes only the free discs
// limit what is taken.
bool AIInfluenceStrategy::isInfluenceSectorOnHexModel(const std::shared_ptr<model::board::HexModel>&,
                                                      const model::player::PlayerModelPtr&, const helper::AIConfig&) {
    return true;
}

ArrayListPtr AIInfluenceStrategy::hexIndexesFromHexModels(const std::shared_ptr<HexModels>& hexModels, int32_t limit) {
    auto indexes = ArrayList::create();
    if (!hexModels) return indexes;
    for (const auto& hex : *hexModels) {
        // Tested before adding, so a limit of zero or below gives an empty list. A missing list
        // gives the same, and callers need not check for either.
        if (indexes->size() >= limit) break;
        indexes->add(runtime::Value(RulesSupport::present(hex).idx()));
    }
    return indexes;
}

ArrayListPtr AIInfluenceStrategy::hexIndexesToAddFromHexIndexes(const ArrayList& hexIndexes,
                                                                const model::player::PlayerModelPtr& playerModel) {
    const auto& track = RulesSupport::present(RulesSupport::present(playerModel).influenceTrack());
    // No disc is held back for an action here, unlike in requestsWithConditions. With a maximum
    // index of 13 and an index of 11, two hexes can be taken.
    const int32_t freeDiscs = track.influenceMaxIndex() - track.influenceIndex();
    const auto& board = RulesSupport::present(RulesSupport::present(aiConfig().gameModel()).boardModel());
    auto taken = ArrayList::create();
    for (int32_t i = 0; i < hexIndexes.size(); ++i) {
        if (taken->size() >= freeDiscs) break;
        const int32_t hexIndex = ModelUtil::intAt(hexIndexes, i);
        // A hex that is turned down uses no disc, so the search moves on to later hexes. With two
        // free discs and four hexes of which the second is refused, the first and third are taken.
        if (isInfluenceSectorOnHexModel(board.hexModelForIndex(hexIndex), playerModel, aiConfig())) {
            taken->add(runtime::Value(hexIndex));
        }
    }
    return taken;
}

ArrayListPtr AIInfluenceStrategy::hexIndexesToRemoveWithPlayerModel(const model::player::PlayerModelPtr& playerModel,
                                                                    PopulationTargetsPtr& populationTargets) {
    // Every removal is tried on a copy, so the decision's model stays as it is.
    auto copy = GameModelNode::smartPartialCopyForUI(RulesSupport::present(aiConfig().gameModel()));
    // Rules and helper are shared with the real configuration and only the model differs, so each
    // question asked through this configuration sees the removals made so far.
    const helper::AIConfig copyConfig(copy, aiConfig().gameRules(), aiConfig().aiHelper());
    auto& rules = RulesSupport::present(copyConfig.gameRules());
    const auto& helper = RulesSupport::present(copyConfig.aiHelper());
    const auto& color = RulesSupport::present(playerModel).color();
    // The given player serves only to name the colour. The tracks must come from the copy's
    // player, or the loop below would not see its own changes.
    auto player = RulesSupport::playerModelFor(color, *copy);
    auto& population = RulesSupport::present(player->populationTrack());
    const auto& influence = RulesSupport::present(player->influenceTrack());

    const auto& types = ResourceType::all();
    std::array<int32_t, 3> startIndexes{};
    // The starting positions are kept because the loop moves the tracks, and the targets are
    // worked out from the difference at the end.
    for (size_t i = 0; i < types.size(); ++i) startIndexes[i] = population.incomeIndexForResourceType(types[i]);

    auto owned = helper.playerOwnedSectorsForPlayerModel(player, copyConfig);
    // The helper ranks the owned sectors from poor to good, then the rules have the last word on
    // the order in which hexes are given up.
    auto poorFirst = helper.sortSectorsFromPoorToGood(owned, color, copyConfig);
    auto candidates =
        rules.sortHexesForBankruptcyWithHexModels(helper.fromSectorsToHexes(*poorFirst, copyConfig), copy);

    // Freed cubes go back to the least wanted track first, money last of all.
    auto all = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& type : types) all->add(type);
    auto order = helper.sortResourceTypes(*all, color, copyConfig);
    const int32_t money = order->indexOf(runtime::Value(ResourceType::Money()));
    // Index 0 needs no move. Money is taken out before it is put in front, so the list holds it
    // once.
    if (money > 0) {
        order->removeAt(money);
        order->addAt(0, ResourceType::Money());
    }

    auto removed = ArrayList::create();
    for (int32_t next = 0; next < candidates->size(); ++next) {
        // Asked before each removal with the influence index read afresh, so no sector is given up
        // beyond what is needed, and none at all if the money already suffices. If the candidates
        // run out first, the loop ends with the money still negative.
        if (rules.moneyAfterUpkeepForPlayerModel(player, influence.influenceIndex(), copy) >= 0) break;
        const int32_t hexIndex = RulesSupport::present(candidates->at(next)).idx();
        removed->add(runtime::Value(hexIndex));
        // Declared inside the loop so that each sector starts from zero; removeInfluenceSector
        // reports the cubes it frees through them.
        int32_t wildCubes = 0;
        int32_t orbitalCubes = 0;
        rules.removeInfluenceSector(hexIndex, wildCubes, orbitalCubes, color, copy);
        // A sector without such cubes needs no place on the tracks, but its removal stands and the
        // next pass checks the money again.
        if (wildCubes == 0 && orbitalCubes == 0) continue;
        auto returned =
            helper.populationTargetsWithPopulationCount(wildCubes, orbitalCubes, *order, player, copyConfig);
        for (const auto& type : types) {
            const int32_t count = RulesSupport::present(returned).valueFor(type, 0);
            // Returned cubes move the index down. It happens on the copy at once, so the next
            // upkeep check and the next distribution both start from the new position.
            if (count > 0) population.changeIncomeIndexForResourceType(type, -count);
        }
    }

    populationTargets = orvik::collection::TypedMap<std::shared_ptr<ResourceType>, int32_t>::create();
    for (size_t i = 0; i < types.size(); ++i) {
        // The sign is turned so that returned cubes count as positive: a track that went from
        // index 5 to 3 gives 2. Each type gets an entry, 0 if its track did not move.
        populationTargets->set(types[i], startIndexes[i] - population.incomeIndexForResourceType(types[i]));
    }
    return removed;
}

std::shared_ptr<AvailableHexesToInfluenceAICondition>
AIInfluenceStrategy::findFulfilledAvailableHexesToInfluenceAIConditionInConditions(const Conditions& conditions) {
    for (const auto& condition : conditions) {
        // A condition of another kind casts to null and is passed over, as is one of this kind
        // that is not fulfilled. The first match wins, so the order of the list matters.
        auto influence = std::dynamic_pointer_cast<AvailableHexesToInfluenceAICondition>(condition);
        if (influence && influence->isFulfill()) return influence;
    }
    return nullptr;
}

request::action::InfluenceRequestPtr AIInfluenceStrategy::influenceRequestWithHexIndexesToAdd(
    ArrayListPtr hexIndexesToAdd, ArrayListPtr hexIndexesToRemove) {
    auto request = std::make_shared<InfluenceRequest>();
    request->setHexIndexesToRemove(std::move(hexIndexesToRemove));
    request->setHexIndexesToAdd(std::move(hexIndexesToAdd));
    return request;
}

request::combat::TakeControlRequestPtr AIInfluenceStrategy::takeControlRequestForHexIndexes(
    ArrayListPtr hexIndexes, ArrayListPtr hexIndexesToAdd) {
    // The constructor takes the hexes asked about, the setter the part of them to be taken. An
    // empty second list therefore still answers for the hexes in the first.
    auto request = std::make_shared<TakeControlRequest>(std::move(hexIndexes));
    request->setHexIndexesToAdd(std::move(hexIndexesToAdd));
    return request;
}

request::upkeep::BankruptcyRequestPtr AIInfluenceStrategy::bankruptcyRequestWithHexIndexesToRemove(
    ArrayListPtr hexIndexesToRemove, PopulationTargetsPtr populationTargets) {
    auto request = std::make_shared<BankruptcyRequest>();
    request->setHexIndexesToRemove(std::move(hexIndexesToRemove));
    request->setPopulationTargets(std::move(populationTargets));
    return request;
}

}  // namespace tavimore::logic::ai::strategies::action
