#pragma once

#include <memory>

#include "tavimore/display/game/ui/actions/ActionDisplay.h"

namespace engine::displaylist {
class QuadBatch;
}

namespace tavimore::display::game::ui::actions::sliders {

// The end-turn slider's track, shown under the knob while it is dragged: a
// background 32 shorter on the right than other items' (it ends 14 before
// the track's end) and a strip of int((width + 66) / a) + 3 arrows side by
// side (a: the arrow's width), additive, vertically centred (whole units),
// drawn only between x 8 and width − 58 through a clip rectangle. The strip
// stands at x 8 − a + offsetRatio × a, so running offsetRatio from 0 to 1
// over and over makes the arrows move right without end; the strip is built
// once and only moved, so the scrolling never rebatches anything.
// The track takes no touches.
class SliderBackgroundDisplay : public ActionDisplay {
    ORVIK_CLASS(SliderBackgroundDisplay)
public:
    static constexpr double LEFT_ARROWS_MARGIN = 8;
    static constexpr double RIGHT_ARROWS_MARGIN = 66;
    static constexpr double RIGHT_BACKGROUND_MARGIN = 32;

    // Argument errors for a null texture.
    SliderBackgroundDisplay(double width, engine::texture::TexturePtr backgroundTexture,
                            engine::texture::TexturePtr arrowsTexture);
    ~SliderBackgroundDisplay() override;

    // Always in [0, 1): a new value is taken modulo 1 (plus 1 when negative).
    double offsetRatio() const noexcept { return _offsetRatio; }
    void setOffsetRatio(double value);

    const std::shared_ptr<engine::displaylist::QuadBatch>& arrowStrip() const noexcept { return _strip; }
    int32_t arrowCount() const noexcept { return _arrowCount; }

    // The background's batch, then the strip inside its clip.
    void render(engine::render::RenderState& state, double parentAlpha) override;
    // The strip first, then what the base disposes.
    void dispose() override;

private:
    std::shared_ptr<engine::displaylist::QuadBatch> _strip;
    double _arrowWidth;
    double _arrowHeight;
    int32_t _arrowCount;
    double _offsetRatio = 0;
};

using SliderBackgroundDisplayPtr = std::shared_ptr<SliderBackgroundDisplay>;

}  // namespace tavimore::display::game::ui::actions::sliders
