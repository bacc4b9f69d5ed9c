#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace tavimore::model::speciesability {

// End-game bonus: victoryPoints for every perAncientShipsCount ancient ships on
// the placed sectors other than sector 1.
class AncientShipBonusOnEndSpeciesAbility : public orvik::record::Record<AncientShipBonusOnEndSpeciesAbility,
                                                                         SpeciesAbility> {
    ORVIK_CLASS(AncientShipBonusOnEndSpeciesAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AncientShipBonusOnEndSpeciesAbility>& fields();

    explicit AncientShipBonusOnEndSpeciesAbility(int32_t victoryPoints = -1, int32_t perAncientShipsCount = -1)
        : _victoryPoints(victoryPoints), _perAncientShipsCount(perAncientShipsCount) {}

    int32_t victoryPoints() const noexcept { return _victoryPoints; }
    int32_t perAncientShipsCount() const noexcept { return _perAncientShipsCount; }

private:
    int32_t _victoryPoints;
    int32_t _perAncientShipsCount;
};

using AncientShipBonusOnEndSpeciesAbilityPtr = std::shared_ptr<AncientShipBonusOnEndSpeciesAbility>;

}  // namespace tavimore::model::speciesability
