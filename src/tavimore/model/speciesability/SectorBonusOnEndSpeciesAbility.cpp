#include "tavimore/model/speciesability/SectorBonusOnEndSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(SectorBonusOnEndSpeciesAbility, "com.veltrane.model.speciesability::SectorBonusOnEndSpeciesAbility",
                   SpeciesAbility)

bool SectorBonusOnEndSpeciesAbility::equals(const runtime::Value& other) const {
    if (!SpeciesAbility::equals(other)) return false;
    auto o = other.as<SectorBonusOnEndSpeciesAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<SectorBonusOnEndSpeciesAbility>& SectorBonusOnEndSpeciesAbility::fields() {
    static const orvik::record::FieldTable<SectorBonusOnEndSpeciesAbility> table =
        orvik::record::FieldTable<SectorBonusOnEndSpeciesAbility>()
        .intField("victoryPoints", &SectorBonusOnEndSpeciesAbility::_victoryPoints)
        .intField("perSectorCount", &SectorBonusOnEndSpeciesAbility::_perSectorCount);
    return table;
}

void SectorBonusOnEndSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    fields().read(*this, input);
}

void SectorBonusOnEndSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::speciesability
