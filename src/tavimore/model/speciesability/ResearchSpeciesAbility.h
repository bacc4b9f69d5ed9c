#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::speciesability {

// One Research action researches up to researchFactor technologies.
class ResearchSpeciesAbility : public ActionSpeciesAbility {
    ORVIK_CLASS(ResearchSpeciesAbility)
public:
    explicit ResearchSpeciesAbility(int32_t researchFactor = -1) : _researchFactor(researchFactor) {}

    int32_t researchFactor() const noexcept { return _researchFactor; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<ResearchSpeciesAbility>& fields();

    int32_t _researchFactor;
};

using ResearchSpeciesAbilityPtr = std::shared_ptr<ResearchSpeciesAbility>;

}  // namespace tavimore::model::speciesability
