/*
 * Registers the Influence action ability and describes its one stored field.
 */
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

// ActionSpeciesAbility is named as the runtime base, which places this among the abilities a
// player can choose on its turn.
ORVIK_DEFINE_CLASS(InfluenceSpeciesAbility, "com.veltrane.model.speciesability::InfluenceSpeciesAbility",
                   ActionSpeciesAbility)

const orvik::record::FieldTable<InfluenceSpeciesAbility>& InfluenceSpeciesAbility::fields() {
    static const orvik::record::FieldTable<InfluenceSpeciesAbility> table =
        orvik::record::FieldTable<InfluenceSpeciesAbility>()
        .intField("influenceFactor", &InfluenceSpeciesAbility::_influenceFactor);
    // The reference stays valid after the call because the table is static.
    return table;
}

}  // namespace tavimore::model::speciesability
