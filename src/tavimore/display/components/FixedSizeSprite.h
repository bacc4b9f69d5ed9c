#pragma once

#include <memory>

#include "engine/displaylist/Sprite.h"
#include "runtime/geom/Rectangle.h"

namespace tavimore::display::components {

// A container with a size fixed by its design (a screen, a button frame, a
// battle panel) rather than by what it holds: its bounds come from the
// declared size alone, by the fixed-size bounds rule (fixedSizeBounds), and
// with `clipContents` its children are drawn only inside that rectangle.
// The children never enter the bounds; hit testing is the container's (the
// sprite is hit where a child is hit).
//
// `w` and `h` are the declared size; setting them stores the value and
// nothing else (subclasses override the setters to lay themselves out
// again). The engine's setWidth and setHeight still scale, as for any
// display object.
class FixedSizeSprite : public engine::displaylist::Sprite {
    ORVIK_CLASS(FixedSizeSprite)
public:
    FixedSizeSprite(double w, double h, bool clipContents = true);

    double w() const noexcept { return _w; }
    virtual void setW(double w) { _w = w; }
    double h() const noexcept { return _h; }
    virtual void setH(double h) { _h = h; }
    bool clipContents() const noexcept { return _clipContents; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    runtime::geom::Rectangle& getBounds(const DisplayObject* targetSpace, runtime::geom::Rectangle& result) const;
    // With clipping: the children inside the sprite's bounds in stage space
    // (intersected with any clip in force); without: the children only.
    void render(engine::render::RenderState& state, double parentAlpha) override;

    // The fixed-size bounds rule for an object with the declared box
    // (0, 0, w, h), shared by every widget with a declared size:
    //   - in the object's own space: (0, 0, w, h);
    //   - in its parent's space without rotation: from the position, pivot
    //     and scale, a negative scale mirroring the box to the other side;
    //   - in any other space, or rotated: the box spanned by the images of
    //     the two corners (0, 0) and (w, h) only, which encloses the box for
    //     mirrors and quarter turns but not for other angles.
    // Fills and returns `result`; allocates nothing for the own space, the
    // parent's and the stage's (null).
    static runtime::geom::Rectangle& fixedSizeBounds(const engine::displaylist::DisplayObject& object, double w,
                                                     double h, const DisplayObject* targetSpace,
                                                     runtime::geom::Rectangle& result);

protected:
    // The clipped (or plain) drawing of the children.
    void renderClipped(engine::render::RenderState& state, double parentAlpha);

private:
    double _w;
    double _h;
    bool _clipContents;
};

using FixedSizeSpritePtr = std::shared_ptr<FixedSizeSprite>;

}  // namespace tavimore::display::components
