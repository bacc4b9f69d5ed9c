/*
 * Draws the slider's track: a background from the base and, over it, a strip of repeated arrows
 * that setOffsetRatio shifts sideways. The strip is not a child, so render has to draw it, clip it
 * and apply this item's alpha by hand, and dispose has to release it. The strip holds spare arrows
 * beyond the visible window, so a shift of up to one arrow shows no gap.
 */
#include "tavimore/display/game/ui/actions/sliders/SliderBackgroundDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/render/RenderState.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::game::ui::actions::sliders {

ORVIK_DEFINE_CLASS(SliderBackgroundDisplay, "com.veltrane.display.game.ui.actions.sliders::SliderBackgroundDisplay",
                   ActionDisplay)

using engine::render::BlendMode;

SliderBackgroundDisplay::SliderBackgroundDisplay(double width, engine::texture::TexturePtr backgroundTexture,
                                                 engine::texture::TexturePtr arrowsTexture)
    : ActionDisplay(width, std::move(backgroundTexture)) {
    if (!arrowsTexture) {
        throw runtime::error::ArgumentError("arrowsTexture must not be null");
    }
    setTouchable(false);
    backgroundImage()->setWidth(width + LEFT_MARGIN + RIGHT_MARGIN - RIGHT_BACKGROUND_MARGIN);
    _arrowWidth = arrowsTexture->width();
    _arrowHeight = arrowsTexture->height();
    // One spare arrow fills the left side while the strip shifts, and the others cover the cut-off
    // fraction and the right end. If width + RIGHT_ARROWS_MARGIN is 310 and an arrow is 20 wide,
    // this gives 15 + 3 = 18 arrows.
    _arrowCount = static_cast<int32_t>((width + RIGHT_ARROWS_MARGIN) / _arrowWidth) + 3;
    _strip = std::make_shared<engine::displaylist::QuadBatch>();
    _strip->setBatchable(false);
    auto arrow = std::make_shared<engine::displaylist::Image>(std::move(arrowsTexture));
    for (int32_t i = 0; i < _arrowCount; ++i) {
        const runtime::geom::Matrix at(1, 0, 0, 1, i * _arrowWidth, 0);
        _strip->addQuad(*arrow, 1, nullptr, std::nullopt, &at, BlendMode::Add);
    }
    // The strip starts one arrow left of the window; shifting it right uncovers that arrow.
    _strip->setPosition(LEFT_ARROWS_MARGIN - _arrowWidth, std::round((HEIGHT - _arrowHeight) / 2));
}

SliderBackgroundDisplay::~SliderBackgroundDisplay() = default;

// Only the fraction counts, since a shift by a whole arrow looks the same: 1.25 becomes 0.25 and
// −0.25 becomes 0.75. NaN and infinities are ignored and the old ratio stays.
void SliderBackgroundDisplay::setOffsetRatio(double value) {
    if (value == _offsetRatio || !std::isfinite(value)) {
        return;
    }
    // fmod keeps the sign of its input, hence the correction for negative values.
    double ratio = std::fmod(value, 1.0);
    if (ratio < 0) {
        ratio += 1;
    }
    // -1e-17 + 1 rounds to 1.
    _offsetRatio = ratio < 1 ? ratio : 0;
    _strip->setX(LEFT_ARROWS_MARGIN - _arrowWidth + _offsetRatio * _arrowWidth);
}

void SliderBackgroundDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    renderBatch(state, parentAlpha);
    // After dispose the strip is null and only the base's batch is drawn.
    if (!_strip || !hasVisibleArea()) {
        return;
    }
    const runtime::geom::Matrix& m = state.modelviewMatrix();
    const double top = _strip->y();
    // The window's corners are in this item's space, so they are transformed before the strip's
    // matrix is prepended; otherwise the window would scroll with the arrows. Two opposite corners
    // are enough while the matrix only moves, scales or mirrors, and min and fabs keep the size
    // positive when mirrored.
    const double x0 = m.transformX(LEFT_ARROWS_MARGIN, top);
    const double y0 = m.transformY(LEFT_ARROWS_MARGIN, top);
    const double right = LEFT_ARROWS_MARGIN + itemWidth() - RIGHT_ARROWS_MARGIN;
    const double x1 = m.transformX(right, top + _arrowHeight);
    const double y1 = m.transformY(right, top + _arrowHeight);
    const runtime::geom::Rectangle clip(std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
    // The blend mode is saved and put back separately from the matrix, so what is drawn next does
    // not inherit additive blending.
    const BlendMode before = state.blendMode();
    state.pushMatrix();
    state.prependMatrix(_strip->transformationMatrix());
    state.setBlendMode(BlendMode::Add);
    state.pushClipRect(clip);
    _strip->render(state, parentAlpha * alpha());
    state.popClipRect();
    state.setBlendMode(before);
    state.popMatrix();
}

// The reset makes a second call, or a later render, skip the strip.
void SliderBackgroundDisplay::dispose() {
    if (_strip) {
        _strip->dispose();
        _strip.reset();
    }
    ActionDisplay::dispose();
}

}  // namespace tavimore::display::game::ui::actions::sliders
