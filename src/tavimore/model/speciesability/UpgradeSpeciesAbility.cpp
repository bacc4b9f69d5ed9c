/*
 * Registers the Upgrade action ability and describes its one stored field.
 */
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

// The class is registered under the action base, while the C++ declaration reaches that base
// through Record.
ORVIK_DEFINE_CLASS(UpgradeSpeciesAbility, "com.veltrane.model.speciesability::UpgradeSpeciesAbility",
                   ActionSpeciesAbility)

const orvik::record::FieldTable<UpgradeSpeciesAbility>& UpgradeSpeciesAbility::fields() {
    // The factor is stored under a key of its own, which must stay the same for stored abilities
    // to be read back.
    static const orvik::record::FieldTable<UpgradeSpeciesAbility> table =
        orvik::record::FieldTable<UpgradeSpeciesAbility>()
        .intField("upgradeFactor", &UpgradeSpeciesAbility::_upgradeFactor);
    return table;
}

}  // namespace tavimore::model::speciesability
