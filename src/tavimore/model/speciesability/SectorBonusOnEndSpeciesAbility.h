#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace tavimore::model::speciesability {

// End-game bonus: victoryPoints for every perSectorCount placed sectors the
// player owns.
class SectorBonusOnEndSpeciesAbility : public orvik::record::Record<SectorBonusOnEndSpeciesAbility, SpeciesAbility> {
    ORVIK_CLASS(SectorBonusOnEndSpeciesAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<SectorBonusOnEndSpeciesAbility>& fields();

    explicit SectorBonusOnEndSpeciesAbility(int32_t victoryPoints = -1, int32_t perSectorCount = -1)
        : _victoryPoints(victoryPoints), _perSectorCount(perSectorCount) {}

    int32_t victoryPoints() const noexcept { return _victoryPoints; }
    int32_t perSectorCount() const noexcept { return _perSectorCount; }

private:
    int32_t _victoryPoints;
    int32_t _perSectorCount;
};

using SectorBonusOnEndSpeciesAbilityPtr = std::shared_ptr<SectorBonusOnEndSpeciesAbility>;

}  // namespace tavimore::model::speciesability
