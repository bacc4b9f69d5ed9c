#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedMap.h"
#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::logic::ai::strategies::comparator {

// Player colours by the points the map given at construction holds for
// them, most points first; equal points compare equal. The map is read at
// every comparison, so its owner may refill it between sorts. A colour
// missing from the map compares equal to any other. Like the rules'
// comparators its equals answers false and its hash is 0.
class PlayerColorByVictoryPointsComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(PlayerColorByVictoryPointsComparator)
public:
    using PointsByColorPtr = orvik::collection::TypedMapPtr<std::shared_ptr<model::PlayerColor>, int32_t>;

    // No map is a map without entries.
    explicit PlayerColorByVictoryPointsComparator(PointsByColorPtr localPlayerToPoints = nullptr);

    // 1 when a has fewer points than b, -1 when more, else 0. A type error
    // "not a player colour: <value>" for anything else.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;

    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

private:
    PointsByColorPtr _localPlayerToPoints;
};

}  // namespace tavimore::logic::ai::strategies::comparator
