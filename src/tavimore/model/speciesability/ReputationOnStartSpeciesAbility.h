#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::speciesability {

// The reputation tiles the species starts with, as the species sheet shows
// them. Its stored key keeps its leading underscore ("_reputationOnStart"),
// unlike every other key of the abilities; stored documents rely on it.
class ReputationOnStartSpeciesAbility : public SpeciesAbility {
    ORVIK_CLASS(ReputationOnStartSpeciesAbility)
public:
    explicit ReputationOnStartSpeciesAbility(int32_t reputationOnStart = -1) : _reputationOnStart(reputationOnStart) {}

    int32_t reputationOnStart() const noexcept { return _reputationOnStart; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<ReputationOnStartSpeciesAbility>& fields();

    int32_t _reputationOnStart;
};

using ReputationOnStartSpeciesAbilityPtr = std::shared_ptr<ReputationOnStartSpeciesAbility>;

}  // namespace tavimore::model::speciesability
