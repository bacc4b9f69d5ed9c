#pragma once

#include <memory>
#include <string>

#include "engine/text/BitmapFont.h"
#include "tavimore/display/game/ui/actions/ActionDisplay.h"

namespace tavimore::display::game::ui::actions::sliders {

// The knob of the end-turn slider, 76 wide, labelled "END\nTURN" or "PASS"
// (a 50 × 32 field from x 10, in the font the bar passes, "hero_11pt", 2
// extra between lines); its background is 8 shorter on the
// right than other items' (it ends 10 beyond the box).
//
// The knob is dragged, not tapped, and never triggers by itself (the bar
// makes it trigger when it is dropped at the end): a touch that begins on
// it sends DRAGGED_EVENT and presses it when inside the box, every move
// sends DRAGGED_EVENT again, the end unpresses it and sends
// DRAG_FINISHED_EVENT, each with the touch (SliderDragNotice) and stopping
// the touch there. Its enabled flag does not stop these reports.
//
// Looks: while pressed the pressed-look background and a black label drawn
// normally at 0.4; otherwise the normal background and the glow blue label
// drawn additively.
class SliderActionDisplay : public ActionDisplay {
    ORVIK_CLASS(SliderActionDisplay)
public:
    static constexpr const char* DRAGGED_EVENT = "draggedSliderActionDisplayEvent";
    static constexpr const char* DRAG_FINISHED_EVENT = "dragFinishedSliderActionDisplayEvent";
    static constexpr double WIDTH = 76;
    static constexpr double SLIDER_RIGHT_MARGIN = 26;
    static constexpr double LEFT_TEXT_MARGIN = 10;
    static constexpr double RIGHT_TEXT_MARGIN = 16;

    // Argument errors for a null font or texture.
    SliderActionDisplay(std::string text, engine::text::BitmapFontPtr font,
                        engine::texture::TexturePtr backgroundTexture,
                        engine::texture::TexturePtr alternativeBackgroundTexture);

    const std::shared_ptr<engine::text::TextField>& labelTextField() const noexcept { return _label; }

protected:
    void batchContents(components::MultiQuadBatch& batch) override;
    void onTouched(engine::input::TouchNotice& notice) override;

private:
    void updateLook();

    std::shared_ptr<engine::ui::ThreeSliceImage> _normalBackground;
    std::shared_ptr<engine::ui::ThreeSliceImage> _pressedBackground;
    std::shared_ptr<engine::text::TextField> _label;
};

using SliderActionDisplayPtr = std::shared_ptr<SliderActionDisplay>;

}  // namespace tavimore::display::game::ui::actions::sliders
