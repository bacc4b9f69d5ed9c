/*
 * Registers the root of the ability classes and gives it empty storage and the widest equality
 * test.
 */
#include "tavimore/model/speciesability/SpeciesAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(SpeciesAbility, "com.veltrane.model.speciesability::SpeciesAbility", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

void SpeciesAbility::readObject(orvik::object::ObjectInputStream&) {}

// Nothing is written and readObject reads nothing; the two must stay matched.
void SpeciesAbility::writeObject(orvik::object::ObjectOutputStream&) const {}

bool SpeciesAbility::equals(const runtime::Value& other) const {
    // Alone, this does not tell two kinds of ability apart.
    return other.is<SpeciesAbility>();
}

}  // namespace tavimore::model::speciesability
