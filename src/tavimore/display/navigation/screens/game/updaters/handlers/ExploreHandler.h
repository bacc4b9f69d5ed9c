#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace tavimore::logic::request::action {
class ExploreRequest;
}
namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::display::navigation::screens::game::updaters {
class PlayerUpdaterNode;
}

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// A hex explored: the camera goes to it with only that hex bright, and the
// kept sector is placed there on the UI clone (with the player's influence
// when taken), or the rejection is named.
class ExploreHandler {
public:
    static constexpr const char* EXPLORING_TEXT = "PLAYER_IS_EXPLORING_TEMPLATE";
    static constexpr const char* CANCELLED_TEXT = "PLAYER_CANCELLED_EXPLORING_TEMPLATE";

    explicit ExploreHandler(PlayerUpdaterNode& updater) : _updater(&updater) {}
    ExploreHandler(const ExploreHandler&) = delete;
    ExploreHandler& operator=(const ExploreHandler&) = delete;

    // The answer is kept until the camera is on its hex.
    void animate(const std::shared_ptr<logic::request::action::ExploreRequest>& exploreRequest);
    void dispose();

    // The sectors drawn for the last kept exploration.
    static const orvik::collection::TypedListPtr<model::board::sector::Sector>& drawnSectors() { return scratch(); }

private:
    static orvik::collection::TypedListPtr<model::board::sector::Sector>& scratch();
    void onFocused();
    void place(const logic::request::action::ExploreRequest& answer);
    void finish();

    PlayerUpdaterNode* _updater;
    std::shared_ptr<logic::request::action::ExploreRequest> _answer;
    OneShotListeners _oneShots;
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
