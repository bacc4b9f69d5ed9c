// The rules of victory points and final places.
#include "tavimore/logic/StandardGameRules.h"

#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionUtil.h"
#include "runtime/Number.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/comparator/PlayerModelByVictoryPointsAndResourcesComparator.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/AncientShipBonusOnEndSpeciesAbility.h"
#include "tavimore/model/speciesability/SectorBonusOnEndSpeciesAbility.h"
#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic {

using model::ModelUtil;
using model::reputation::AmbassadorTile;
using model::reputation::ReputationTile;
using orvik::collection::ArrayList;

namespace {

// The sector number of the galactic centre, whose defence does not count
// for the ancient-ship bonus.
constexpr int32_t GALACTIC_CENTER_SECTOR = 1;

const orvik::collection::TypedList<model::board::sector::Sector>& boardSectors(const model::GameModelNode& gameModel) {
    return RulesSupport::present(RulesSupport::present(gameModel.boardModel()).sectors());
}

const orvik::collection::TypedList<model::reputation::ReputationTileAbstract>& trackSlots(
    const model::player::PlayerModel& player) {
    return RulesSupport::present(RulesSupport::present(player.reputationTrack()).reputationTrack());
}

// Sums f(tile) over the tiles of class T on the player's reputation track.
template <class T, class F>
int32_t sumOverTrack(const model::player::PlayerModel& player, F&& f) {
    int32_t sum = 0;
    for (const auto& slot : trackSlots(player)) {
        // An empty slot and a tile of another class both give null from the cast and add nothing.
        if (const auto* tile = dynamic_cast<const T*>(slot.get())) sum = ModelUtil::addInt(sum, f(*tile));
    }
    return sum;
}

// Sums f(sector) over the board's sectors owned by the colour.
template <class F>
int32_t sumOverOwnedSectors(const model::GameModelNode& gameModel,
                            const GameRulesNode::Ptr<GameRulesNode::PlayerColor>& color, F&& f) {
    const auto& sectors = boardSectors(gameModel);
    int32_t sum = 0;
    for (int32_t i = 0; i < sectors.size(); ++i) {
        auto& sector = RulesSupport::present(sectors.at(i));
        // Owners are compared as pointers, so the colour passed in must be the same shared object
        // that the sector holds, not an equal copy.
        if (sector.ownerColor() == color) sum = ModelUtil::addInt(sum, f(sector));
    }
    return sum;
}

// points × (count ÷ per) with a fractional quotient, cut toward zero.
int32_t bonusPoints(int32_t points, int32_t count, int32_t per) {
    // The division is done in double, so a partly filled group still counts: 3 points per 2 with a
    // count of 5 gives 3 × 2.5 = 7.5, cut to 7. Whole-number division first would give only 6.
    return runtime::Number::toInt32(points * (static_cast<double>(count) / per));
}

}  // namespace

// Turns the points gathered during play into final scores: losers are set to 0, the others get
// their end-game points on top of what they have. It must run once per game, because a second run
// would add the end-game points again.
void StandardGameRules::calculateteVictoryPointsOnEndGame(const Ptr<GameModel>& gameModel) {
    const auto& players = RulesSupport::present(RulesSupport::present(gameModel).playerModels());
    for (const auto& playerModel : players) {
        auto& player = RulesSupport::present(playerModel);
        if (player.loser()) {
            player.setVictoryPoints(0);
        } else {
            player.setVictoryPoints(ModelUtil::addInt(player.victoryPoints(),
                                                      victoryPointsOnEndGameForPlayerColor(player.color(), gameModel)));
        }
    }
}

// Adds up the seven sources of end-game points without storing anything, so it can also serve a
// preview during play. Points the player already has are not included; the callers add them.
int32_t StandardGameRules::victoryPointsOnEndGameForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                const Ptr<GameModel>& gameModel) {
    // The first term is widened to 64 bits, which makes the whole chain of additions 64-bit, so
    // large parts cannot overflow before addInt receives the sum.
    int64_t sum = int64_t(victoryPointsForReputationTilesForPlayerColor(playerColor, gameModel)) +
                  victoryPointsForAmbassadorsForPlayerColor(playerColor, gameModel) +
                  victoryPointsForInfluencesForPlayerColor(playerColor, gameModel) +
                  victoryPointsForMonolithsForPlayerColor(playerColor, gameModel) +
                  victoryPointsForTechnologiesForPlayerColor(playerColor, gameModel) +
                  victoryPointsForTraitorForPlayerColor(playerColor, gameModel) +
                  victoryPointsForSpeciesBonusForPlayerColor(playerColor, gameModel);
    return ModelUtil::addInt(0, sum);
}

// Returns the lowest and the highest score the player could end with, in that order.
std::array<int32_t, 2> StandardGameRules::victoryPointsRangeForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                           const Ptr<GameModel>& gameModel) {
    const auto& model = RulesSupport::present(gameModel);
    auto player = RulesSupport::playerModelFor(playerColor, model);
    // In this phase the stored points are taken as final and both ends are equal. Adding the
    // end-game points here would count them twice once calculateteVictoryPointsOnEndGame has
    // stored them.
    if (model.gamePhase() == model::GamePhaseType::EndGame()) return {player->victoryPoints(), player->victoryPoints()};
    // The reputation tiles are still face down: each counts as its least and
    // its most.
    int64_t base = int64_t(player->victoryPoints()) + victoryPointsOnEndGameForPlayerColor(playerColor, gameModel) -
                   victoryPointsForReputationTilesForPlayerColor(playerColor, gameModel);
    // Returning 1 for each tile turns the sum into a count. Ambassador tiles are not counted, as
    // their exact points are already in the base.
    int32_t tiles = sumOverTrack<ReputationTile>(*player, [](const ReputationTile&) { return 1; });
    // The base is shared and only the tiles spread the range: with a base of 10, three tiles and
    // limits of 1 and 4 per tile, the result would be 13 to 22.
    return {ModelUtil::addInt(0, base + int64_t(tiles) * minimalVictoryPointsPerReputationTile()),
            ModelUtil::addInt(0, base + int64_t(tiles) * maximalVictoryPointsPerReputationTile())};
}

// Ranks all players with the comparator and gives each colour its place, starting at 1. It reads
// the stored victory points as they are, so the final scores have to be set before it is called.
auto StandardGameRules::placesByPlayerColorsOnGameEnd(const Ptr<GameModel>& gameModel) -> PlacesByColorPtr {
    const auto& players = RulesSupport::present(RulesSupport::present(gameModel).playerModels());
    auto totals = orvik::collection::TypedMap<Ptr<PlayerColor>, int32_t>::create();
    std::vector<Ptr<PlayerModel>> ranked;
    for (const auto& player : players) {
        if (!player) RulesSupport::throwNullReference();
        // Money, science and materials count alike in one total per player, which the comparator
        // receives along with the players.
        int64_t total = int64_t(player->resourcesForType(*ResourceType::Money())) +
                        player->resourcesForType(*ResourceType::Science()) +
                        player->resourcesForType(*ResourceType::Materials());
        totals->set(player->color(), ModelUtil::addInt(0, total));
        ranked.push_back(player);
    }
    // The totals are complete for every player before the comparator is first used, as sorting may
    // compare any two of them.
    comparator::PlayerModelByVictoryPointsAndResourcesComparator byPointsAndResources(totals);
    // The same comparison serves the sort and the search for ties below, so the order and the
    // shared places cannot disagree.
    auto compare = [&](const Ptr<PlayerModel>& a, const Ptr<PlayerModel>& b) {
        return byPointsAndResources.compare(*a, *b);
    };
    orvik::collection::CollectionUtil::sortVector(ranked, compare);

    // Dense places: players the comparator finds equal share a place.
    auto places = orvik::collection::TypedMap<Ptr<PlayerColor>, int32_t>::create();
    int32_t place = 1;
    for (size_t i = 0; i < ranked.size(); ++i) {
        // Only neighbours need comparing, since the sort puts equal players side by side. Two
        // equal players followed by a third get places 1, 1 and 2, so no number is skipped after a
        // tie.
        if (i > 0 && compare(ranked[i - 1], ranked[i]) != 0) ++place;
        places->set(ranked[i]->color(), place);
    }
    return places;
}

// Counts the real value of each reputation tile. victoryPointsRangeForPlayerColor subtracts this
// same sum to get a base without them, so both must cover the same tiles.
int32_t StandardGameRules::victoryPointsForReputationTilesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                         const Ptr<GameModel>& gameModel) {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    return sumOverTrack<ReputationTile>(*player, [](const ReputationTile& tile) { return tile.victoryPoints(); });
}

// Ambassador tiles lie on the same track as the reputation tiles and are told apart by class
// alone.
int32_t StandardGameRules::victoryPointsForAmbassadorsForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                     const Ptr<GameModel>& gameModel) {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    return sumOverTrack<AmbassadorTile>(*player, [](const AmbassadorTile& tile) { return tile.victoryPoints(); });
}

// The points come from the sectors the player owns, not from the influence track: each owned
// sector adds its own value. Monoliths in those sectors are scored separately.
int32_t StandardGameRules::victoryPointsForInfluencesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                    const Ptr<GameModel>& gameModel) {
    return sumOverOwnedSectors(RulesSupport::present(gameModel), playerColor,
                               [](const Sector& sector) { return sector.victoryPoints(); });
}

// Scores the monoliths in the player's sectors at the value set by the player's own species, so
// the same monolith can be worth a different amount to another owner. At 3 points each, sectors
// with one and two monoliths give 3 + 6 = 9.
int32_t StandardGameRules::victoryPointsForMonolithsForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                   const Ptr<GameModel>& gameModel) {
    const auto& model = RulesSupport::present(gameModel);
    auto player = RulesSupport::playerModelFor(playerColor, model);
    const auto& monolith = RulesSupport::present(RulesSupport::present(player->species())
                                                     .spacesStructureForType(*SpaceStructureType::Monolith()));
    // The species hands out a general structure type, and only the monolith class carries points.
    // Another class gives null here, which the check on the next line is there to catch.
    auto* monolithStructure = dynamic_cast<const model::structure::MonolithStructure*>(&monolith);
    int32_t points = RulesSupport::present(monolithStructure).victoryPoints();
    return sumOverOwnedSectors(model, playerColor, [points](const Sector& sector) {
        // The product is formed in 64 bits so that it cannot overflow before addInt takes it.
        return ModelUtil::addInt(0, int64_t(sector.spaceStructureForType(*SpaceStructureType::Monolith())) * points);
    });
}

// Each of the three tracks counts only the field at its current index; the fields passed on the
// way add nothing.
int32_t StandardGameRules::victoryPointsForTechnologiesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                      const Ptr<GameModel>& gameModel) {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    const auto& track = RulesSupport::present(player->technologyTrack());
    int64_t sum = int64_t(RulesSupport::present(track.gridFieldForIndex(track.gridIndex())).victoryPoints()) +
                  RulesSupport::present(track.militaryFieldForIndex(track.militaryIndex())).victoryPoints() +
                  RulesSupport::present(track.nanoFieldForIndex(track.nanoIndex())).victoryPoints();
    return ModelUtil::addInt(0, sum);
}

// The traitor loses two points; everyone else gets 0. The result is added like the other parts, so
// the penalty has to stay negative.
int32_t StandardGameRules::victoryPointsForTraitorForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                 const Ptr<GameModel>& gameModel) {
    return RulesSupport::present(gameModel).traitorPlayerColor() == playerColor ? -2 : 0;
}

// Walks through the species' abilities and adds up those that give points at the end of the game.
// Other abilities are passed over, and a species with several scoring abilities gets the sum of
// them all.
int32_t StandardGameRules::victoryPointsForSpeciesBonusForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                      const Ptr<GameModel>& gameModel) {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    const auto& abilities = RulesSupport::present(RulesSupport::present(player->species()).speciesAbilities());
    int32_t sum = 0;
    for (const auto& ability : abilities) {
        if (auto bySectors = std::dynamic_pointer_cast<SectorBonusOnEndSpeciesAbility>(ability)) {
            sum = ModelUtil::addInt(
                sum, victoryPointsForSectorBonusOnEndSpeciesAbility(bySectors, playerColor, gameModel));
        } else if (auto byAncients = std::dynamic_pointer_cast<AncientShipBonusOnEndSpeciesAbility>(ability)) {
            sum = ModelUtil::addInt(
                sum, victoryPointsForAncientShipBonusOnEndSpeciesAbility(byAncients, playerColor, gameModel));
        }
    }
    return sum;
}

// Gives the value of a single sector whoever owns it. Each monolith counts one point here, whereas
// victoryPointsForMonolithsForPlayerColor uses the species' value: a sector worth 2 with one
// monolith gives 3.
int32_t StandardGameRules::victoryPointsForSector(const Ptr<Sector>& sector, const Ptr<GameModel>&) {
    const auto& tile = RulesSupport::present(sector);
    return ModelUtil::addInt(tile.victoryPoints(), tile.spaceStructureForType(*SpaceStructureType::Monolith()));
}

// Rewards the number of sectors owned, whatever they are worth. The quotient keeps its fraction,
// so sectors beyond the last full group can still add points.
int32_t StandardGameRules::victoryPointsForSectorBonusOnEndSpeciesAbility(
    const Ptr<SectorBonusOnEndSpeciesAbility>& ability, const Ptr<PlayerColor>& playerColor,
    const Ptr<GameModel>& gameModel) {
    const auto& bonus = RulesSupport::present(ability);
    int32_t owned = sumOverOwnedSectors(RulesSupport::present(gameModel), playerColor, [](const Sector&) { return 1; });
    return bonusPoints(bonus.victoryPoints(), owned, bonus.perSectorCount());
}

// Counts the Ancient ships still on the board, in sectors of any owner or none. The player's
// colour plays no part, so the bonus depends only on the board and on the ability's own values.
int32_t StandardGameRules::victoryPointsForAncientShipBonusOnEndSpeciesAbility(
    const Ptr<AncientShipBonusOnEndSpeciesAbility>& ability, const Ptr<PlayerColor>&, const Ptr<GameModel>& gameModel) {
    const auto& bonus = RulesSupport::present(ability);
    const auto& sectors = boardSectors(RulesSupport::present(gameModel));
    int32_t ancients = 0;
    for (int32_t i = 0; i < sectors.size(); ++i) {
        const auto& sector = RulesSupport::present(sectors.at(i));
        // Skipped before counting, so ships in this sector never enter the quotient.
        if (sector.sectorNumber() == GALACTIC_CENTER_SECTOR) continue;
        ancients = ModelUtil::addInt(ancients, sector.allShipsPerPlayer(*PlayerColor::Ancient()));
    }
    return bonusPoints(bonus.victoryPoints(), ancients, bonus.perAncientShipsCount());
}

}  // namespace tavimore::logic
