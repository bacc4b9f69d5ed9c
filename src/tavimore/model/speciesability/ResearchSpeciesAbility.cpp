#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(ResearchSpeciesAbility, "com.veltrane.model.speciesability::ResearchSpeciesAbility",
                   ActionSpeciesAbility)

bool ResearchSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto o = other.as<ResearchSpeciesAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<ResearchSpeciesAbility>& ResearchSpeciesAbility::fields() {
    static const orvik::record::FieldTable<ResearchSpeciesAbility> table =
        orvik::record::FieldTable<ResearchSpeciesAbility>()
        .intField("researchFactor", &ResearchSpeciesAbility::_researchFactor);
    return table;
}

void ResearchSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void ResearchSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::speciesability
