#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/displaylist/Sprite.h"
#include "orvik/geom/Point2D.h"
#include "runtime/error/IllegalOperationError.h"

namespace tavimore::display::game::board::base {
class HexExplorationStatsLayerDisplay;
class HexGridDisplay;
class HexInfluenceLayerDisplay;
class HexLayerDisplay;
}  // namespace tavimore::display::game::board::base
namespace tavimore::display::game::ui {
class UILayerDisplay;
}

namespace tavimore::display::game::battle {
class BattleLayerDisplay;
}
namespace tavimore::display::game::ui {
class UILayerDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class IRoundOrderPanel;

// What the board controller drives of the game screen sprite: the two hex
// layer sets (normal and small), the scroll position and the zoom blend.
//
// Writing a scroll position clamps it to [min, max] and places both layer
// stacks at whole units; reading gives it back from the normal stack. The
// limits are 0 or above. Writing `smallLayersVisibility` (0 … 1) keeps the
// anchor (view centre plus `centerOffset`) at the same share of the
// scrollable extent. The active layers are the small set's while
// `smallLayersVisibility` is above 0.5.
//
// Board keys: the screen forwards the stage's key presses and releases with
// their key codes (W 87, A 65, S 83, D 68, Shift 16, Space 32) to the
// listeners added here, in the order they were added.
class IGameScreenSprite {
public:
    using KeyListener = std::function<void(int32_t keyCode, bool down)>;

    virtual ~IGameScreenSprite() = default;

    virtual std::shared_ptr<::tavimore::display::game::board::base::HexGridDisplay> normalHexGrid() const = 0;
    virtual std::shared_ptr<::tavimore::display::game::board::base::HexLayerDisplay> normalHexLayer() const = 0;
    virtual std::shared_ptr<::tavimore::display::game::board::base::HexInfluenceLayerDisplay> normalHexInfluence() const = 0;
    virtual std::shared_ptr<::tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> normalHexStatsLayer() const = 0;
    virtual std::shared_ptr<engine::displaylist::Sprite> normalHexAnimationLayer() const = 0;
    virtual std::shared_ptr<::tavimore::display::game::board::base::HexGridDisplay> smallHexGrid() const = 0;
    virtual std::shared_ptr<::tavimore::display::game::board::base::HexLayerDisplay> smallHexLayer() const = 0;
    virtual std::shared_ptr<::tavimore::display::game::board::base::HexInfluenceLayerDisplay> smallHexInfluence() const = 0;
    virtual std::shared_ptr<::tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> smallHexStatsLayer() const = 0;
    virtual std::shared_ptr<engine::displaylist::Sprite> smallHexAnimationLayer() const = 0;

    std::shared_ptr<::tavimore::display::game::board::base::HexLayerDisplay> activeHexLayer() const {
        return smallLayersVisibility() > 0.5 ? smallHexLayer() : normalHexLayer();
    }
    std::shared_ptr<::tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> activeHexStatsLayer() const {
        return smallLayersVisibility() > 0.5 ? smallHexStatsLayer() : normalHexStatsLayer();
    }

    virtual double horizontalScrollPosition() const = 0;
    virtual void setHorizontalScrollPosition(double value) = 0;
    virtual double verticalScrollPosition() const = 0;
    virtual void setVerticalScrollPosition(double value) = 0;
    virtual double horizontalScrollMin() const = 0;
    virtual double horizontalScrollMax() const = 0;
    virtual double verticalScrollMin() const = 0;
    virtual double verticalScrollMax() const = 0;

    virtual double smallLayersVisibility() const = 0;
    virtual void setSmallLayersVisibility(double value) = 0;
    virtual orvik::geom::Point2D& centerOffset() = 0;

    // The visible area, in the sprite's units.
    virtual double w() const = 0;
    virtual double h() const = 0;

    // The HUD's round-order panel.
    virtual IRoundOrderPanel& roundOrderPanel() = 0;

    // Listeners are known by their key; adding a key twice replaces its listener.
    virtual void addKeyListener(const void* key, KeyListener listener) = 0;
    virtual void removeKeyListener(const void* key) = 0;

    // The display object the board's gestures and its mouse wheel ("mouseWheel"
    // notices, bubbling from the object under the mouse) are heard on: the
    // sprite itself, covering the whole screen. The touches manager offers a
    // touch only to the object it hit, so the board layers under it are
    // untouchable. Null: the board takes no touches.
    virtual std::shared_ptr<engine::displaylist::DisplayObject> gestureTarget() const { return nullptr; }
    // The HUD layer; null where the sprite has none.
    virtual std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer() const { return nullptr; }
    // The battle layer, or null. Setting one while none is set adds it just
    // above the UI layer and fits it to the screen (again at every change of
    // the screen's size); setting one while one is set fails with the error
    // "battle layer already set"; setting null removes and disposes the set
    // one. While its alpha is exactly 1 the sprite draws the battle layer
    // alone; while it is visible with an alpha above 0 it takes the touches.
    // A sprite that hosts no battle has none and refuses one.
    virtual const std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay>& battleLayer() const {
        static const std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> none;
        return none;
    }
    virtual void setBattleLayer(std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay>) {
        throw runtime::error::IllegalOperationError("the game screen sprite hosts no battle layer");
    }
};

}  // namespace tavimore::display::navigation::screens::game::controllers
