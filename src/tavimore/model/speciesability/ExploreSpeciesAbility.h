#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::speciesability {

// One Explore action: up to hexesToChoose hexes, each offering the top
// sectorsToChoose tiles of its sector stack to choose from.
class ExploreSpeciesAbility : public ActionSpeciesAbility {
    ORVIK_CLASS(ExploreSpeciesAbility)
public:
    explicit ExploreSpeciesAbility(int32_t hexesToChoose = -1, int32_t sectorsToChoose = -1)
        : _hexesToChoose(hexesToChoose), _sectorsToChoose(sectorsToChoose) {}

    int32_t hexesToChoose() const noexcept { return _hexesToChoose; }
    int32_t sectorsToChoose() const noexcept { return _sectorsToChoose; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<ExploreSpeciesAbility>& fields();

    int32_t _hexesToChoose;
    int32_t _sectorsToChoose;
};

using ExploreSpeciesAbilityPtr = std::shared_ptr<ExploreSpeciesAbility>;

}  // namespace tavimore::model::speciesability
