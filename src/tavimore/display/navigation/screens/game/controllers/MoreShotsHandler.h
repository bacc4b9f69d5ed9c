#pragma once

#include <memory>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"

namespace tavimore::display::game::battle {
class BattleLayerDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BattleControllerNode;

// Pages through a long list of shots: the centre panel's up and down
// buttons scroll it, and each is shown only while there is a page on its
// side.
class MoreShotsHandler {
public:
    MoreShotsHandler(BattleControllerNode& controller,
                     std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer);
    ~MoreShotsHandler();
    MoreShotsHandler(const MoreShotsHandler&) = delete;
    MoreShotsHandler& operator=(const MoreShotsHandler&) = delete;

    // Shows the up button above page 0 and the down button before the last page.
    void update();
    void dispose();

private:
    std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> _layer;
    std::vector<engine::notice::NoticeDispatcher::ListenerId> _listeners;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
