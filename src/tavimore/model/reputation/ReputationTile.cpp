/*
 * Narrows the base equality, so that an ambassador tile with the same points is not equal to a
 * reputation tile.
 */
#include "tavimore/model/reputation/ReputationTile.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

ORVIK_DEFINE_CLASS(ReputationTile, "com.veltrane.model.reputation::ReputationTile", ReputationTileAbstract)

bool ReputationTile::equals(const runtime::Value& other) const {
    return ReputationTileAbstract::equals(other) && other.is<ReputationTile>();
}

}  // namespace tavimore::model::reputation
