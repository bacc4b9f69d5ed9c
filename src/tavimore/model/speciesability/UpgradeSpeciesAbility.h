#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::speciesability {

// One Upgrade action places up to upgradeFactor ship parts on blueprints.
class UpgradeSpeciesAbility : public ActionSpeciesAbility {
    ORVIK_CLASS(UpgradeSpeciesAbility)
public:
    explicit UpgradeSpeciesAbility(int32_t upgradeFactor = -1) : _upgradeFactor(upgradeFactor) {}

    int32_t upgradeFactor() const noexcept { return _upgradeFactor; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<UpgradeSpeciesAbility>& fields();

    int32_t _upgradeFactor;
};

using UpgradeSpeciesAbilityPtr = std::shared_ptr<UpgradeSpeciesAbility>;

}  // namespace tavimore::model::speciesability
