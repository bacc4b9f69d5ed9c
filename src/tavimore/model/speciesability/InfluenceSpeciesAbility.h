#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::speciesability {

// One Influence action takes back and places up to influenceFactor discs each.
class InfluenceSpeciesAbility : public ActionSpeciesAbility {
    ORVIK_CLASS(InfluenceSpeciesAbility)
public:
    explicit InfluenceSpeciesAbility(int32_t influenceFactor = -1) : _influenceFactor(influenceFactor) {}

    int32_t influenceFactor() const noexcept { return _influenceFactor; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<InfluenceSpeciesAbility>& fields();

    int32_t _influenceFactor;
};

using InfluenceSpeciesAbilityPtr = std::shared_ptr<InfluenceSpeciesAbility>;

}  // namespace tavimore::model::speciesability
