#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::logic::ai::helper {
class ShipWorkshop;
}

namespace tavimore::logic::ai::helper::comparator {

// Ship parts weaker first, by the workshop's comparison: -1 when the first
// is weaker, 1 when stronger, 0 when equal or sharing no ability. Not a
// strict order (parts of different kinds compare 0), so it is only used
// with the project's own stable sort. Like every AI comparator, equals
// answers false and the hash is 0.
class ShipPartComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(ShipPartComparator)
public:
    explicit ShipPartComparator(std::shared_ptr<ShipWorkshop> shipWorkshop = nullptr);

    // A value that is not a part (or a missing workshop) is the null-reference error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

protected:
    std::shared_ptr<ShipWorkshop> _shipWorkshop;
};

}  // namespace tavimore::logic::ai::helper::comparator
