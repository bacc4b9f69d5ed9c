#pragma once

#include "engine/render/BlendMode.h"

namespace engine::displaylist {
class DisplayObject;
class Image;
}  // namespace engine::displaylist
namespace engine::text {
class TextField;
}
namespace engine::ui {
class SliceImage;
}

namespace tavimore::display::components {
class MultiQuadBatch;
}

namespace tavimore::display::game::ui {

// The HUD's panels and tiles batch their own children by hand; these put
// one child's quads into a batch in the space of `space` (an ancestor of
// the child), at `alpha` × the child's own alpha. A hidden child, or one
// without area, adds nothing.
class BatchPieces {
public:
    BatchPieces() = delete;

    static void image(components::MultiQuadBatch& batch, const engine::displaylist::Image& image,
                      const engine::displaylist::DisplayObject& space, double alpha, engine::render::BlendMode mode);
    static void slices(components::MultiQuadBatch& batch, const engine::ui::SliceImage& image,
                       const engine::displaylist::DisplayObject& space, double alpha, engine::render::BlendMode mode);
    // A text field's glyphs, laid out first when its text changed.
    static void text(components::MultiQuadBatch& batch, const engine::text::TextField& field,
                     const engine::displaylist::DisplayObject& space, double alpha, engine::render::BlendMode mode);
};

}  // namespace tavimore::display::game::ui
