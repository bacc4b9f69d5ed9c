#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(ExploreSpeciesAbility, "com.veltrane.model.speciesability::ExploreSpeciesAbility",
                   ActionSpeciesAbility)

bool ExploreSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto ability = other.as<ExploreSpeciesAbility>();
    return ability && _hexesToChoose == ability->_hexesToChoose && _sectorsToChoose == ability->_sectorsToChoose;
}

void ExploreSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    ActionSpeciesAbility::readObject(input);
    int32_t hexesToChoose = input.readInt("hexesToChoose");
    int32_t sectorsToChoose = input.readInt("sectorsToChoose");
    _hexesToChoose = hexesToChoose;
    _sectorsToChoose = sectorsToChoose;
}

void ExploreSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ActionSpeciesAbility::writeObject(output);
    output.writeInt(_hexesToChoose, "hexesToChoose");
    output.writeInt(_sectorsToChoose, "sectorsToChoose");
}

}  // namespace tavimore::model::speciesability
