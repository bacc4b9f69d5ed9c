/*
 * Registers the Move action ability and describes its one stored field.
 */
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(MoveSpeciesAbility, "com.veltrane.model.speciesability::MoveSpeciesAbility", ActionSpeciesAbility)

const orvik::record::FieldTable<MoveSpeciesAbility>& MoveSpeciesAbility::fields() {
    // The key is the member's name without its leading underscore; it is a literal, so renaming
    // the member does not change the key.
    static const orvik::record::FieldTable<MoveSpeciesAbility> table =
        orvik::record::FieldTable<MoveSpeciesAbility>()
        .intField("moveFactor", &MoveSpeciesAbility::_moveFactor);
    return table;
}

}  // namespace tavimore::model::speciesability
