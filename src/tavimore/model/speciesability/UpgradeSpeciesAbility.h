#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::speciesability {

// One Upgrade action places up to upgradeFactor ship parts on blueprints.
class UpgradeSpeciesAbility : public orvik::record::Record<UpgradeSpeciesAbility, ActionSpeciesAbility> {
    ORVIK_CLASS(UpgradeSpeciesAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<UpgradeSpeciesAbility>& fields();

    explicit UpgradeSpeciesAbility(int32_t upgradeFactor = -1) : _upgradeFactor(upgradeFactor) {}

    int32_t upgradeFactor() const noexcept { return _upgradeFactor; }

private:
    int32_t _upgradeFactor;
};

using UpgradeSpeciesAbilityPtr = std::shared_ptr<UpgradeSpeciesAbility>;

}  // namespace tavimore::model::speciesability
