#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace tavimore::logic::request::action {
class MoveRequest;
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
namespace tavimore::display::navigation::screens::game::updaters {
class PlayerUpdaterNode;
}

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// One planned ship move: the route from the source to the destination (as
// the clone's hexes, and as their indexes once it is applied), the ship
// type and the mover.
struct MoveData {
    orvik::collection::TypedListPtr<model::board::HexModel> route;
    std::vector<int32_t> routeIdxes;
    std::shared_ptr<model::ship::ShipType> shipType;
    std::shared_ptr<model::PlayerColor> playerColor;
};

// Fleets relocated: every move's route is searched on the UI clone before
// any is applied (each with the moves the earlier ones left), then the
// ships fly their routes one after the other.
class MoveHandler {
public:
    static constexpr const char* MOVING_TEXT = "PLAYER_IS_MOVING_TEMPLATE";

    explicit MoveHandler(PlayerUpdaterNode& updater) : _updater(&updater) {}
    MoveHandler(const MoveHandler&) = delete;
    MoveHandler& operator=(const MoveHandler&) = delete;

    void animate(const logic::request::action::MoveRequest& moveRequest);
    void dispose();

    const std::vector<MoveData>& moveData() const noexcept { return _moveData; }

private:
    void next(std::size_t position);
    void finish();

    PlayerUpdaterNode* _updater;
    std::vector<MoveData> _moveData;
    OneShotListeners _oneShots;
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
