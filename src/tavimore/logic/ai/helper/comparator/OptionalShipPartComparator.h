#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::model::ship {
class Ship;
class ShipPart;
}  // namespace tavimore::model::ship

namespace tavimore::logic::ai::helper::comparator {

// Slot indexes of one blueprint, the slot whose part has the lower energy
// balance (production minus consumption) first, so hungry parts are given
// up before energy sources. An empty slot compares equal to any slot, so
// the order is partial and only used with the project's own stable sort.
// Like every AI comparator, equals answers false and the hash is 0.
class OptionalShipPartComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(OptionalShipPartComparator)
public:
    explicit OptionalShipPartComparator(std::shared_ptr<model::ship::Ship> ship = nullptr);

    // A value that is not a number (or a missing blueprint) is the
    // null-reference error; a slot outside the blueprint its range error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

    // Energy production minus energy consumption of the part.
    static int32_t energyBalance(const model::ship::ShipPart& part);

protected:
    std::shared_ptr<model::ship::Ship> _ship;
};

}  // namespace tavimore::logic::ai::helper::comparator
