#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace orvik::collection {
class ArrayList;
}
namespace tavimore::logic::request::action {
class InfluenceRequest;
}
namespace tavimore::logic::request::combat {
class TakeControlRequest;
}
namespace tavimore::logic::request::upkeep {
class BankruptcyRequest;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::display::navigation::screens::game::updaters {
class PlayerUpdaterNode;
}

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// Influence put on or taken off sectors, a sector taken over after a
// battle and the sectors given up in bankruptcy: on the UI clone the
// acting player's ownership of each queued hex is flipped one hex at a
// time, the camera visiting each with only the queued hexes left bright.
class InfluenceHandler {
public:
    static constexpr const char* INFLUENCING_TEXT = "PLAYER_IS_INFLUENCING_TEMPLATE";

    explicit InfluenceHandler(PlayerUpdaterNode& updater) : _updater(&updater) {}
    InfluenceHandler(const InfluenceHandler&) = delete;
    InfluenceHandler& operator=(const InfluenceHandler&) = delete;

    void animateInfluence(const logic::request::action::InfluenceRequest& influenceRequest);
    void animateTakeControl(const logic::request::combat::TakeControlRequest& takeControl);
    void animateBankruptcy(const logic::request::upkeep::BankruptcyRequest& bankruptcyRequest);
    void dispose();

    const std::vector<int32_t>& influenceData() const noexcept { return _influenceData; }

private:
    void append(const std::shared_ptr<orvik::collection::ArrayList>& hexIndexes);
    void replay();
    void next(std::size_t position);
    void finish();
    PlayerUpdaterNode& updater() const;

    PlayerUpdaterNode* _updater;
    std::vector<int32_t> _influenceData;
    std::shared_ptr<model::PlayerColor> _playerColor;
    OneShotListeners _oneShots;
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
