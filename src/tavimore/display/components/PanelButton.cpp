/*
 * Gives a button the fixed box its skin had at construction, using it for bounds and, unless
 * hitTest is sent through the skin, for touches.
 */
#include "tavimore/display/components/PanelButton.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(PanelButton, "com.veltrane.display.components::PanelButton", engine::ui::Button)

PanelButton::PanelButton(engine::displaylist::DisplayObjectPtr skin, bool useDisabledSkin) : Button(std::move(skin)) {
    // Read once, so a skin that grows later leaves this box as it was.
    _width = this->skin()->width();
    _height = this->skin()->height();
    setDownAlpha(0.5);
    setDisabledAlpha(useDisabledSkin ? 0.35 : 1);
}

runtime::geom::Rectangle PanelButton::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    FixedSizeSprite::fixedSizeBounds(*this, _width, _height, targetSpace, result);
    return result;
}

engine::displaylist::DisplayObject* PanelButton::hitTest(const runtime::geom::Point& p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    if (_hitTestsSkin) {
        return DisplayObjectContainer::hitTest(p, forTouch);
    }
    // The right and bottom edges lie outside: at width 100, x = 99 hits and x = 100 misses.
    return p.x >= 0 && p.y >= 0 && p.x < _width && p.y < _height ? this : nullptr;
}

}  // namespace tavimore::display::components
