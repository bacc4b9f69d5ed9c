/*
 * Registers the sector end bonus and describes its two stored integers.
 */
#include "tavimore/model/speciesability/SectorBonusOnEndSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

// This is a passive ability, so its runtime base is SpeciesAbility directly and not
// ActionSpeciesAbility.
ORVIK_DEFINE_CLASS(SectorBonusOnEndSpeciesAbility, "com.veltrane.model.speciesability::SectorBonusOnEndSpeciesAbility",
                   SpeciesAbility)

const orvik::record::FieldTable<SectorBonusOnEndSpeciesAbility>& SectorBonusOnEndSpeciesAbility::fields() {
    // The order of the calls is the key order: victoryPoints first, then perSectorCount. A new
    // field needs its own entry here to be part of the table.
    static const orvik::record::FieldTable<SectorBonusOnEndSpeciesAbility> table =
        orvik::record::FieldTable<SectorBonusOnEndSpeciesAbility>()
        .intField("victoryPoints", &SectorBonusOnEndSpeciesAbility::_victoryPoints)
        .intField("perSectorCount", &SectorBonusOnEndSpeciesAbility::_perSectorCount);
    return table;
}

}  // namespace tavimore::model::speciesability
