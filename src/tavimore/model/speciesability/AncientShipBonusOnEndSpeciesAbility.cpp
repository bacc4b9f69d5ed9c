#include "tavimore/model/speciesability/AncientShipBonusOnEndSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(AncientShipBonusOnEndSpeciesAbility,
                   "com.veltrane.model.speciesability::AncientShipBonusOnEndSpeciesAbility", SpeciesAbility)

bool AncientShipBonusOnEndSpeciesAbility::equals(const runtime::Value& other) const {
    if (!SpeciesAbility::equals(other)) return false;
    auto o = other.as<AncientShipBonusOnEndSpeciesAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<AncientShipBonusOnEndSpeciesAbility>& AncientShipBonusOnEndSpeciesAbility::fields() {
    static const orvik::record::FieldTable<AncientShipBonusOnEndSpeciesAbility> table =
        orvik::record::FieldTable<AncientShipBonusOnEndSpeciesAbility>()
        .intField("victoryPoints", &AncientShipBonusOnEndSpeciesAbility::_victoryPoints)
        .intField("perAncientShipsCount", &AncientShipBonusOnEndSpeciesAbility::_perAncientShipsCount);
    return table;
}

void AncientShipBonusOnEndSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    fields().read(*this, input);
}

void AncientShipBonusOnEndSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::speciesability
