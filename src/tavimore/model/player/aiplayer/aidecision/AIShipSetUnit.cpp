/*
 * Gives a ship-set line its class registration, its table of stored fields and its constructor.
 * The table ties each stored key to a private member, so a new member is left out of the stored
 * form until it gets a row here.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetUnit.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(AIShipSetUnit, "com.veltrane.model.player.aiplayer.aidecision::AIShipSetUnit", runtime::Object,
                   .implements<orvik::object::Serializable>())

const orvik::record::FieldTable<AIShipSetUnit>& AIShipSetUnit::fields() {
    static const orvik::record::FieldTable<AIShipSetUnit> table =
        orvik::record::FieldTable<AIShipSetUnit>()
            .enumConstant("shipType", &AIShipSetUnit::_shipType)
            .intField("shipsCount", &AIShipSetUnit::_shipsCount);
    return table;
}

// Takes both values unchecked: a null type or a count of zero or below is kept as given.
AIShipSetUnit::AIShipSetUnit(std::shared_ptr<ship::ShipType> shipType, int32_t shipsCount)
    : _shipType(std::move(shipType)), _shipsCount(shipsCount) {}

AIShipSetUnit::~AIShipSetUnit() = default;

}  // namespace tavimore::model::player::aiplayer::aidecision
