#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(ResearchSpeciesAbility, "com.veltrane.model.speciesability::ResearchSpeciesAbility",
                   ActionSpeciesAbility)

bool ResearchSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto ability = other.as<ResearchSpeciesAbility>();
    return ability && _researchFactor == ability->_researchFactor;
}

void ResearchSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    ActionSpeciesAbility::readObject(input);
    int32_t researchFactor = input.readInt("researchFactor");
    _researchFactor = researchFactor;
}

void ResearchSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ActionSpeciesAbility::writeObject(output);
    output.writeInt(_researchFactor, "researchFactor");
}

}  // namespace tavimore::model::speciesability
