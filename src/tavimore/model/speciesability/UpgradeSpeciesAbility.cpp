#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(UpgradeSpeciesAbility, "com.veltrane.model.speciesability::UpgradeSpeciesAbility",
                   ActionSpeciesAbility)

bool UpgradeSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto ability = other.as<UpgradeSpeciesAbility>();
    return ability && _upgradeFactor == ability->_upgradeFactor;
}

void UpgradeSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) {
    ActionSpeciesAbility::readObject(input);
    int32_t upgradeFactor = input.readInt("upgradeFactor");
    _upgradeFactor = upgradeFactor;
}

void UpgradeSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ActionSpeciesAbility::writeObject(output);
    output.writeInt(_upgradeFactor, "upgradeFactor");
}

}  // namespace tavimore::model::speciesability
