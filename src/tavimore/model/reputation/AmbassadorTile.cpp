/*
 * Adds the owner's colour to the stored fields of the base tile.
 */
#include "tavimore/model/reputation/AmbassadorTile.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

ORVIK_DEFINE_CLASS(AmbassadorTile, "com.veltrane.model.reputation::AmbassadorTile", ReputationTileAbstract)

const orvik::record::FieldTable<AmbassadorTile>& AmbassadorTile::fields() {
    // The inherited fields go in first, so victoryPoints comes before ownerColor in key order.
    // Moving the inherit call would change that order.
    static const orvik::record::FieldTable<AmbassadorTile> table =
        orvik::record::FieldTable<AmbassadorTile>()
        .inherit(ReputationTileAbstract::fields())
        .object("ownerColor", &AmbassadorTile::_ownerColor);
    return table;
}

}  // namespace tavimore::model::reputation
