/*
 * Registers the Explore action ability and describes its two stored counts.
 */
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(ExploreSpeciesAbility, "com.veltrane.model.speciesability::ExploreSpeciesAbility",
                   ActionSpeciesAbility)

const orvik::record::FieldTable<ExploreSpeciesAbility>& ExploreSpeciesAbility::fields() {
    // C++ initialises this static once, even if several threads arrive together. Both entries are
    // integers, so swapping the two member pointers would still compile and store each count under
    // the other's key.
    static const orvik::record::FieldTable<ExploreSpeciesAbility> table =
        orvik::record::FieldTable<ExploreSpeciesAbility>()
        .intField("hexesToChoose", &ExploreSpeciesAbility::_hexesToChoose)
        .intField("sectorsToChoose", &ExploreSpeciesAbility::_sectorsToChoose);
    return table;
}

}  // namespace tavimore::model::speciesability
