/*
 * Turns touches on the knob into drag notices and swaps its look between normal and pressed.
 * onTouched updates the pressed state first, then the look if that state changed, and only then
 * dispatches, so listeners find the knob already up to date. The look is held in two places that
 * must agree: updateLook sets it on the objects, and batchContents picks the label's blend mode
 * again from pressed().
 */
#include "tavimore/display/game/ui/actions/sliders/SliderActionDisplay.h"

#include "engine/input/TouchNotice.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/actions/sliders/SliderDragNotice.h"

namespace tavimore::display::game::ui::actions::sliders {

ORVIK_DEFINE_CLASS(SliderActionDisplay, "com.veltrane.display.game.ui.actions.sliders::SliderActionDisplay",
                   ActionDisplay)

using engine::render::BlendMode;

SliderActionDisplay::SliderActionDisplay(std::string text, engine::text::BitmapFontPtr font,
                                         engine::texture::TexturePtr backgroundTexture,
                                         engine::texture::TexturePtr alternativeBackgroundTexture)
    : ActionDisplay(WIDTH, backgroundTexture) {
    if (!alternativeBackgroundTexture) {
        throw runtime::error::ArgumentError("alternativeBackgroundTexture must not be null");
    }
    // The base's background (18 beyond the box on either side) narrowed by
    // SLIDER_RIGHT_MARGIN − RIGHT_MARGIN.
    const double width = WIDTH + LEFT_MARGIN + RIGHT_MARGIN - (SLIDER_RIGHT_MARGIN - RIGHT_MARGIN);
    // This is the base's own image, resized in place and kept so that updateLook can put it back
    // after a press. The width comes to 76 + 18 + 18 − (26 − 18) = 104, and the pressed background
    // gets the same, so the knob keeps its size when they are swapped.
    _normalBackground = backgroundImage();
    _normalBackground->setWidth(width);
    _pressedBackground = makeBackground(std::move(alternativeBackgroundTexture), width);
    _label = std::make_shared<engine::text::TextField>(WIDTH - LEFT_TEXT_MARGIN - RIGHT_TEXT_MARGIN, HEIGHT,
                                                       std::move(text), std::move(font), 0, GLOW_COLOR);
    _label->setLeading(2);
    _label->setPosition(LEFT_TEXT_MARGIN, 0);
    _label->setBlendMode(BlendMode::Add);
    addChild(_label);
}

void SliderActionDisplay::batchContents(components::MultiQuadBatch& batch) {
    ActionDisplay::batchContents(batch);
    // Black added to what lies beneath changes nothing, so the pressed label needs normal blending
    // to be seen.
    batchText(batch, *_label, pressedAlpha(), pressed() ? BlendMode::Normal : BlendMode::Add);
}

void SliderActionDisplay::onTouched(engine::input::TouchNotice& notice) {
    const bool wasPressed = pressed();
    engine::input::Touch* touch = notice.touch(*this);
    if (!touch) {
        storePressed(false);
        return;
    }
    // The touch is tested in global coordinates, so the bounds must be in that space too.
    const bool inside = getBounds(nullptr).contains(touch->globalX(), touch->globalY());
    const char* report = nullptr;
    switch (touch->phase()) {
        case engine::input::TouchPhase::Began:
            // A begin that arrives while the knob is already pressed changes nothing and sends
            // nothing. One outside the box is still reported, but leaves the knob unpressed.
            if (!wasPressed) {
                storePressed(inside);
                report = DRAGGED_EVENT;
            }
            break;
        // Moves are reported whether or not the knob is pressed, and wherever the touch has gone.
        case engine::input::TouchPhase::Moved: report = DRAGGED_EVENT; break;
        case engine::input::TouchPhase::Ended:
            storePressed(false);
            report = DRAG_FINISHED_EVENT;
            break;
        case engine::input::TouchPhase::Stationary: break;
    }
    // A drag sends many moves; the contents are only invalidated when the pressed state really
    // flips.
    if (pressed() != wasPressed) {
        updateLook();
    }
    // A stationary touch or an ignored begin leaves report null, so its notice travels on.
    if (report) {
        notice.stopPropagation();
        SliderDragNotice drag(report, *touch);
        dispatchNotice(drag);
    }
}

void SliderActionDisplay::updateLook() {
    setBackgroundImage(pressed() ? _pressedBackground : _normalBackground);
    _label->setColor(pressed() ? 0x000000 : GLOW_COLOR);
    _label->setBlendMode(pressed() ? BlendMode::Normal : BlendMode::Add);
    // The batch still holds the old background and label colour until it is rebuilt.
    invalidateContents();
}

}  // namespace tavimore::display::game::ui::actions::sliders
