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
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player

namespace tavimore::logic::comparator {

// Players for the final places: more victory points first; at equal points
// the larger resource total of their colour in the map given at
// construction (0 when absent) first; equal in both compare equal. Like the
// other rules comparators its equals answers false and its hash is 0.
class PlayerModelByVictoryPointsAndResourcesComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(PlayerModelByVictoryPointsAndResourcesComparator)
public:
    using ResourcesByColorPtr =
        orvik::collection::TypedMapPtr<std::shared_ptr<model::PlayerColor>, int32_t>;

    // No map is a map without entries.
    explicit PlayerModelByVictoryPointsAndResourcesComparator(ResourcesByColorPtr resourcesByColor = nullptr);

    // A type error "not a player model: <value>" for anything else.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    int32_t compare(const model::player::PlayerModel& a, const model::player::PlayerModel& b) const;

    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

private:
    int32_t totalFor(const model::player::PlayerModel& player) const;

    ResourcesByColorPtr _resourcesByColor;
};

}  // namespace tavimore::logic::comparator
