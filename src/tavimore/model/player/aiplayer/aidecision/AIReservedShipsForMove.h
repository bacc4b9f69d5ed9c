#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/model/player/aiplayer/aidecision/AIMoveRoute.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipsCount.h"

namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::player::aiplayer::aidecision {

// The ships that earlier plans of one walk already use (moving along a
// chosen route, or staying to defend their hex), per hex index: later plans
// count only the ships left over. Empty at creation; never stored.
class AIReservedShipsForMove : public runtime::Object {
    ORVIK_CLASS(AIReservedShipsForMove)
public:
    AIReservedShipsForMove();
    ~AIReservedShipsForMove() override;

    // One ship of each route's type on its source hex, route by route.
    void reserveShipsByMapRoute(const AIRouteMap& routeMap);
    void reserveShipsByAIMoveRoute(const AIMoveRoute& moveRoute);
    void reserveShipType(const ship::ShipType& shipType, int32_t hexIndex);
    // Adds count to the hex's entry, creating it (all zero) first.
    void reserveShipTypeWithCount(const ship::ShipType& shipType, int32_t shipsCount, int32_t hexIndex);
    // All of the colour's ships in the hex's sector, type by type (starbases
    // included). A hex without a sector is the runtime's null-reference type
    // error.
    void reserveShipsByHexModel(const board::HexModel& hexModel, const PlayerColor& playerColor);

    // 0 for a hex without an entry.
    int32_t shipsCountReservedForShipType(const ship::ShipType& shipType, int32_t hexIndex) const;
    // Summed over every hex (wrapping at 32 bits).
    int32_t allShipsCountReservedForShipType(const ship::ShipType& shipType) const;
    // Its ships count as free again.
    void removeReservationOnHexIndex(int32_t hexIndex);

private:
    // Ordered by hex index; nothing depends on the order but it repeats.
    std::map<int32_t, AIShipsCountPtr> _reserved;
};

using AIReservedShipsForMovePtr = std::shared_ptr<AIReservedShipsForMove>;

}  // namespace tavimore::model::player::aiplayer::aidecision
