#pragma once

#include <memory>

#include "engine/ui/Button.h"

namespace tavimore::display::components {

// A button whose skin is any display object, only dimmed by its state:
// alpha 0.5 pressed, 0.35 disabled (1 when made with useDisabledSkin
// false), else 1. Its size is the skin's at construction, and it answers
// touches as one object over that box, unless it is told to hit-test through
// its skin (`setHitTestsSkin`): then the skin's own children are the touch
// targets, so a control inside the skin (a card's info button) stays
// touchable on its own, and other touches bubble up to this button.
class PanelButton : public engine::ui::Button {
    ORVIK_CLASS(PanelButton)
public:
    // An argument error for a null skin.
    explicit PanelButton(engine::displaylist::DisplayObjectPtr skin, bool useDisabledSkin = true);

    const engine::displaylist::DisplayObjectPtr& panelButtonSkin() const noexcept { return skin(); }
    double buttonWidth() const noexcept { return _width; }
    double buttonHeight() const noexcept { return _height; }

    bool hitTestsSkin() const noexcept { return _hitTestsSkin; }
    void setHitTestsSkin(bool value) noexcept { _hitTestsSkin = value; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;

private:
    double _width;
    double _height;
    bool _hitTestsSkin = false;
};

}  // namespace tavimore::display::components
