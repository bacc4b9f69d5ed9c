#include "tavimore/model/speciesability/BuildSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(BuildSpeciesAbility, "com.veltrane.model.speciesability::BuildSpeciesAbility", ActionSpeciesAbility)

bool BuildSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto o = other.as<BuildSpeciesAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<BuildSpeciesAbility>& BuildSpeciesAbility::fields() {
    static const orvik::record::FieldTable<BuildSpeciesAbility> table =
        orvik::record::FieldTable<BuildSpeciesAbility>()
        .intField("buildFactor", &BuildSpeciesAbility::_buildFactor);
    return table;
}

void BuildSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void BuildSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::speciesability
