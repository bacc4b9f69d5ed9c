#pragma once

#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::ship::shippartability {

// One ability of a ship part. The base carries nothing; each subclass adds
// one whole number (none for the two weapon dice). Abilities never change
// after construction, so parts and blueprints share them freely.
class ShipPartAbility : public runtime::Object,
                        public orvik::object::Serializable,
                        public orvik::object::Equalable {
    ORVIK_CLASS(ShipPartAbility)
public:
    ShipPartAbility() = default;

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // True for any ShipPartAbility; subclasses narrow it.
    bool equals(const runtime::Value& other) const override;
};

using ShipPartAbilityPtr = std::shared_ptr<ShipPartAbility>;

}  // namespace tavimore::model::ship::shippartability
