#include "tavimore/model/speciesability/ReputationOnStartSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(ReputationOnStartSpeciesAbility,
                   "com.veltrane.model.speciesability::ReputationOnStartSpeciesAbility", SpeciesAbility)

bool ReputationOnStartSpeciesAbility::equals(const runtime::Value& other) const {
    if (!SpeciesAbility::equals(other)) return false;
    auto o = other.as<ReputationOnStartSpeciesAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<ReputationOnStartSpeciesAbility>& ReputationOnStartSpeciesAbility::fields() {
    static const orvik::record::FieldTable<ReputationOnStartSpeciesAbility> table =
        orvik::record::FieldTable<ReputationOnStartSpeciesAbility>()
        .intField("_reputationOnStart", &ReputationOnStartSpeciesAbility::_reputationOnStart);
    return table;
}

void ReputationOnStartSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    fields().read(*this, input);
}

void ReputationOnStartSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::speciesability
