#pragma once

#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::player::aiplayer::aidecision {

// One blueprint a seat works toward: the ship type and the part names it
// should carry, a name once per copy wanted. The order of the names matters:
// the ship workshop covers them with slots and fits the missing ones in this
// order. No slots, costs or technologies: the workshop picks the slots and
// the caller decides which parts the seat may use. Read-only once made (a
// caller that strikes names off copies the list first).
//
// Stored as "shipType" (the constant), then "shipParts" (the list of names).
class AIUpgradeLevel : public orvik::record::Stored<AIUpgradeLevel, runtime::Object, orvik::object::Serializable> {
    ORVIK_CLASS(AIUpgradeLevel)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AIUpgradeLevel>& fields();

    // Without a list the level holds a new empty one.
    explicit AIUpgradeLevel(std::shared_ptr<ship::ShipType> shipType = nullptr,
                            orvik::collection::ArrayListPtr shipParts = nullptr);
    ~AIUpgradeLevel() override;

    const std::shared_ptr<ship::ShipType>& shipType() const noexcept { return _shipType; }
    // The level's own list of part names (texts).
    const orvik::collection::ArrayListPtr& shipParts() const noexcept { return _shipParts; }

private:
    std::shared_ptr<ship::ShipType> _shipType;
    orvik::collection::ArrayListPtr _shipParts;
};

using AIUpgradeLevelPtr = std::shared_ptr<AIUpgradeLevel>;

}  // namespace tavimore::model::player::aiplayer::aidecision
