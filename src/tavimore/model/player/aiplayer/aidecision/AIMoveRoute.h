#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model {
class GameModelNode;
}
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

// One ship's planned path: the hexes from its source (first) to its
// destination (last), the element at k being the hex reached after k steps.
// A plan of one decision on the model copy; never stored. The route holds
// its hexes (shared ownership), so they outlive a partial copy they were
// found on.
//
// A list of routes planned by one move evaluation is a route map
// (orvik::collection::TypedList<AIMoveRoute>).
class AIMoveRoute : public runtime::Object {
    ORVIK_CLASS(AIMoveRoute)
public:
    using HexList = orvik::collection::TypedList<board::HexModel>;

    // The owner's colour serves movesCount only.
    explicit AIMoveRoute(std::shared_ptr<PlayerColor> playerColor = nullptr,
                         std::shared_ptr<ship::ShipType> shipType = nullptr,
                         std::shared_ptr<HexList> hexesInRoute = nullptr);
    ~AIMoveRoute() override;

    const std::shared_ptr<ship::ShipType>& shipType() const noexcept { return _shipType; }
    const std::shared_ptr<HexList>& hexesInRoute() const noexcept { return _hexesInRoute; }
    void setHexesInRoute(std::shared_ptr<HexList> hexes) noexcept { _hexesInRoute = std::move(hexes); }

    // The first and the last hex; null for an empty route.
    std::shared_ptr<board::HexModel> sourceHex() const;
    std::shared_ptr<board::HexModel> destHex() const;
    // Their indexes; -1 for an empty route.
    int32_t sourceHexIndex() const;
    int32_t destHexIndex() const;
    // Steps: hexes minus 1 (-1 for an empty route).
    int32_t length() const;
    // Move activations the route needs: length over the speed of the owner's
    // current blueprint of the ship type in gameModel, raised to the next
    // whole number, formed in reals and cut to 32 bits as the stored
    // integers are. A route of at least one step for a blueprint of speed 0
    // is unreachable: the largest int, never a division by zero. A type
    // error when the model has no such blueprint.
    int32_t movesCount(const GameModelNode& gameModel) const;

    // The operations above on a route without a hex list (one given none)
    // are the runtime's null-reference type error.

private:
    const HexList& hexes() const;

    std::shared_ptr<PlayerColor> _playerColor;
    std::shared_ptr<ship::ShipType> _shipType;
    std::shared_ptr<HexList> _hexesInRoute;
};

using AIMoveRoutePtr = std::shared_ptr<AIMoveRoute>;
// A route map: the routes one move evaluation plans, one per ship.
using AIRouteMap = orvik::collection::TypedList<AIMoveRoute>;
using AIRouteMapPtr = std::shared_ptr<AIRouteMap>;

}  // namespace tavimore::model::player::aiplayer::aidecision
