/*
 * Draws one page of the children: render moves the matrix by the page offset, then hands over to
 * internalRender for the clipped drawing.
 */
#include "tavimore/display/components/PagingSprite.h"

#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(PagingSprite, "com.veltrane.display.components::PagingSprite", FixedSizeSprite)

PagingSprite::PagingSprite(double w, double h) : FixedSizeSprite(w, h, true) {}

void PagingSprite::render(engine::render::RenderState& state, double parentAlpha) {
    state.pushMatrix();
    // Page 1.5 of a window 200 high shifts the content by -300.
    state.prependMatrix(runtime::geom::Matrix(1, 0, 0, 1, -_horizontalPage * w(), -_verticalPage * h()));
    internalRender(state, parentAlpha);
    state.popMatrix();
}

void PagingSprite::internalRender(engine::render::RenderState& state, double parentAlpha) {
    renderClipped(state, parentAlpha);
}

}  // namespace tavimore::display::components
