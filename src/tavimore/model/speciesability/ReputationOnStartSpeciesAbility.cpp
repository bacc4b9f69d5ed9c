#include "tavimore/model/speciesability/ReputationOnStartSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(ReputationOnStartSpeciesAbility,
                   "com.veltrane.model.speciesability::ReputationOnStartSpeciesAbility", SpeciesAbility)

bool ReputationOnStartSpeciesAbility::equals(const runtime::Value& other) const {
    if (!SpeciesAbility::equals(other)) return false;
    auto ability = other.as<ReputationOnStartSpeciesAbility>();
    return ability && _reputationOnStart == ability->_reputationOnStart;
}

void ReputationOnStartSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    SpeciesAbility::readObject(input);
    int32_t reputationOnStart = input.readInt("_reputationOnStart");
    _reputationOnStart = reputationOnStart;
}

void ReputationOnStartSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    SpeciesAbility::writeObject(output);
    output.writeInt(_reputationOnStart, "_reputationOnStart");
}

}  // namespace tavimore::model::speciesability
