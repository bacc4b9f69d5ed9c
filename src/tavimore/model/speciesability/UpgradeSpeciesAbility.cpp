#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(UpgradeSpeciesAbility, "com.veltrane.model.speciesability::UpgradeSpeciesAbility",
                   ActionSpeciesAbility)

bool UpgradeSpeciesAbility::equals(const runtime::Value& other) const {
    if (!ActionSpeciesAbility::equals(other)) return false;
    auto o = other.as<UpgradeSpeciesAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<UpgradeSpeciesAbility>& UpgradeSpeciesAbility::fields() {
    static const orvik::record::FieldTable<UpgradeSpeciesAbility> table =
        orvik::record::FieldTable<UpgradeSpeciesAbility>()
        .intField("upgradeFactor", &UpgradeSpeciesAbility::_upgradeFactor);
    return table;
}

void UpgradeSpeciesAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void UpgradeSpeciesAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::speciesability
