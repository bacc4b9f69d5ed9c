#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "orvik/geom/Point2D.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/navigation/screens/BaseScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/IRoundOrderPanel.h"

namespace engine::displaylist {
class StillPictureSprite;
}
namespace tavimore::display::components {
class ParallaxBackgroundDisplay;
}
namespace tavimore::display::game::battle {
class BattleLayerDisplay;
}
namespace tavimore::display::game::ui {
class UILayerDisplay;
}

namespace tavimore::display::navigation::screens::game {

// The in-game display root: bottom to top the parallax star background (in a
// holder that draws it from a picture while it stands still), the
// normal-size board stack, the small-size board stack, the HUD layer and,
// while a battle is shown, the battle layer. It does no game logic: the
// board controller fills both stacks and drives the scroll and the zoom
// blend, the battle controller sets and clears the battle layer, the HUD
// controllers reach the HUD through `uiLayer`.
//
// Scroll positions are against the board's full extent (the normal hex
// layer's size at construction); the zoom cross-fade keeps the board point
// under the view centre plus `centerOffset` in place, within the limits.
// Touches go to the battle layer while it shows (alpha above 0), else to the
// HUD, else to the sprite itself inside the view, where the board's gestures
// listen; the board stacks are never hit-tested. While the battle layer is
// fully opaque only it is drawn.
class GameScreenSprite : public BaseScreenSprite, public controllers::IGameScreenSprite {
    ORVIK_CLASS(GameScreenSprite)
public:
    static constexpr int32_t HEX_RADIUS = 15 / 2 + 1;
    static constexpr int32_t HEX_RADIUS_MARGIN = 6;
    static constexpr double WIDTH_MARGIN = 150.0 * (1 + HEX_RADIUS_MARGIN);
    static constexpr double HEIGHT_MARGIN = 1.73205080757 * 150.0 * (HEX_RADIUS_MARGIN + 1);
    static constexpr double OVERALL_PARALLAX_RATIO = 0.975;
    static constexpr double STARTS_RATIO = OVERALL_PARALLAX_RATIO * 0.925;
    static constexpr double SMALL_STARTS_RATIO = OVERALL_PARALLAX_RATIO * 0.9;
    static constexpr double FOREGROUND_NEBULAS_RATIO = OVERALL_PARALLAX_RATIO;
    static constexpr double BACKGROUND_NEBULAS_RATIO = OVERALL_PARALLAX_RATIO * 0.95;
    // Stars per thousand square units: a calmer sky than the menus', so the
    // board's tiles and marks stay legible above it.
    static constexpr double BIG_STARS_DENSITY = 0.05;
    static constexpr double SMALL_STARS_DENSITY = 0.6;
    // The window the board's view is made for, as the HUD's.
    static constexpr double VIEW_DESIGN_WIDTH = 1024;
    static constexpr double VIEW_DESIGN_HEIGHT = 768;

    // The starfield is placed from a generator seeded with the wall clock
    // unless a seed is given (tests and screenshots).
    GameScreenSprite(std::shared_ptr<engine::assets::AssetStore> assetManager,
                     std::shared_ptr<locale::LocaleService> localeService, double uiScale, uint32_t starSeed = 0);
    ~GameScreenSprite() override;

    std::shared_ptr<::tavimore::display::game::board::base::HexGridDisplay> normalHexGrid() const override;
    std::shared_ptr<::tavimore::display::game::board::base::HexLayerDisplay> normalHexLayer() const override;
    std::shared_ptr<::tavimore::display::game::board::base::HexInfluenceLayerDisplay> normalHexInfluence() const override;
    std::shared_ptr<::tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> normalHexStatsLayer()
        const override;
    std::shared_ptr<engine::displaylist::Sprite> normalHexAnimationLayer() const override;
    std::shared_ptr<::tavimore::display::game::board::base::HexGridDisplay> smallHexGrid() const override;
    std::shared_ptr<::tavimore::display::game::board::base::HexLayerDisplay> smallHexLayer() const override;
    std::shared_ptr<::tavimore::display::game::board::base::HexInfluenceLayerDisplay> smallHexInfluence() const override;
    std::shared_ptr<::tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> smallHexStatsLayer()
        const override;
    std::shared_ptr<engine::displaylist::Sprite> smallHexAnimationLayer() const override;
    std::shared_ptr<::tavimore::display::game::board::base::HexInfluenceLayerDisplay> activeHexInfluence() const;
    std::shared_ptr<::tavimore::display::game::board::base::HexGridDisplay> activeHexGrid() const;
    std::shared_ptr<engine::displaylist::Sprite> activeHexAnimationLayer() const;

    double horizontalScrollPosition() const override;
    void setHorizontalScrollPosition(double value) override;
    double verticalScrollPosition() const override;
    void setVerticalScrollPosition(double value) override;
    double horizontalScrollMin() const override;
    double horizontalScrollMax() const override;
    double verticalScrollMin() const override;
    double verticalScrollMax() const override;

    double smallLayersVisibility() const override;
    void setSmallLayersVisibility(double value) override;
    double normalLayersVisibility() const { return 1 - smallLayersVisibility(); }
    void setNormalLayersVisibility(double value) { setSmallLayersVisibility(1 - value); }
    orvik::geom::Point2D& centerOffset() override { return _centerOffset; }

    double w() const override { return FixedSizeSprite::w(); }
    double h() const override { return FixedSizeSprite::h(); }
    controllers::IRoundOrderPanel& roundOrderPanel() override { return _roundOrder; }
    void addKeyListener(const void* key, KeyListener listener) override;
    void removeKeyListener(const void* key) override;
    // Hands a key press or release to the board's key listeners, in the
    // order they were added; the stage's key-code notices arrive here while
    // the sprite is on the stage.
    void forwardKey(int32_t keyCode, bool down);
    // The board's gestures and wheel are heard on the sprite itself: its hit
    // test answers the sprite wherever neither the HUD nor the battle takes a touch.
    std::shared_ptr<engine::displaylist::DisplayObject> gestureTarget() const override;

    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer() const override { return _uiLayer; }
    const std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay>& battleLayer() const noexcept override {
        return _battleLayer;
    }
    // A layer while one is set is the illegal operation error "battle layer
    // already set"; null removes and disposes the current one.
    void setBattleLayer(std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer) override;

    const std::shared_ptr<components::ParallaxBackgroundDisplay>& background() const noexcept { return _background; }
    // The sky's holder, which draws it from a picture while it stands still.
    const std::shared_ptr<engine::displaylist::StillPictureSprite>& skyPicture() const noexcept { return _skyPicture; }
    const components::FixedSizeSpritePtr& normalStack() const noexcept { return _normalSprite; }
    const components::FixedSizeSpritePtr& smallStack() const noexcept { return _smallSprite; }
    // Stage units per board unit (viewScaleFor the last layout).
    double internalScale() const noexcept { return _internalScale; }
    // The board art's texture scale.
    double artScale() const noexcept { return _artScale; }
    // The scale of the whole sprite on a window: the art's scale, or more on
    // a window that holds the view's design window more than that many times
    // over, so that a large window shows about as much of the board as the
    // design window does instead of a small board amid the stars. The HUD
    // and the battle layer fit the window as before.
    static double viewScaleFor(double artScale, double width, double height);
    double initialWidth() const noexcept { return _initialWidth; }
    double initialHeight() const noexcept { return _initialHeight; }

    // The size to fill before division by the asset scale.
    void updateLayout(double w, double h) override;
    void render(engine::render::RenderState& state, double parentAlpha) override;
    engine::displaylist::DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void dispose() override;

private:
    // The HUD's round-order panel as the board controller asks it.
    class RoundOrderPanel : public controllers::IRoundOrderPanel {
    public:
        explicit RoundOrderPanel(GameScreenSprite& owner) : _owner(owner) {}
        int32_t getPlayerIndexAtLocation(double x, double y) const override;
        int32_t selectedPlayerIndex() const override;
        void setSelectedPlayerIndex(int32_t index) override;
        std::shared_ptr<engine::displaylist::DisplayObject> touchDisplay() const override;

    private:
        GameScreenSprite& _owner;
    };

    // During the zoom's cross-fade the two stacks' nebulae are drawn once.
    void shareNebulae();
    // And so are their influence rings.
    void shareInfluence();
    double stackWidth(const components::FixedSizeSprite& stack) const;
    double stackHeight(const components::FixedSizeSprite& stack) const;
    double scrollMin(double initial, double stack, double view) const;
    double scrollMax(double initial, double stack, double view) const;

    std::shared_ptr<components::ParallaxBackgroundDisplay> _background;
    // The sky, drawn from a picture while it stands still.
    std::shared_ptr<engine::displaylist::StillPictureSprite> _skyPicture;
    components::FixedSizeSpritePtr _normalSprite;
    components::FixedSizeSpritePtr _smallSprite;
    std::shared_ptr<::tavimore::display::game::board::base::HexInfluenceLayerDisplay> _normalInfluence;
    std::shared_ptr<::tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> _normalStats;
    std::shared_ptr<::tavimore::display::game::board::base::HexLayerDisplay> _normalHexes;
    std::shared_ptr<::tavimore::display::game::board::base::HexGridDisplay> _normalGrid;
    components::FixedSizeSpritePtr _normalAnimation;
    std::shared_ptr<::tavimore::display::game::board::base::HexInfluenceLayerDisplay> _smallInfluence;
    std::shared_ptr<::tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> _smallStats;
    std::shared_ptr<::tavimore::display::game::board::base::HexLayerDisplay> _smallHexes;
    std::shared_ptr<::tavimore::display::game::board::base::HexGridDisplay> _smallGrid;
    components::FixedSizeSpritePtr _smallAnimation;
    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> _uiLayer;
    std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> _battleLayer;
    double _artScale = 1;
    double _internalScale = 1;
    double _initialWidth = 0;
    double _initialHeight = 0;
    // The scroll positions as last set, clamped; the stacks stand at their
    // whole-unit truncations. Every change of the limits (the zoom, a
    // layout) sets them again, so they stay within the limits.
    double _horizontalScroll = 0;
    double _verticalScroll = 0;
    orvik::geom::Point2D _centerOffset;
    RoundOrderPanel _roundOrder{*this};
    std::vector<std::pair<const void*, KeyListener>> _keyListeners;
    void listenToStageKeys();
    void stopListeningToStageKeys();
    std::weak_ptr<engine::displaylist::DisplayObject> _keyStage;
    uint64_t _keyDownListener = 0;
    uint64_t _keyUpListener = 0;
    // One point and one rectangle serve every hit test and clip.
    runtime::geom::Point _scratchPoint;
    runtime::geom::Rectangle _scratchRect;
};

using GameScreenSpritePtr = std::shared_ptr<GameScreenSprite>;

}  // namespace tavimore::display::navigation::screens::game
