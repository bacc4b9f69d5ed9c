#pragma once

#include <memory>

#include "engine/displaylist/Sprite.h"
#include "orvik/geom/Polygon2D.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::game::ui {

// The base of every popup window, in-game and in the menus: its box, its
// bounds, the standard framed background and the hook its host calls after
// placing it.
//
// The box is the content size + 12 each way (`w`, `h`) and starts 4 above
// and left of the popup's origin: the bounds are (−4, −4, w, h) in its own
// space and the same box moved and scaled in its parent's (a negative scale
// mirrored to a positive size); in any other space (the stage, for the
// hosts' clip rectangles) the rectangle spanned by the images of (−4, −4)
// and (w, h), which reaches 4 further right and down.
//
// The standard background (createBackgroundDisplay) is a GlowPanel over the
// standard outline stretched to the content size, at the popup's origin,
// as its first child. C++ calls no override from a base's constructor: a
// popup with a background of its own passes createBackground false and
// calls addBackgroundDisplay first thing in its constructor, which reaches
// its override (so the background still comes first, before its content).
//
// A subclass declares its content size as WIDTH and HEIGHT, passes them on
// and adds its content after the background.
class PopupDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(PopupDisplay)
public:
    // The standard frame's outline, 24 points with notches along its top
    // and bottom, 458.516 × 472.538.
    static constexpr const char* STANDARD_POLYGON_DATA =
        "463.655,482.267 413.939,482.267 408.675,471.719 121.545,471.719 116.582,482.267 54.939,482.267 "
        "52.109,471.719 33.188,471.719 29.582,482.267 14.326,482.267 9.749,473.104 9.745,27.962 14.338,18.765 "
        "29.333,18.765 34.816,9.750 98.050,9.750 103.187,18.765 422.388,18.765 426.477,9.729 446.421,9.729 "
        "449.762,18.765 463.667,18.765 468.261,27.962 468.231,473.104";
    // The outline's bands: the first never stretches, the second stretches
    // to reach the asked size, the rest keeps its size.
    static constexpr double FIRST_HORIZONTAL_REGION_SIZE = 140;
    static constexpr double SECOND_HORIZONTAL_REGION_SIZE = 238;
    static constexpr double FIRST_VERTICAL_REGION_SIZE = 42;
    static constexpr double SECOND_VERTICAL_REGION_SIZE = 406;
    static constexpr double BOX_MARGIN = 12;
    static constexpr double BOX_OFFSET = 4;
    static constexpr const char* FRAME_EDGE_TEXTURE = "ui/thick_window_edge";
    static constexpr const char* GRADIENT_TEXTURE = "ui/window_gradient";
    static constexpr const char* PATTERN_TEXTURE = "ui/window_pattern";

    // assetManager may be null for a popup without the standard background;
    // with it, the argument error "assetManager must not be null".
    PopupDisplay(std::shared_ptr<engine::assets::AssetStore> assetManager, double width, double height,
                 bool createBackground = true);
    ~PopupDisplay() override;

    // The standard outline stretched to exactly newWidth × newHeight, its
    // bounds at (0, 0); corners and notches keep their size. The argument
    // errors of PolygonUtil::scale9Both for a width up to 220.516 or a height
    // up to 66.538.
    static orvik::geom::Polygon2DPtr getScaledPolygon(double newWidth, double newHeight);

    // Setting only stores the value (hosts give the item overlay the whole layer this way).
    virtual double w() const { return _w; }
    virtual void setW(double value) { _w = value; }
    virtual double h() const { return _h; }
    virtual void setH(double value) { _h = value; }
    // Called by the host after every placement; nothing here.
    virtual void onResize() {}

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // The popup with all its children, the background among them; once.
    void dispose() override;

    // The framed background, or null.
    const engine::displaylist::DisplayObjectPtr& backgroundDisplay() const noexcept { return _backgroundDisplay; }

protected:
    // The standard background for content of that size: a GlowPanel with the
    // edge "ui/thick_window_edge" (three-slice 6, 2), anchor (4.33, 6), fills
    // "ui/window_gradient" and "ui/window_pattern", over
    // getScaledPolygon(width, height). Argument errors name a missing texture.
    virtual engine::displaylist::DisplayObjectPtr createBackgroundDisplay(double width, double height);
    // createBackgroundDisplay (the most derived one, when called from a
    // subclass's constructor) added as the first child; replaces a
    // background made before.
    void addBackgroundDisplay(double width, double height);

    double _w;
    double _h;
    std::shared_ptr<engine::assets::AssetStore> _assetManager;
    engine::displaylist::DisplayObjectPtr _backgroundDisplay;

private:
    bool _disposed = false;
};

using PopupDisplayPtr = std::shared_ptr<PopupDisplay>;

}  // namespace tavimore::display::game::ui
