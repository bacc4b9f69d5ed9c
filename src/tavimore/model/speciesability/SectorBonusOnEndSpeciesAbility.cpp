#include "tavimore/model/speciesability/SectorBonusOnEndSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(SectorBonusOnEndSpeciesAbility, "com.veltrane.model.speciesability::SectorBonusOnEndSpeciesAbility",
                   SpeciesAbility)

bool SectorBonusOnEndSpeciesAbility::equals(const runtime::Value& other) const {
    if (!SpeciesAbility::equals(other)) return false;
    auto ability = other.as<SectorBonusOnEndSpeciesAbility>();
    return ability && _victoryPoints == ability->_victoryPoints && _perSectorCount == ability->_perSectorCount;
}

void SectorBonusOnEndSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    SpeciesAbility::readObject(input);
    int32_t victoryPoints = input.readInt("victoryPoints");
    int32_t perSectorCount = input.readInt("perSectorCount");
    _victoryPoints = victoryPoints;
    _perSectorCount = perSectorCount;
}

void SectorBonusOnEndSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    SpeciesAbility::writeObject(output);
    output.writeInt(_victoryPoints, "victoryPoints");
    output.writeInt(_perSectorCount, "perSectorCount");
}

}  // namespace tavimore::model::speciesability
