#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(MoveSpeciesAbility, "com.veltrane.model.speciesability::MoveSpeciesAbility", ActionSpeciesAbility)

bool MoveSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto ability = other.as<MoveSpeciesAbility>();
    return ability && _moveFactor == ability->_moveFactor;
}

void MoveSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    ActionSpeciesAbility::readObject(input);
    int32_t moveFactor = input.readInt("moveFactor");
    _moveFactor = moveFactor;
}

void MoveSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ActionSpeciesAbility::writeObject(output);
    output.writeInt(_moveFactor, "moveFactor");
}

}  // namespace tavimore::model::speciesability
