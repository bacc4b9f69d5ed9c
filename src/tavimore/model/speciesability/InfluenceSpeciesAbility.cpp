#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(InfluenceSpeciesAbility, "com.veltrane.model.speciesability::InfluenceSpeciesAbility",
                   ActionSpeciesAbility)

bool InfluenceSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto ability = other.as<InfluenceSpeciesAbility>();
    return ability && _influenceFactor == ability->_influenceFactor;
}

void InfluenceSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    ActionSpeciesAbility::readObject(input);
    int32_t influenceFactor = input.readInt("influenceFactor");
    _influenceFactor = influenceFactor;
}

void InfluenceSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ActionSpeciesAbility::writeObject(output);
    output.writeInt(_influenceFactor, "influenceFactor");
}

}  // namespace tavimore::model::speciesability
