#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace tavimore::logic::request::action {
class UpgradeRequest;
}
namespace tavimore::logic::request::action::upgrade {
class ShipUpgradeInfo;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::display::navigation::screens::game::updaters {
class PlayerUpdaterNode;
}

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// Ship designs changed: with the ships panel in view, each emptied slot's
// part flies out and each placed spare part flies into its slot, one after
// the other, the removals first, changed on the UI clone as they go.
class UpgradeDowngradeHandler {
public:
    static constexpr const char* UPGRADING_TEXT = "PLAYER_IS_UPGRADING_TEMPLATE";

    explicit UpgradeDowngradeHandler(PlayerUpdaterNode& updater) : _updater(&updater) {}
    UpgradeDowngradeHandler(const UpgradeDowngradeHandler&) = delete;
    UpgradeDowngradeHandler& operator=(const UpgradeDowngradeHandler&) = delete;

    void animateUpgrade(const logic::request::action::UpgradeRequest& upgradeRequest);
    void dispose();

    // Removals, then additions, of the replay under way.
    const std::vector<std::shared_ptr<logic::request::action::upgrade::ShipUpgradeInfo>>& upgradeData() const noexcept {
        return _upgradeData;
    }

private:
    // The controllers' flights may run their steps after this handler is
    // gone (a teardown completes them at once): they hold this weakly.
    std::weak_ptr<int> alive() const { return _life; }
    void next(std::size_t position);
    void finish();

    PlayerUpdaterNode* _updater;
    std::vector<std::shared_ptr<logic::request::action::upgrade::ShipUpgradeInfo>> _upgradeData;
    OneShotListeners _oneShots;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
