#pragma once

#include <memory>

#include "tavimore/display/components/FixedSizeSprite.h"

namespace tavimore::display::components {

// A clipping fixed-size sprite whose children are drawn shifted by whole
// pages of its own size, so that a long content shows one page at a time
// in the same window. Page numbers may be fractional (a tween of one page
// scrolls smoothly); a change shows at the next drawing. With vertical
// page p the window shows the children's rows p × h to (p + 1) × h.
class PagingSprite : public FixedSizeSprite {
    ORVIK_CLASS(PagingSprite)
public:
    PagingSprite(double w, double h);

    double horizontalPage() const noexcept { return _horizontalPage; }
    void setHorizontalPage(double page) noexcept { _horizontalPage = page; }
    double verticalPage() const noexcept { return _verticalPage; }
    void setVerticalPage(double page) noexcept { _verticalPage = page; }

    // The page shift around internalRender.
    void render(engine::render::RenderState& state, double parentAlpha) override;

protected:
    // Inside the page shift: the clipped drawing of the children. A subclass
    // draws its own decorations here and then calls this version.
    virtual void internalRender(engine::render::RenderState& state, double parentAlpha);

private:
    double _horizontalPage = 0;
    double _verticalPage = 0;
};

}  // namespace tavimore::display::components
