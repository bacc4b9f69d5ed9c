#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/Value.h"
#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace tavimore::logic::request::action {
class BuildRequest;
}
namespace tavimore::display::navigation::screens::game::updaters {
class PlayerUpdaterNode;
}

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// Ships and structures built: each entry is built on the UI clone and
// flashed on its hex, one entry after the other.
class BuildHandler {
public:
    static constexpr const char* BUILDING_TEXT = "PLAYER_IS_BUILDING_TEMPLATE";

    explicit BuildHandler(PlayerUpdaterNode& updater) : _updater(&updater) {}
    BuildHandler(const BuildHandler&) = delete;
    BuildHandler& operator=(const BuildHandler&) = delete;

    void animate(const logic::request::action::BuildRequest& buildRequest);
    void dispose();

    // Ship entries, then structure entries, of the replay under way.
    const std::vector<runtime::ObjectPtr>& buildData() const noexcept { return _buildData; }

private:
    void next(std::size_t position);
    void finish();

    PlayerUpdaterNode* _updater;
    std::vector<runtime::ObjectPtr> _buildData;
    OneShotListeners _oneShots;
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
