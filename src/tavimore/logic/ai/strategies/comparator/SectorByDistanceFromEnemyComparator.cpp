/*
 * Ranks hexes by two keys, both descending: the occupied population places of their sector, then
 * the minimal distance the AI helper reports for them. The distance matters only between hexes
 * with equal place counts. The neighbour list and player given at construction are shared with the
 * caller and handed to the helper for each distance.
 */
#include "tavimore/logic/ai/strategies/comparator/SectorByDistanceFromEnemyComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::ai::strategies::comparator {

using model::board::HexModel;

ORVIK_DEFINE_CLASS(
    SectorByDistanceFromEnemyComparator,
    "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action.comparator::SectorByDistanceFromEnemyComparator",
    runtime::Object)

SectorByDistanceFromEnemyComparator::SectorByDistanceFromEnemyComparator(std::shared_ptr<HexList> neighbourHexModels,
                                                                         model::player::PlayerModelPtr playerModel,
                                                                         const helper::AIConfig& aiConfig)
    : _neighbourHexModels(std::move(neighbourHexModels)), _playerModel(std::move(playerModel)), _aiConfig(aiConfig) {}

int32_t SectorByDistanceFromEnemyComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    auto first = a.as<HexModel>();
    auto second = b.as<HexModel>();
    // Covers a null as well as a value that is not a hex, before either sector is read.
    if (!first || !second) RulesSupport::throwNullReference();
    int32_t firstPlaces = RulesSupport::present(first->sector()).occupiedPopulationPlacesCount();
    int32_t secondPlaces = RulesSupport::present(second->sector()).occupiedPopulationPlacesCount();
    // A hex with 3 occupied places at distance 1 therefore goes before one with 2 places at
    // distance 5.
    if (firstPlaces != secondPlaces) return firstPlaces > secondPlaces ? -1 : 1;
    // Reached on a tie only, so a missing helper goes unnoticed until two hexes have equal counts.
    const auto& helper = RulesSupport::present(_aiConfig.aiHelper());
    int32_t firstDistance = helper.minimalDistanceFromHexModel(first, _neighbourHexModels, _playerModel, _aiConfig);
    int32_t secondDistance = helper.minimalDistanceFromHexModel(second, _neighbourHexModels, _playerModel, _aiConfig);
    // The greater distance comes first; hexes equal in both keys compare as 0.
    if (firstDistance != secondDistance) return firstDistance > secondDistance ? -1 : 1;
    return 0;
}

// False even for the comparator itself, so it cannot be found again by equality.
bool SectorByDistanceFromEnemyComparator::equals(const runtime::Value&) const { return false; }

int32_t SectorByDistanceFromEnemyComparator::hashCode() const { return 0; }

}  // namespace tavimore::logic::ai::strategies::comparator
