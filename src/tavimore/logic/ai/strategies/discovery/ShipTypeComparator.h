#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::model::player {
class PlayerModel;
}

namespace tavimore::logic::ai::strategies::discovery {

// Ship types by how many ships of the type the seat given at construction
// has in play: 1 when the first has more, -1 when fewer, 0 when equal, so
// an ascending sort puts the rarest type first. Like the rules' comparators
// its equals answers false and its hash is 0.
class ShipTypeComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(ShipTypeComparator)
public:
    // A null seat is the runtime's null-reference error at the first comparison.
    explicit ShipTypeComparator(std::shared_ptr<model::player::PlayerModel> playerModel = nullptr);

    // A type error "not a ship type: <value>" for anything else.
    int32_t compare(const runtime::Value& o1, const runtime::Value& o2) const override;

    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

private:
    std::shared_ptr<model::player::PlayerModel> _playerModel;
};

}  // namespace tavimore::logic::ai::strategies::discovery
