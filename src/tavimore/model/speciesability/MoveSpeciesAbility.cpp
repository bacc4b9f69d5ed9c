#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(MoveSpeciesAbility, "com.veltrane.model.speciesability::MoveSpeciesAbility", ActionSpeciesAbility)

bool MoveSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto o = other.as<MoveSpeciesAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<MoveSpeciesAbility>& MoveSpeciesAbility::fields() {
    static const orvik::record::FieldTable<MoveSpeciesAbility> table =
        orvik::record::FieldTable<MoveSpeciesAbility>()
        .intField("moveFactor", &MoveSpeciesAbility::_moveFactor);
    return table;
}

void MoveSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void MoveSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const { fields().write(*this, output); }

}  // namespace tavimore::model::speciesability
