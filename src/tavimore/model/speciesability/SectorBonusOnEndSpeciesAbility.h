#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::speciesability {

// End-game bonus: victoryPoints for every perSectorCount placed sectors the
// player owns.
class SectorBonusOnEndSpeciesAbility : public SpeciesAbility {
    ORVIK_CLASS(SectorBonusOnEndSpeciesAbility)
public:
    explicit SectorBonusOnEndSpeciesAbility(int32_t victoryPoints = -1, int32_t perSectorCount = -1)
        : _victoryPoints(victoryPoints), _perSectorCount(perSectorCount) {}

    int32_t victoryPoints() const noexcept { return _victoryPoints; }
    int32_t perSectorCount() const noexcept { return _perSectorCount; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<SectorBonusOnEndSpeciesAbility>& fields();

    int32_t _victoryPoints;
    int32_t _perSectorCount;
};

using SectorBonusOnEndSpeciesAbilityPtr = std::shared_ptr<SectorBonusOnEndSpeciesAbility>;

}  // namespace tavimore::model::speciesability
