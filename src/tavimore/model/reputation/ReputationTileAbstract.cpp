/*
 * Describes the one stored field common to the tiles, their victory points, in a table that
 * derived tiles can build on. AmbassadorTile puts these entries ahead of its own, so a field added
 * here also enters its table, before ownerColor.
 */
#include "tavimore/model/reputation/ReputationTileAbstract.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

ORVIK_DEFINE_CLASS(ReputationTileAbstract, "com.veltrane.model.reputation::ReputationTileAbstract", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

const orvik::record::FieldTable<ReputationTileAbstract>& ReputationTileAbstract::fields() {
    static const orvik::record::FieldTable<ReputationTileAbstract> table =
        orvik::record::FieldTable<ReputationTileAbstract>()
        .intField("victoryPoints", &ReputationTileAbstract::_victoryPoints);
    return table;
}

}  // namespace tavimore::model::reputation
