#pragma once

#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace tavimore::model::speciesability {

// Base of everything a species can do (actions) or that favours it (passive
// abilities). Abilities are plain data compared by class and fields; a
// species profile owns its list, and a player's offered actions and action
// history hold the very same objects.
//
// Each class writes its base's keys and then its own fields; the bases
// write nothing. Only the leaf classes are ever made.
class SpeciesAbility : public runtime::Object, public orvik::object::Serializable, public orvik::object::Equalable {
    ORVIK_CLASS(SpeciesAbility)
public:
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // True for any species ability; each subclass adds its class and fields.
    bool equals(const runtime::Value& other) const override;

protected:
    SpeciesAbility() = default;
};

using SpeciesAbilityPtr = std::shared_ptr<SpeciesAbility>;

}  // namespace tavimore::model::speciesability
