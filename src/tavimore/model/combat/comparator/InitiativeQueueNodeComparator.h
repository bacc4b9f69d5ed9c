#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::model::combat {
class InitiativeQueueNode;
}

namespace tavimore::model::combat::comparator {

// The firing order of ship groups: higher initiative first; at equal
// initiative the defender's group first when exactly one of the two is the
// defender's; otherwise the two compare equal (the stable list sort then
// keeps their order).
class InitiativeQueueNodeComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(InitiativeQueueNodeComparator)
public:
    explicit InitiativeQueueNodeComparator(std::shared_ptr<PlayerColor> defenderColor = nullptr);

    // A type error when either value is not an initiative queue node.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    static int32_t compare(const InitiativeQueueNode& a, const InitiativeQueueNode& b,
                           const PlayerColor* defenderColor) noexcept;

    const std::shared_ptr<PlayerColor>& defenderColor() const noexcept { return _defenderColor; }

    // Another comparator of this class with the same defender colour.
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

private:
    std::shared_ptr<PlayerColor> _defenderColor;
};

}  // namespace tavimore::model::combat::comparator
