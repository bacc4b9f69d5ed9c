#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(InfluenceSpeciesAbility, "com.veltrane.model.speciesability::InfluenceSpeciesAbility",
                   ActionSpeciesAbility)

bool InfluenceSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto o = other.as<InfluenceSpeciesAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<InfluenceSpeciesAbility>& InfluenceSpeciesAbility::fields() {
    static const orvik::record::FieldTable<InfluenceSpeciesAbility> table =
        orvik::record::FieldTable<InfluenceSpeciesAbility>()
        .intField("influenceFactor", &InfluenceSpeciesAbility::_influenceFactor);
    return table;
}

void InfluenceSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void InfluenceSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::speciesability
