/*
 * Builds the reputation pile from the per-value counts in the header, choosing it by game type.
 */
#include "tavimore/model/reputation/ReputationFactory.h"

#include "tavimore/model/reputation/ReputationTile.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

ORVIK_DEFINE_CLASS(ReputationFactory, "com.veltrane.model.reputation::ReputationFactory", runtime::Object)

orvik::collection::TypedListPtr<ReputationTile> ReputationFactory::reputationTilesForGameType(
    const std::shared_ptr<GameType>& gameType) const {
    // Compared by identity with the shared constant; any other type, null included, gets a null
    // list, so callers must test the result.
    if (gameType == GameType::Standard()) return standardReputationsTiles();
    return nullptr;
}

// Entry points - 1 holds the count for that value: points 2 reads index 1 and adds 9 tiles. The
// four counts, 12 + 9 + 7 + 4, must add up to the 32 passed to create.
orvik::collection::TypedListPtr<ReputationTile> ReputationFactory::standardReputationsTiles() const {
    const int32_t perPoints[] = {STANDARD_REPUTATIONS_PER_1VP, STANDARD_REPUTATIONS_PER_2VP,
                                 STANDARD_REPUTATIONS_PER_3VP, STANDARD_REPUTATIONS_PER_4VP};
    auto tiles = orvik::collection::TypedList<ReputationTile>::create(STANDARD_REPUTATIONS_COUNT);
    for (int32_t points = 1; points <= 4; ++points) {
        for (int32_t i = 0; i < perPoints[points - 1]; ++i) {
            tiles->add(std::make_shared<ReputationTile>(points));
        }
    }
    return tiles;
}

}  // namespace tavimore::model::reputation
