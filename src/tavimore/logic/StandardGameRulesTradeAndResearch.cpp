// The rules of trade, research and the artifact key.
#include "tavimore/logic/StandardGameRules.h"

#include <climits>
#include <string>

#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/iterator/Iterator.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/trade/TradeAttribute.h"

namespace tavimore::logic {

namespace {

using model::player::PlayerModelPtr;
using model::research::technology::TechnologyFactory;
using model::speciesability::BuildSpeciesAbility;
using Rules = GameRulesNode;

// Carries out research and trade for one player and answers the questions asked before them: what
// is allowed, what it costs and what a trade would bring. The player is found through playerFor,
// and the trade ratios come from the player's species. Price and permission both depend on how far
// the player's track has filled in the technology's category. Only researchTechnologyWithIdx and
// tradeFromToResourceType change the model; they do not run the matching can... tests themselves,
// so these belong before the call. The other methods read the model, and two of them can fill a
// list handed in by the caller.
template <class T>
T& present(const std::shared_ptr<T>& object) {
    return RulesSupport::present(object);
}

PlayerModelPtr playerFor(const Rules::Ptr<Rules::PlayerColor>& color, const Rules::Ptr<Rules::GameModel>& gameModel) {
    return RulesSupport::playerModelFor(color, present(gameModel));
}

const model::trade::TradeAttribute& tradeAttributeOf(const model::player::PlayerModel& player) {
    return present(present(player.species()).tradeAttribute());
}

// Whole numbers rounded down (toward minus infinity), for the trade
// forecasts; the trade itself cuts toward zero.
int32_t floorDivide(int64_t dividend, int64_t divisor) {
    int64_t quotient = dividend / divisor;
    if ((dividend % divisor != 0) && ((dividend < 0) != (divisor < 0))) --quotient;
    return static_cast<int32_t>(quotient);
}

// What the stock of `from` would bring in `to` units, rounded down; 0 when
// the species gives no ratio for the pair.
int32_t obtainableFrom(const model::player::PlayerModel& player, const model::ResourceType& from,
                       const model::ResourceType& to) {
    const auto& trade = tradeAttributeOf(player);
    int32_t given = trade.tradeRatioFromTo(from, to);
    if (given == 0) return 0;
    // With 7 units in stock and a ratio of 3 given for 2 received, this is 14 / 3, so 4.
    // Multiplying before dividing keeps the part that 7 / 3 would lose, and 64 bits keep the
    // product from overflowing.
    return floorDivide(int64_t{player.resourcesForType(from)} * trade.tradeRatioToFrom(to, from), given);
}

}  // namespace

void StandardGameRules::researchTechnologyWithIdx(int32_t technologyIdx, bool isFree,
                                                  const Ptr<PlayerColor>& playerColor,
                                                  const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    auto technology = gameModel->technologyForIdx(technologyIdx);
    if (!technology) RulesSupport::throwNullReference();
    // Everything the research needs is looked up before anything changes, so
    // that a model missing a piece is refused as it was.
    int32_t price = currentTechnologyCost(technology, playerColor, gameModel);
    auto& technologyTrack = present(player->technologyTrack());
    auto& researchTrack = present(gameModel->researchTrack());
    auto part = gameModel->shipPartForName(technology->name());
    // The result is not used: the call is here for its check alone, as the parts are needed only
    // after the price has been paid.
    if (part) present(player->shipParts());
    const std::string& name = technology->name();
    std::shared_ptr<BuildSpeciesAbility> buildAbility;
    int32_t extraDiscs = 0;
    if (name == TechnologyFactory::nanorobotsTechnology()) {
        const auto& abilities = present(present(player->species()).speciesAbilities());
        // A negative index means the species has no such ability. The research is then refused
        // here, while science, tracks and parts are still untouched.
        int32_t at = abilities.indexOfClass(&BuildSpeciesAbility::staticClass());
        buildAbility = at < 0 ? nullptr : abilities.getAs<BuildSpeciesAbility>(at);
        if (!buildAbility) RulesSupport::throwNullReference();
    } else if (name == TechnologyFactory::advancedRoboticsTechnology()) {
        extraDiscs = 1;
    } else if (name == TechnologyFactory::quantumGridTechnology()) {
        extraDiscs = 2;
    }
    // The same early check for the influence track, made only for the two technologies that move
    // it.
    if (extraDiscs != 0) present(player->influenceTrack());

    // From here on the model changes. A free technology skips just the payment; the steps below
    // are the same for both.
    if (!isFree) player->subtractResource(price, *model::ResourceType::Science());
    technologyTrack.addTechnology(technology);
    // The technology leaves the shared research track as it enters the player's own, so the two
    // calls belong together.
    researchTrack.removeTechnology(technology);
    // Part technologies give their part for good: no game places 10000.
    if (part) player->shipParts()->addCount(runtime::Value(part), 10000);
    // The bonus adds to the present factor, so a species that starts with 2 goes to 3.
    if (buildAbility) buildAbility->setBuildFactor(buildAbility->buildFactor() + 1);
    if (extraDiscs != 0) {
        auto& influence = *player->influenceTrack();
        // Both indexes move down by the same amount, which keeps the distance between them: with
        // two extra discs, 5 and 2 become 3 and 0. Start sectors move the index up in
        // setupPlayerColor, so a lower index means fewer discs in use.
        influence.setInfluenceIndex(influence.influenceIndex() - extraDiscs);
        influence.setInfluenceStartIndex(influence.influenceStartIndex() - extraDiscs);
    }
}

void StandardGameRules::tradeFromToResourceType(const Ptr<ResourceType>& sourceType, const Ptr<ResourceType>& destType,
                                                int32_t sourceCount, const Ptr<PlayerColor>& playerColor,
                                                const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    const ResourceType& source = present(sourceType);
    const ResourceType& dest = present(destType);
    const auto& trade = tradeAttributeOf(*player);
    int32_t given = trade.tradeRatioFromTo(source, dest);
    // No ratio for the pair means no trade: nothing is paid, and the division below is never
    // reached with zero.
    if (given == 0) return;
    int32_t received = trade.tradeRatioToFrom(dest, source);
    // The whole count is paid, also beyond the last full ratio; the gain is
    // cut toward zero.
    auto gained = static_cast<int32_t>(int64_t{sourceCount} * received / given);
    player->subtractResource(sourceCount, source);
    player->addResources(gained, dest);
}

int32_t StandardGameRules::packetsCountForArtifactKeyForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                    const Ptr<GameModel>& gameModel) {
    const auto& sectors = present(present(present(gameModel).boardModel()).sectors());
    int32_t count = 0;
    for (int32_t i = 0, n = sectors.size(); i < n; ++i) {
        const auto& sector = sectors.at(i);
        // Colours are matched by pointer. The test on playerColor matters because a null colour
        // would otherwise match a sector whose owner is null; as it stands, a null colour gives 0.
        if (sector && playerColor && sector->ownerColor() == playerColor && sector->isArtifact()) ++count;
    }
    return count;
}

int32_t StandardGameRules::packetSizeForArtifactKey() { return 5; }

auto StandardGameRules::cheapestTechnologyIdxesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                              const Ptr<GameModel>& gameModel,
                                                              const ArrayListPtr& result) -> ArrayListPtr {
    auto player = playerFor(playerColor, gameModel);
    const auto& technologyTrack = present(player->technologyTrack());
    // A list passed in is filled in place and returned. If no technology qualifies, it comes back
    // with its former entries.
    ArrayListPtr indexes = result ? result : ArrayList::create();
    // Starting at the largest value lets the first technology that qualifies set the price,
    // whatever it costs up to that limit.
    int32_t best = INT32_MAX;
    auto walk = present(present(gameModel->researchTrack()).technologies()).iterator();
    while (walk->hasNext()) {
        auto technology = walk->next().cast<Technology>();
        if (!technology) continue;
        if (technologyTrack.hasTechnologyWithName(technology->name()) ||
            !canResearchTechnology(technology, true, playerColor, gameModel)) {
            continue;
        }
        // The comparison uses the plain cost, without the track discount. For costs 4, 3, 3, 5 the
        // list first holds the 4, is cleared for the first 3, gains the second 3 and ignores the
        // 5.
        if (technology->cost() < best) {
            // A new lowest price drops everything before, a caller's entries too.
            indexes->clear();
            indexes->add(gameModel->idxForTechnology(technology));
            best = technology->cost();
        } else if (technology->cost() == best) {
            indexes->add(gameModel->idxForTechnology(technology));
        }
    }
    return indexes;
}

int32_t StandardGameRules::maximalResourcesToObtainByTradeForResourceType(const Ptr<ResourceType>& resourceType,
                                                                          const Ptr<PlayerColor>& playerColor,
                                                                          const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    const ResourceType& wanted = present(resourceType);
    const auto& trade = tradeAttributeOf(*player);
    // The last source in resource order with a ratio decides alone.
    int32_t obtainable = 0;
    for (const auto& source : ResourceType::all()) {
        // The wanted type is left out by index. Sources without a ratio must be skipped as well,
        // since obtainableFrom returns 0 for them and that would overwrite the figure from an
        // earlier source.
        if (source->index() == wanted.index() || trade.tradeRatioFromTo(*source, wanted) == 0) continue;
        obtainable = obtainableFrom(*player, *source, wanted);
    }
    return obtainable;
}

int32_t StandardGameRules::maximalResourcesFromTradeForResourceType(const Ptr<ResourceType>& resourceType,
                                                                    const Ptr<PlayerColor>& playerColor,
                                                                    const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    // Money also when the stock traded is Money.
    return obtainableFrom(*player, present(resourceType), *ResourceType::Money());
}

bool StandardGameRules::canResearchTechnology(const Ptr<Technology>& technology, bool isFree,
                                              const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    const Technology& wanted = present(technology);
    const auto& technologyTrack = present(player->technologyTrack());
    // Owned technologies and full categories are refused for free research too; isFree lifts only
    // the price.
    if (technologyTrack.hasTechnologyWithName(wanted.name())) return false;
    // The last position of a category stays empty.
    int32_t held = technologyTrack.trackIndexForCategory(wanted.category());
    // On a category of 8 positions, an index of 6 still passes and 7 does not. This comes before
    // the price, which reads the field at the same index.
    if (held >= technologyTrack.trackSizeForCategory(wanted.category()) - 1) return false;
    if (isFree) return true;
    // Science equal to the price is enough.
    return currentTechnologyCost(technology, playerColor, gameModel) <=
           player->resourcesForType(*ResourceType::Science());
}

int32_t StandardGameRules::currentTechnologyCost(const Ptr<Technology>& technology, const Ptr<PlayerColor>& playerColor,
                                                 const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    const Technology& wanted = present(technology);
    const auto& technologyTrack = present(player->technologyTrack());
    // The discount is that of the field at the player's present index in the category, so the same
    // technology can cost two players different amounts.
    int32_t held = technologyTrack.trackIndexForCategory(wanted.category());
    const auto& field = present(technologyTrack.technologyFieldForCategory(wanted.category(), held));
    // With cost 10 and minimum 6, a discount of 3 gives 7, while a discount of 6 gives 4 and is
    // raised to 6. The 64-bit subtraction keeps extreme values from wrapping before the
    // comparison.
    int64_t price = int64_t{wanted.cost()} - field.discount();
    return static_cast<int32_t>(price < wanted.minimalCost() ? wanted.minimalCost() : price);
}

auto StandardGameRules::cheapestTechnologiesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                           const Ptr<GameModel>& gameModel,
                                                           const TypedListPtr<Technology>& result)
    -> TypedListPtr<Technology> {
    // The caller's list is not handed on, because the index search clears the list it fills.
    // Technologies are therefore added after any entries already in result, in the order in which
    // the indexes were found.
    ArrayListPtr indexes = cheapestTechnologyIdxesForPlayerColor(playerColor, gameModel);
    TypedListPtr<Technology> technologies = result ? result : TypedList<Technology>::create();
    for (int32_t i = 0, n = indexes->size(); i < n; ++i) {
        technologies->add(gameModel->technologyForIdx(model::ModelUtil::intAt(*indexes, i)));
    }
    return technologies;
}

bool StandardGameRules::canTradeFromToResourceType(const Ptr<ResourceType>& sourceType, const Ptr<ResourceType>&,
                                                   int32_t sourceCount, const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<GameModel>& gameModel) {
    // Only the stock is tested, and a stock equal to the count passes. The ratio is looked up in
    // tradeFromToResourceType, which changes nothing when the pair has none.
    return playerFor(playerColor, gameModel)->resourcesForType(present(sourceType)) >= sourceCount;
}

bool StandardGameRules::canResearchTechnologyWithIdx(int32_t technologyIdx, bool isFree,
                                                     const Ptr<PlayerColor>& playerColor,
                                                     const Ptr<GameModel>& gameModel) {
    // The index is the game model's own numbering, the same that
    // cheapestTechnologyIdxesForPlayerColor returns, so its results can be passed straight in.
    return canResearchTechnology(present(gameModel).technologyForIdx(technologyIdx), isFree, playerColor, gameModel);
}

int32_t StandardGameRules::currentTechnologyCostForTechnologyIdx(int32_t technologyIdx,
                                                                 const Ptr<PlayerColor>& playerColor,
                                                                 const Ptr<GameModel>& gameModel) {
    return currentTechnologyCost(present(gameModel).technologyForIdx(technologyIdx), playerColor, gameModel);
}

}  // namespace tavimore::logic
