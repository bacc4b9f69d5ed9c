#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::combat {

class Fleet;

// One ship in a battle fleet: its id within the fleet, its type (the design
// is the owner's blueprint of that type) and the damage it has taken.
//
// The link to the fleet is a back link (weak): it does not keep the fleet
// alive and is not stored; the fleet restores it when it is read.
// Stored form: "ID", "shipType", "damages".
class FleetUnit : public orvik::record::Record<FleetUnit,
                                               runtime::Object,
                                               orvik::object::Serializable,
                                               orvik::object::Equalable> {
    ORVIK_CLASS(FleetUnit)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: id, ship type and damage; the fleet link is not compared.
    static const orvik::record::FieldTable<FleetUnit>& fields();

    FleetUnit() = default;

    void initializeWithShipType(const std::shared_ptr<ship::ShipType>& shipType, const std::shared_ptr<Fleet>& fleet,
                                int32_t id);
    // Ship type, fleet link, id and damage of the other unit.
    void initializeWithFleetUnit(const FleetUnit& unit);

    // The owner of the unit's fleet; null when the unit is in no fleet.
    std::shared_ptr<PlayerColor> ownerColor() const;

    int32_t ID() const noexcept { return _ID; }
    const std::shared_ptr<ship::ShipType>& shipType() const noexcept { return _shipType; }
    std::shared_ptr<Fleet> fleet() const noexcept { return _fleet.lock(); }
    void setFleet(const std::shared_ptr<Fleet>& fleet) noexcept { _fleet = fleet; }
    int32_t damages() const noexcept { return _damages; }
    void setDamages(int32_t damages) noexcept { _damages = damages; }

private:
    int32_t _ID = 0;
    std::weak_ptr<Fleet> _fleet;
    std::shared_ptr<ship::ShipType> _shipType;
    int32_t _damages = 0;
};

using FleetUnitPtr = std::shared_ptr<FleetUnit>;

}  // namespace tavimore::model::combat
