#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tavimore::logic::request::action {
class ColonizeRequest;
}
namespace tavimore::display::navigation::screens::game::updaters {
class PlayerUpdaterNode;
}

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// Colonized population places: each is colonized on the UI clone and
// marked with a colony ship of its resource, the camera takes in the
// hexes, only the marked planets stay bright, and after a while the
// markers go again.
class ColonizationHandler {
public:
    static constexpr const char* COLONIZING_TEXT = "PLAYER_IS_COLONIZING_TEMPLATE";

    explicit ColonizationHandler(PlayerUpdaterNode& updater) : _updater(&updater) {}
    ColonizationHandler(const ColonizationHandler&) = delete;
    ColonizationHandler& operator=(const ColonizationHandler&) = delete;

    void animate(const logic::request::action::ColonizeRequest& colonizeRequest);
    void dispose() { _updater = nullptr; }

    // The (hex, planet) pairs of the last replay.
    static const std::vector<std::pair<int32_t, int32_t>>& colonizedPlanets() noexcept { return scratch(); }

private:
    static std::vector<std::pair<int32_t, int32_t>>& scratch() noexcept;
    void finish();

    PlayerUpdaterNode* _updater;
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
