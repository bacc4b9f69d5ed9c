#include "tavimore/model/speciesability/BuildSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(BuildSpeciesAbility, "com.veltrane.model.speciesability::BuildSpeciesAbility", ActionSpeciesAbility)

bool BuildSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto ability = other.as<BuildSpeciesAbility>();
    return ability && _buildFactor == ability->_buildFactor;
}

void BuildSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    ActionSpeciesAbility::readObject(input);
    int32_t buildFactor = input.readInt("buildFactor");
    _buildFactor = buildFactor;
}

void BuildSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ActionSpeciesAbility::writeObject(output);
    output.writeInt(_buildFactor, "buildFactor");
}

}  // namespace tavimore::model::speciesability
