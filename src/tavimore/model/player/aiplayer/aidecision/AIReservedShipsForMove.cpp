/*
 * Keeps a tally of ships already spoken for, by hex index and ship type. The reserve methods all
 * lead to reserveShipTypeWithCount, the one place that creates and raises an entry, and the
 * counting methods read the same map without changing it. Reservations add up: reserving the same
 * route twice counts its ship twice.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIReservedShipsForMove.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(AIReservedShipsForMove, "com.veltrane.model.player.aiplayer.aidecision::AIReservedShipsForMove",
                   runtime::Object)

namespace {
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}

const ship::ShipType& typeOf(const AIMoveRoute& route) {
    if (!route.shipType()) nullReference();
    return *route.shipType();
}
}  // namespace

AIReservedShipsForMove::AIReservedShipsForMove() = default;

AIReservedShipsForMove::~AIReservedShipsForMove() = default;

void AIReservedShipsForMove::reserveShipsByMapRoute(const AIRouteMap& routeMap) {
    for (const AIMoveRoutePtr& route : routeMap) {
        // Routes before a null one stay reserved when this throws.
        if (!route) nullReference();
        reserveShipsByAIMoveRoute(*route);
    }
}

void AIReservedShipsForMove::reserveShipsByAIMoveRoute(const AIMoveRoute& moveRoute) {
    // An empty route has the source index -1, so its ship is kept under that key and still counts
    // in the total over all hexes.
    reserveShipType(typeOf(moveRoute), moveRoute.sourceHexIndex());
}

void AIReservedShipsForMove::reserveShipType(const ship::ShipType& shipType, int32_t hexIndex) {
    reserveShipTypeWithCount(shipType, 1, hexIndex);
}

void AIReservedShipsForMove::reserveShipTypeWithCount(const ship::ShipType& shipType, int32_t shipsCount,
                                                      int32_t hexIndex) {
    // The subscript inserts a null pointer for a new hex. The next line has to fill it, because
    // the counting methods use entries without a null check.
    AIShipsCountPtr& entry = _reserved[hexIndex];
    if (!entry) entry = std::make_shared<AIShipsCount>();
    entry->addShips(shipsCount, shipType);
}

void AIReservedShipsForMove::reserveShipsByHexModel(const board::HexModel& hexModel, const PlayerColor& playerColor) {
    const auto& sector = hexModel.sector();
    if (!sector) nullReference();
    for (const auto& type : ship::ShipType::all()) {
        // The count is added even when it is 0, so the hex gets an entry although the colour may
        // have no ships there.
        reserveShipTypeWithCount(*type, sector->shipsPerPlayerAndType(playerColor, *type), hexModel.idx());
    }
}

int32_t AIReservedShipsForMove::shipsCountReservedForShipType(const ship::ShipType& shipType, int32_t hexIndex) const {
    auto found = _reserved.find(hexIndex);
    // Uses find because the subscript would insert an entry and cannot be called on a const map.
    return found == _reserved.end() ? 0 : found->second->shipsForType(shipType);
}

int32_t AIReservedShipsForMove::allShipsCountReservedForShipType(const ship::ShipType& shipType) const {
    int32_t total = 0;
    for (const auto& [hexIndex, count] : _reserved) total = ModelUtil::addInt(total, count->shipsForType(shipType));
    return total;
}

// Drops the hex's counts for every ship type at once; an index without an entry changes nothing.
void AIReservedShipsForMove::removeReservationOnHexIndex(int32_t hexIndex) { _reserved.erase(hexIndex); }

}  // namespace tavimore::model::player::aiplayer::aidecision
