#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(ExploreSpeciesAbility, "com.veltrane.model.speciesability::ExploreSpeciesAbility",
                   ActionSpeciesAbility)

bool ExploreSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto o = other.as<ExploreSpeciesAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<ExploreSpeciesAbility>& ExploreSpeciesAbility::fields() {
    static const orvik::record::FieldTable<ExploreSpeciesAbility> table =
        orvik::record::FieldTable<ExploreSpeciesAbility>()
        .intField("hexesToChoose", &ExploreSpeciesAbility::_hexesToChoose)
        .intField("sectorsToChoose", &ExploreSpeciesAbility::_sectorsToChoose);
    return table;
}

void ExploreSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void ExploreSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::speciesability
