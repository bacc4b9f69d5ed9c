#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::speciesability {

// End-game bonus: victoryPoints for every perAncientShipsCount ancient ships on
// the placed sectors other than sector 1.
class AncientShipBonusOnEndSpeciesAbility : public SpeciesAbility {
    ORVIK_CLASS(AncientShipBonusOnEndSpeciesAbility)
public:
    explicit AncientShipBonusOnEndSpeciesAbility(int32_t victoryPoints = -1, int32_t perAncientShipsCount = -1)
        : _victoryPoints(victoryPoints), _perAncientShipsCount(perAncientShipsCount) {}

    int32_t victoryPoints() const noexcept { return _victoryPoints; }
    int32_t perAncientShipsCount() const noexcept { return _perAncientShipsCount; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<AncientShipBonusOnEndSpeciesAbility>& fields();

    int32_t _victoryPoints;
    int32_t _perAncientShipsCount;
};

using AncientShipBonusOnEndSpeciesAbilityPtr = std::shared_ptr<AncientShipBonusOnEndSpeciesAbility>;

}  // namespace tavimore::model::speciesability
