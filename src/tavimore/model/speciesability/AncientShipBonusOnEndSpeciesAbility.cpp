#include "tavimore/model/speciesability/AncientShipBonusOnEndSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(AncientShipBonusOnEndSpeciesAbility,
                   "com.veltrane.model.speciesability::AncientShipBonusOnEndSpeciesAbility", SpeciesAbility)

bool AncientShipBonusOnEndSpeciesAbility::equals(const runtime::Value& other) const {
    if (!SpeciesAbility::equals(other)) return false;
    auto ability = other.as<AncientShipBonusOnEndSpeciesAbility>();
    return ability && _victoryPoints == ability->_victoryPoints &&
           _perAncientShipsCount == ability->_perAncientShipsCount;
}

void AncientShipBonusOnEndSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    SpeciesAbility::readObject(input);
    int32_t victoryPoints = input.readInt("victoryPoints");
    int32_t perAncientShipsCount = input.readInt("perAncientShipsCount");
    _victoryPoints = victoryPoints;
    _perAncientShipsCount = perAncientShipsCount;
}

void AncientShipBonusOnEndSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    SpeciesAbility::writeObject(output);
    output.writeInt(_victoryPoints, "victoryPoints");
    output.writeInt(_perAncientShipsCount, "perAncientShipsCount");
}

}  // namespace tavimore::model::speciesability
