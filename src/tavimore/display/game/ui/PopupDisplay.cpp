/*
 * Gives popups their box, framed background and bounds. The constructor stores the content size
 * plus margin and, if asked, builds a background from the unpadded size, using an outline
 * stretched from one cached polygon. getBounds answers from the stored box rather than from the
 * children, so what a popup contains does not change its reported size.
 */
#include "tavimore/display/game/ui/PopupDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/util/PolygonUtil.h"

namespace tavimore::display::game::ui {

ORVIK_DEFINE_CLASS(PopupDisplay, "com.veltrane.display.game.ui::PopupDisplay", engine::displaylist::Sprite)

PopupDisplay::PopupDisplay(std::shared_ptr<engine::assets::AssetStore> assetManager, double width, double height,
                           bool createBackground)
    : _w(width + BOX_MARGIN), _h(height + BOX_MARGIN), _assetManager(std::move(assetManager)) {
    if (createBackground) {
        addBackgroundDisplay(width, height);
    }
}

PopupDisplay::~PopupDisplay() = default;

orvik::geom::Polygon2DPtr PopupDisplay::getScaledPolygon(double newWidth, double newHeight) {
    // Parsed once per thread: only the stretched copies are new.
    thread_local const orvik::geom::Polygon2DPtr outline = util::PolygonUtil::parse(STANDARD_POLYGON_DATA);
    // The fixed bands take 220.516 of the width and 66.538 of the height. For 500 × 400 the middle
    // bands therefore become 279.484 wide and 333.462 high.
    return util::PolygonUtil::scale9Both(*outline, newWidth, newHeight, FIRST_HORIZONTAL_REGION_SIZE,
                                         SECOND_HORIZONTAL_REGION_SIZE, FIRST_VERTICAL_REGION_SIZE,
                                         SECOND_VERTICAL_REGION_SIZE);
}

engine::displaylist::DisplayObjectPtr PopupDisplay::createBackgroundDisplay(double width, double height) {
    if (!_assetManager) {
        throw runtime::error::ArgumentError("assetManager must not be null");
    }
    auto required = [this](const char* name) {
        engine::texture::TexturePtr t = _assetManager->texture(name);
        if (!t) {
            throw runtime::error::ArgumentError(std::string("no texture named ") + name);
        }
        return t;
    };
    return std::make_shared<components::GlowPanel>(
        components::GlowPanel::EdgeTexture{required(FRAME_EDGE_TEXTURE), 6, 2}, runtime::geom::Point(4.33, 6),
        required(GRADIENT_TEXTURE), required(PATTERN_TEXTURE), getScaledPolygon(width, height));
}

void PopupDisplay::addBackgroundDisplay(double width, double height) {
    // Built before the old one is removed, so if a texture is missing and this throws, the
    // previous background stays in place.
    engine::displaylist::DisplayObjectPtr background = createBackgroundDisplay(width, height);
    // The old background is removed only while it is still this popup's child; it may have been
    // taken out or moved elsewhere since.
    if (_backgroundDisplay && _backgroundDisplay->parent() == this) {
        removeChild(_backgroundDisplay);
    }
    _backgroundDisplay = std::move(background);
    if (_backgroundDisplay) {
        // Index 0 keeps the frame behind content that was added earlier.
        addChildAt(_backgroundDisplay, 0);
    }
}

runtime::geom::Rectangle PopupDisplay::getBounds(const DisplayObject* targetSpace) const {
    // Read through the virtual getters, so a subclass that overrides the size changes its bounds
    // too.
    const double w = this->w();
    const double h = this->h();
    if (targetSpace == this) {
        return runtime::geom::Rectangle(-BOX_OFFSET, -BOX_OFFSET, w, h);
    }
    // The null test matters for a popup without a parent: its null parent would otherwise equal a
    // null target and take this branch.
    if (targetSpace && targetSpace == parent() && rotation() == 0) {
        double x = this->x() - BOX_OFFSET - pivotX() * scaleX();
        double y = this->y() - BOX_OFFSET - pivotY() * scaleY();
        double width = w * scaleX();
        double height = h * scaleY();
        // A mirrored box keeps its span but gets a positive size: a width of −112 from x 96
        // becomes 112 from x −16. The sign must flip before x is moved.
        if (width < 0) {
            width = -width;
            x -= width;
        }
        if (height < 0) {
            height = -height;
            y -= height;
        }
        return runtime::geom::Rectangle(x, y, width, height);
    }
    const runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    const double x0 = m.transformX(-BOX_OFFSET, -BOX_OFFSET);
    const double y0 = m.transformY(-BOX_OFFSET, -BOX_OFFSET);
    const double x1 = m.transformX(w, h);
    const double y1 = m.transformY(w, h);
    // A mirroring matrix can swap the two corners, so min and fabs restore the order and keep the
    // size from going negative.
    return runtime::geom::Rectangle(std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
}

void PopupDisplay::dispose() {
    if (_disposed) {
        return;
    }
    // Set before the base runs, so a call that comes back in during disposal returns at once.
    _disposed = true;
    Sprite::dispose();
}

}  // namespace tavimore::display::game::ui
