/*
 * Registers the ancient-ship end bonus and describes its two stored integers in a field table.
 */
#include "tavimore/model/speciesability/AncientShipBonusOnEndSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

// The runtime base is given as SpeciesAbility, although in C++ a Record template stands between
// the two.
ORVIK_DEFINE_CLASS(AncientShipBonusOnEndSpeciesAbility,
                   "com.veltrane.model.speciesability::AncientShipBonusOnEndSpeciesAbility", SpeciesAbility)

const orvik::record::FieldTable<AncientShipBonusOnEndSpeciesAbility>& AncientShipBonusOnEndSpeciesAbility::fields() {
    // Built on the first call and shared by later ones; victoryPoints stays ahead of
    // perAncientShipsCount to keep the key order.
    static const orvik::record::FieldTable<AncientShipBonusOnEndSpeciesAbility> table =
        orvik::record::FieldTable<AncientShipBonusOnEndSpeciesAbility>()
        .intField("victoryPoints", &AncientShipBonusOnEndSpeciesAbility::_victoryPoints)
        .intField("perAncientShipsCount", &AncientShipBonusOnEndSpeciesAbility::_perAncientShipsCount);
    return table;
}

}  // namespace tavimore::model::speciesability
