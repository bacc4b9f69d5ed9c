#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::speciesability {

// One Build action builds up to buildFactor ships or structures. The one
// ability whose value changes: researching nanorobots raises the profile's
// build factor, and the offered Build action, the same object, sees it.
class BuildSpeciesAbility : public ActionSpeciesAbility {
    ORVIK_CLASS(BuildSpeciesAbility)
public:
    explicit BuildSpeciesAbility(int32_t buildFactor = -1) : _buildFactor(buildFactor) {}

    int32_t buildFactor() const noexcept { return _buildFactor; }
    void setBuildFactor(int32_t value) noexcept { _buildFactor = value; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<BuildSpeciesAbility>& fields();

    int32_t _buildFactor;
};

using BuildSpeciesAbilityPtr = std::shared_ptr<BuildSpeciesAbility>;

}  // namespace tavimore::model::speciesability
