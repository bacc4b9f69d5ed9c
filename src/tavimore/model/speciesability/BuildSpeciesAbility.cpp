/*
 * Registers the Build action ability and describes its one stored field.
 */
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(BuildSpeciesAbility, "com.veltrane.model.speciesability::BuildSpeciesAbility", ActionSpeciesAbility)

const orvik::record::FieldTable<BuildSpeciesAbility>& BuildSpeciesAbility::fields() {
    // The entry holds a pointer to the member, not a value, so the shared table stays correct for
    // each object after setBuildFactor changes its factor.
    static const orvik::record::FieldTable<BuildSpeciesAbility> table =
        orvik::record::FieldTable<BuildSpeciesAbility>()
        .intField("buildFactor", &BuildSpeciesAbility::_buildFactor);
    return table;
}

}  // namespace tavimore::model::speciesability
