/*
 * Connects the centre panel's paging buttons to its scrolling and keeps their enabled state in
 * step with the current page. A button notice starts a scroll, and the panel's notice that the
 * scroll has finished leads to update(). Nothing here listens for a change in the number of pages,
 * so such a change needs a call to update() from outside.
 */
#include "tavimore/display/navigation/screens/game/controllers/MoreShotsHandler.h"

#include <utility>

#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"

namespace tavimore::display::navigation::screens::game::controllers {

using ::tavimore::display::game::battle::center::BattleCenterPanelDisplay;

MoreShotsHandler::MoreShotsHandler(BattleControllerNode&,
                                   std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer)
    : _layer(std::move(layer)) {
    auto& panel = *_layer->centerPanel();
    _listeners.push_back(
        panel.addNoticeListener(BattleCenterPanelDisplay::MORE_SHOTS_UP_EVENT, [this](engine::notice::Notice&) {
            if (_layer) _layer->centerPanel()->scrollShotsUp();
        }));
    _listeners.push_back(
        panel.addNoticeListener(BattleCenterPanelDisplay::MORE_SHOTS_DOWN_EVENT, [this](engine::notice::Notice&) {
            if (_layer) _layer->centerPanel()->scrollShotsDown();
        }));
    _listeners.push_back(panel.addNoticeListener(BattleCenterPanelDisplay::SCROLL_SHOTS_DOWN_FINISHED_EVENT,
                                                 [this](engine::notice::Notice&) { update(); }));
    _listeners.push_back(panel.addNoticeListener(BattleCenterPanelDisplay::SCROLL_SHOTS_UP_FINISHED_EVENT,
                                                 [this](engine::notice::Notice&) { update(); }));
    update();
}

MoreShotsHandler::~MoreShotsHandler() { dispose(); }

// With 3 pages, page 0 enables only down, page 1 both and page 2 only up; a single page enables
// neither.
void MoreShotsHandler::update() {
    if (!_layer) return;
    auto& panel = *_layer->centerPanel();
    panel.setMoreShotsUpEnabled(panel.verticalPage() > 0);
    panel.setMoreShotsDownEnabled(panel.verticalPage() < panel.verticalPageCount() - 1);
}

// _layer doubles as the disposed flag, so a second call does nothing. The ids belong to the panel
// the constructor listened on, so centerPanel() must still return that one.
void MoreShotsHandler::dispose() {
    if (!_layer) return;
    auto& panel = *_layer->centerPanel();
    for (auto id : _listeners) panel.removeNoticeListener(id);
    _listeners.clear();
    _layer.reset();
}

}  // namespace tavimore::display::navigation::screens::game::controllers
