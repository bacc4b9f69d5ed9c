// The rules of upkeep and bankruptcy.
#include "tavimore/logic/StandardGameRules.h"

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic {

using model::ModelUtil;

// Forecasts the money left after upkeep if the influence index stood at the given value, which
// lets the bankruptcy loop try lower indexes without moving the real one. The influence cost is
// added, so it lowers the result only as a negative number: 3 money, 4 income and a cost of -10
// give -3.
int32_t StandardGameRules::moneyAfterUpkeepForPlayerModel(const Ptr<PlayerModel>& playerModel, int32_t influenceIndex,
                                                          const Ptr<GameModel>&) {
    const PlayerModel& player = RulesSupport::present(playerModel);
    return player.resourcesForType(*ResourceType::Money()) +
           RulesSupport::present(player.populationTrack()).moneyIncome() +
           RulesSupport::present(player.influenceTrack()).influenceCostForIndex(influenceIndex);
}

// Collects the hexes of the sectors the player owns, sorts them into the order in which they would
// be given up and runs the forecast on them.
int32_t StandardGameRules::influencesToRemoveForBankruptcy(const Ptr<PlayerModel>& playerModel,
                                                           const Ptr<GameModel>& gameModel) {
    const auto& color = RulesSupport::present(playerModel).color();
    // Checked before the colour is compared with sector owners, since a null colour would equal a
    // null owner.
    RulesSupport::present(color);
    const auto& board = RulesSupport::present(RulesSupport::present(gameModel).boardModel());
    const auto& sectors = RulesSupport::present(board.sectors());
    auto owned = TypedList<HexModel>::create();
    for (int32_t i = 0; i < sectors.size(); ++i) {
        const Sector& sector = ModelUtil::required(sectors.at(i), i);
        if (sector.ownerColor() != color) continue;
        auto hex = board.hexModelForSectorNumber(sector.sectorNumber());
        // A sector for which the board finds no hex is left out of the forecast.
        if (hex) owned->add(hex);
    }
    return influencesToRemoveForBankruptcyWithSortedPlayerHexes(
        *sortHexesForBankruptcyWithHexModels(owned, gameModel), playerModel, gameModel);
}

// Gives up sectors one by one, from the front of the list, until the money after upkeep is no
// longer negative. Returns 0 when nothing has to go, the number of influences removed when that is
// enough, and -1 when the player cannot be saved. For example, if the money is -3 at first and 1
// after the first sector is gone, the result is 1.
int32_t StandardGameRules::influencesToRemoveForBankruptcyWithSortedPlayerHexes(const TypedList<HexModel>& playerHexes,
                                                                                const Ptr<PlayerModel>& playerModel,
                                                                                const Ptr<GameModel>& gameModel) {
    const PlayerModel& livePlayer = RulesSupport::present(playerModel);
    const int32_t startIndex = RulesSupport::present(livePlayer.influenceTrack()).influenceStartIndex();
    int32_t removed = 0;
    int32_t index = RulesSupport::present(livePlayer.influenceTrack()).influenceIndex();
    // Read once from the live model, so the limit does not shrink while sectors are removed from
    // the copy.
    const int32_t owned = influencesFromSectors(playerModel, gameModel);
    std::vector<Ptr<HexModel>> hexes;
    for (const auto& hex : playerHexes) hexes.push_back(hex);
    Ptr<GameModel> model = gameModel;
    Ptr<PlayerModel> player = playerModel;
    int32_t money = 0;
    size_t next = 0;
    while (true) {
        money = moneyAfterUpkeepForPlayerModel(player, index, model);
        // The money is worked out anew on each pass, because a removal changes both the influence
        // index and the income on the population track.
        if (money >= 0 || removed >= owned) break;
        ++removed;
        --index;
        // The copy is made at the first removal only, so a solvent player costs no copy. Later
        // removals build on the same copy.
        if (removed == 1) {
            // The forecast never changes the model it is asked about.
            model = GameModel::smartPartialCopyForUI(*gameModel);
            // The player must be the one inside the copy; with the old pointer the income changes
            // below would reach the live population track.
            player = model->playerModelForColor(livePlayer.color());
            RulesSupport::present(player);
        }
        // Without a hex left to give up, the loop ends with the money still negative, which leads
        // to -1 below.
        if (next >= hexes.size()) break;
        // The hex belongs to the list passed in, so only its idx is used to name the place to
        // clear in the copy.
        const HexModel& hex = RulesSupport::present(hexes[next++]);
        int32_t populationPlaces = 0;
        int32_t orbitals = 0;
        removeInfluenceSector(hex.idx(), populationPlaces, orbitals, player->color(), model);
        if (populationPlaces > 0 || orbitals > 0) {
            // Both calls below share these counts, so the cubes from orbitals see the room already
            // taken by those from population places.
            ResourceCounts assigned{};
            assignResourcesWithCount(populationPlaces, *GameRulesNode::allowedResourcesForPopulationPlaces(),
                                     assigned, player);
            assignResourcesWithCount(orbitals, *GameRulesNode::allowedResourcesForOrbitals(), assigned, player);
            auto& track = RulesSupport::present(player->populationTrack());
            for (const auto& type : ResourceType::all()) {
                int32_t count = assigned[static_cast<size_t>(type->index())];
                // Cubes that come back from the sector lower the income index of their resource,
                // which the next forecast of the money takes into account.
                if (count > 0) track.setIncomeIndex(type, track.incomeIndexForResourceType(type) - count);
            }
        }
        // Kept as the rule stands: reaching the start index ends the forecast
        // in elimination whatever the money would then be.
        if (index <= startIndex) return -1;
    }
    return money < 0 ? -1 : removed;
}

// Spreads cubes over the allowed resources, each cube going to the first type in list order that
// still has room. The counts are added to those already in assignedResources, and the track itself
// is not changed.
void StandardGameRules::assignResourcesWithCount(int32_t count, const TypedList<ResourceType>& allowedResources,
                                                 ResourceCounts& assignedResources,
                                                 const Ptr<PlayerModel>& playerModel) {
    const auto& track = RulesSupport::present(RulesSupport::present(playerModel).populationTrack());
    for (int32_t cube = 0; cube < count; ++cube) {
        for (const auto& type : allowedResources) {
            RulesSupport::present(type);
            auto slot = static_cast<size_t>(type->index());
            // The test runs before the count is raised, so a type takes one cube more than its
            // index: with an index of 1 it takes two, and the third goes to the next type. A cube
            // that no type accepts is not counted anywhere.
            if (track.incomeIndexForResourceType(type) - assignedResources[slot] >= 0) {
                ++assignedResources[slot];
                break;
            }
        }
    }
}

// Splits the hexes into three groups and joins them, keeping the incoming order inside each group.
// The forecast gives up hexes from the front, so this order decides which sectors go first and can
// change its result. A null list gives an empty one.
auto StandardGameRules::sortHexesForBankruptcyWithHexModels(const TypedListPtr<HexModel>& hexModelsToSort,
                                                            const Ptr<GameModel>&) -> TypedListPtr<HexModel> {
    auto sorted = TypedList<HexModel>::create();
    if (!hexModelsToSort) return sorted;
    std::vector<Ptr<HexModel>> second;
    std::vector<Ptr<HexModel>> third;
    for (const auto& hex : *hexModelsToSort) {
        const auto& sector = RulesSupport::present(hex).sector();
        if (sector && sector->isSectorWithoutMoneyAndWithoutUniversalAndOccupied()) {
            sorted->add(hex);
        } else if (sector && sector->isSectorWithoutMoneyAndWithUniversalAndOccupied()) {
            second.push_back(hex);
        } else {
            // The last group takes everything the two tests do not match, including hexes without
            // a sector.
            third.push_back(hex);
        }
    }
    for (const auto& hex : second) sorted->add(hex);
    for (const auto& hex : third) sorted->add(hex);
    return sorted;
}

}  // namespace tavimore::logic
