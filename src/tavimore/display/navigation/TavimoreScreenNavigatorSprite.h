#pragma once

#include <memory>

#include "engine/notice/NoticeDispatcher.h"
#include "runtime/geom/Rectangle.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/navigation/PopupAlignment.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class Image;
class Stage;
}  // namespace engine::displaylist
namespace tavimore::display::game::ui {
class PopupDisplay;
}

namespace tavimore::display::navigation {

// The display of the screen navigator, over the whole stage. From the bottom
// up it holds the menu background (the star field, two faint overlays, the
// planet's glow and the planet in the top right corner), the screens'
// displays (which the navigator inserts) and the one popup place: a black
// dim that takes every touch while a popup is there, with the popup above it.
//
// It draws itself. During a screen change (screenTransitionActive) every
// child is drawn, hidden ones too, the second topmost screen display clipped
// to the left of the split at screenTransition × width and the topmost to
// its right, with a flickering glow line on the split (a popup in the place
// stays above both, whole). Otherwise the children with a visible
// area are drawn, the popup last, revealed as a band about its middle of
// popupVisibility of its height, between two flickering edge lines
// (HelpScreen popups whole, without lines). A reveal at or below 0.0125 is
// not drawn.
//
// Its size is the stage's from the moment it reaches the stage, following
// every resize; the background is built then. Popups are scaled to fit a
// 1024 × 745 design box (capped at maxScale), centred and moved by the
// alignment.
class TavimoreScreenNavigatorSprite : public components::FixedSizeSprite {
    ORVIK_CLASS(TavimoreScreenNavigatorSprite)
public:
    static constexpr double MAX_PLANET_OFFSET = -160;
    static constexpr double POPUP_BACKGROUND_ALPHA = 0.7;
    static constexpr double TARGET_WIDTH = 1024;
    static constexpr double TARGET_HEIGHT = 745;
    static constexpr double TARGET_RATIO = 1.374496644295302;
    // The star field's seed and densities (stars per thousand points squared).
    static constexpr uint32_t STAR_FIELD_SEED = 12345678;
    static constexpr double BIG_STARS_DENSITY = 0.5;
    static constexpr double SMALL_STARS_DENSITY = 3.75;

    // An argument error for a null store; argument errors name a missing texture.
    TavimoreScreenNavigatorSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager);
    ~TavimoreScreenNavigatorSprite() override;

    bool screenTransitionActive() const noexcept { return _screenTransitionActive; }
    void setScreenTransitionActive(bool value) noexcept { _screenTransitionActive = value; }
    double screenTransition() const noexcept { return _screenTransition; }
    void setScreenTransition(double value) noexcept { _screenTransition = value; }
    double planetVisibility() const noexcept { return _planetVisibility; }
    // A different value lays the background out again.
    void setPlanetVisibility(double value);
    bool backgroundVisible() const noexcept { return _backgroundVisible; }
    // The star field, both overlays, the glow and the planet together.
    void setBackgroundVisible(bool value);

    const PopupAlignmentPtr& popupAlignment() const noexcept { return _popupAlignment; }
    void setPopupAlignment(PopupAlignmentPtr alignment);
    const std::shared_ptr<game::ui::PopupDisplay>& popupDisplay() const noexcept { return _popupDisplay; }
    // The same popup does nothing. A popup there before leaves and is
    // disposed, the dim going to the bottom; a new one goes above the dim
    // at the top and is fitted to the current size.
    void setPopupDisplay(std::shared_ptr<game::ui::PopupDisplay> popup);
    double popupVisibility() const noexcept { return _popupVisibility; }
    // The dim shows exactly while the reveal is not 0, at min(0.7, 3 × v × 0.7).
    void setPopupVisibility(double value);

    // Puts the dim and the popup back on top after a screen's display was
    // added above them; nothing without a popup.
    void raisePopupPlace();
    // Fits and places the popup for a stage of that size; nothing without one.
    void scaleToFit(double newWidth, double newHeight);
    // Lays the background out for the current size.
    void layoutBackground();

    double maxScale() const noexcept { return _maxScale; }
    // The popup's clip rectangle in stage space, taken when it was placed.
    const runtime::geom::Rectangle& popupClipRect() const noexcept { return _popupClip; }
    const std::shared_ptr<engine::displaylist::Image>& dim() const noexcept { return _dim; }
    const engine::displaylist::DisplayObjectPtr& starField() const noexcept { return _starField; }
    const std::shared_ptr<engine::displaylist::Image>& planet() const noexcept { return _planet; }
    const std::shared_ptr<engine::displaylist::Image>& planetGlow() const noexcept { return _planetGlow; }
    const std::shared_ptr<engine::displaylist::Image>& topOverlay() const noexcept { return _topOverlay; }
    const std::shared_ptr<engine::displaylist::Image>& bottomOverlay() const noexcept { return _bottomOverlay; }

    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

protected:
    // The star field for a field of width × height points (multiples of
    // 1280), drawn at the store's scale: the parallax background of four
    // layers from a generator of STAR_FIELD_SEED.
    virtual engine::displaylist::DisplayObjectPtr createStarField(double width, double height);

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void onStageResize();
    void buildStarField();
    void drawChild(engine::render::RenderState& state, engine::displaylist::DisplayObject& child, double alpha);
    void drawPopupLines(engine::render::RenderState& state, double alpha);
    void drawWipe(engine::render::RenderState& state, double alpha);

    double _maxScale;
    std::shared_ptr<engine::assets::AssetStore> _assetManager;
    bool _screenTransitionActive = false;
    double _screenTransition = 0;
    double _planetVisibility = 1;
    bool _backgroundVisible = true;
    PopupAlignmentPtr _popupAlignment;
    std::shared_ptr<game::ui::PopupDisplay> _popupDisplay;
    double _popupVisibility = 0;
    runtime::geom::Rectangle _popupClip;

    engine::displaylist::DisplayObjectPtr _starField;
    // The field's size in stage points (its points times the store's scale).
    double _starFieldWidth = 0;
    double _starFieldHeight = 0;
    std::shared_ptr<engine::displaylist::Image> _bottomOverlay;
    std::shared_ptr<engine::displaylist::Image> _topOverlay;
    std::shared_ptr<engine::displaylist::Image> _planetGlow;
    std::shared_ptr<engine::displaylist::Image> _planet;
    bool _backgroundAdded = false;
    std::shared_ptr<engine::displaylist::Image> _dim;
    std::shared_ptr<engine::displaylist::Image> _wipeLine;
    std::shared_ptr<engine::displaylist::Image> _topLine;
    std::shared_ptr<engine::displaylist::Image> _bottomLine;

    std::weak_ptr<engine::displaylist::Stage> _stage;
    engine::notice::NoticeDispatcher::ListenerId _resizeListener = 0;
    bool _disposed = false;
};

using TavimoreScreenNavigatorSpritePtr = std::shared_ptr<TavimoreScreenNavigatorSprite>;

}  // namespace tavimore::display::navigation
