/*
 * Reads and changes a game model so that sector ownership, influence and income can be previewed.
 * Hexes are passed around as indexes, and sectorAt resolves an index to its sector for the methods
 * that change or compare one. influenceSector applies a gain, while restoreOccupiedPlaces copies
 * occupied places back from the live model and uses up a ReturnedPopulationData record to restore
 * income. ownedHexIdxes builds the kind of index list that nextToOrIn and contains search.
 */
#include "tavimore/logic/player/human/plugin/SectorPreview.h"

#include <algorithm>

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/plugin/ReturnedPopulationData.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::player::human::plugin {

using model::ResourceType;

namespace {

// Board, hex and sector must all exist, and a missing one is an error. The sector comes back
// mutable even from a const model, which influenceSector and restoreOccupiedPlaces rely on.
model::board::sector::Sector& sectorAt(const model::GameModelNode& gameModel, int32_t hexIndex) {
    const auto& board = RulesSupport::present(gameModel.boardModel());
    return RulesSupport::present(RulesSupport::present(board.hexModelForIndex(hexIndex)).sector());
}

}  // namespace

std::vector<int32_t> SectorPreview::ownedHexIdxes(const model::GameModelNode& gameModel, const ColorPtr& color) {
    std::vector<int32_t> idxes;
    const auto& board = RulesSupport::present(gameModel.boardModel());
    const auto& sectors = RulesSupport::present(board.sectors());
    for (int32_t i = 0; i < sectors.size(); ++i) {
        const auto& sector = model::ModelUtil::requiredAt(sectors, i);
        if (sector->ownerColor() != color) continue;
        // The loop position is a place in the sector list, not on the board, so the hex is found
        // by sector number. A sector without a hex is left out.
        if (auto hex = board.hexModelForSectorNumber(sector->sectorNumber())) idxes.push_back(hex->idx());
    }
    return idxes;
}

void SectorPreview::influenceSector(int32_t hexIndex, const ColorPtr& playerColor, const ModelPtr& gameModel) {
    const auto& model = RulesSupport::present(gameModel);
    sectorAt(model, hexIndex).setOwnerColor(playerColor);
    auto& track = RulesSupport::present(RulesSupport::playerModelFor(playerColor, model)->influenceTrack());
    // The track moves on by one at each call, with no check of the previous owner, so call this
    // once for each sector gained.
    track.setInfluenceIndex(track.influenceIndex() + 1);
}

std::array<int32_t, 3> SectorPreview::incomeIndices(const model::player::PlayerModel& player) {
    const auto& track = RulesSupport::present(player.populationTrack());
    // The order is Money, Science, Materials, matching the ResourceType indexes by which
    // ReturnedPopulationData counts its cubes.
    return {track.incomeIndexForResourceType(ResourceType::Money()),
            track.incomeIndexForResourceType(ResourceType::Science()),
            track.incomeIndexForResourceType(ResourceType::Materials())};
}

// typeIndex is a position in ResourceType::all(). The delta is added to the current index without
// clamping, so the caller keeps the result within the track.
void SectorPreview::changeIncome(model::player::PlayerModel& player, int32_t typeIndex, int32_t delta) {
    const auto& type = ResourceType::all().at(static_cast<size_t>(typeIndex));
    auto& track = RulesSupport::present(player.populationTrack());
    track.setIncomeIndex(type, track.incomeIndexForResourceType(type) + delta);
}

void SectorPreview::restoreOccupiedPlaces(int32_t hexIndex, const model::GameModelNode& live,
                                          const model::GameModelNode& clone, model::player::PlayerModel& clonePlayer,
                                          ReturnedPopulationData& record) {
    const auto& livePlanets = RulesSupport::present(sectorAt(live, hexIndex).planets());
    const auto& clonePlanets = RulesSupport::present(sectorAt(clone, hexIndex).planets());
    // Planets, and the places on them, are paired by position in the two models; the shorter list
    // sets the limit, so a surplus on either side is skipped.
    for (int32_t p = 0; p < livePlanets.size() && p < clonePlanets.size(); ++p) {
        const auto& livePlaces = RulesSupport::present(model::ModelUtil::requiredAt(livePlanets, p)->populationPlaces());
        const auto& clonePlaces =
            RulesSupport::present(model::ModelUtil::requiredAt(clonePlanets, p)->populationPlaces());
        for (int32_t q = 0; q < livePlaces.size() && q < clonePlaces.size(); ++q) {
            // Places empty in the live model are passed over, so the clone's place keeps its state
            // and no cube is taken from the record.
            if (!RulesSupport::present(livePlaces.at(q)).isOccupied()) continue;
            RulesSupport::present(clonePlaces.at(q)).setIsOccupied(true);
            // The cube's type follows the record's own order, not the place being filled. With
            // three occupied places and two recorded cubes, all three places are marked but income
            // rises by only two steps in total; the third call returns null.
            if (auto type = record.removeResource()) changeIncome(clonePlayer, type->index(), 1);
        }
    }
}

bool SectorPreview::nextToOrIn(const model::GameModelNode& gameModel, int32_t hexIndex,
                               const std::vector<int32_t>& idxes) {
    // Membership is tested before the hex is looked up, so a listed index counts even if the board
    // has no hex for it.
    if (contains(idxes, hexIndex)) return true;
    auto hex = RulesSupport::present(gameModel.boardModel()).hexModelForIndex(hexIndex);
    if (!hex) return false;
    // The hex supplies its neighbours with those it ignores already left out, so adjacency to an
    // ignored hex does not count.
    const auto neighbours = hex->hexModelsWithoutHexModelsToIgnore();
    for (int32_t i = 0; i < neighbours->size(); ++i) {
        if (contains(idxes, neighbours->at(i)->idx())) return true;
    }
    return false;
}

bool SectorPreview::contains(const std::vector<int32_t>& idxes, int32_t idx) {
    // An empty list contains nothing, so nextToOrIn is false for a player who owns no hexes.
    return std::find(idxes.begin(), idxes.end(), idx) != idxes.end();
}

}  // namespace tavimore::logic::player::human::plugin
