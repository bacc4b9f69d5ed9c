#pragma once

#include <memory>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"

namespace engine::input {
class PanRecognizer;
}
namespace tavimore::display::game::battle {
class BattleLayerDisplay;
}
namespace tavimore::display::game::battle::center {
class ShotResultDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BattleControllerNode;

// A drag of a shot out of the fully open centre panel: a pan recogniser on
// the battle layer that follows only touches that begin on a bright shot
// (alpha 1). Subclasses decide what a drop means. Starts disabled.
class BaseShotDragHandler {
public:
    BaseShotDragHandler(BattleControllerNode& controller,
                        std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer);
    virtual ~BaseShotDragHandler();
    BaseShotDragHandler(const BaseShotDragHandler&) = delete;
    BaseShotDragHandler& operator=(const BaseShotDragHandler&) = delete;

    bool enabled() const noexcept;
    void setEnabled(bool value);
    // Clears the filter, stops listening and lets go of the recogniser.
    virtual void dispose();

protected:
    // The point where the touch began in the centre panel's coordinates.
    virtual void dragBegan(double x, double y);
    // Points in the battle layer's coordinates.
    virtual void dragChanged(double x, double y);
    virtual void dragEnded(double x, double y);
    virtual void dragCanceled(double x, double y);

    // The copy of the dragged shot on the layer's drag layer: made from the
    // panel's shot at (x, y) of the panel (its hit index, or -1 without a
    // shot), moved to layer points, and taken away again (its hit index).
    int32_t makeCopy(double x, double y);
    void moveCopy(double x, double y);
    int32_t dropCopy();

    BattleControllerNode* _controller;
    std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> _layer;
    std::shared_ptr<::tavimore::display::game::battle::center::ShotResultDisplay> _copy;

private:
    bool acceptsTouch(double globalX, double globalY) const;

    std::unique_ptr<engine::input::PanRecognizer> _pan;
    std::vector<engine::notice::NoticeDispatcher::ListenerId> _listeners;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
