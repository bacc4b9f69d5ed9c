#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace tavimore::logic::request::action {
class ResearchRequest;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::display::navigation::screens::game::updaters {
class PlayerUpdaterNode;
}

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// Technologies bought: with the research and technology panels in view,
// each flies from the research panel to its category, researched on the UI
// clone as it sets off.
class ResearchHandler {
public:
    static constexpr const char* RESEARCHING_TEXT = "PLAYER_IS_RESEARCHING_TEMPLATE";

    explicit ResearchHandler(PlayerUpdaterNode& updater) : _updater(&updater) {}
    ResearchHandler(const ResearchHandler&) = delete;
    ResearchHandler& operator=(const ResearchHandler&) = delete;

    void animate(const logic::request::action::ResearchRequest& researchRequest);
    void dispose();

    const std::vector<int32_t>& researchData() const noexcept { return _researchData; }

private:
    // The controllers' flights may run their steps after this handler is
    // gone (a teardown completes them at once): they hold this weakly.
    std::weak_ptr<int> alive() const { return _life; }
    void next(std::size_t position);
    void finish();

    PlayerUpdaterNode* _updater;
    std::vector<int32_t> _researchData;
    std::shared_ptr<model::PlayerColor> _playerColor;
    OneShotListeners _oneShots;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
