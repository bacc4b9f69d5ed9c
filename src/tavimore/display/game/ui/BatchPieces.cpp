/*
 * Copies single HUD children into a caller's quad batch instead of drawing them. The three methods
 * share one path: drop an invisible child, work out its matrix relative to the given ancestor,
 * then hand quads, alpha and blend mode to the batch.
 */
#include "tavimore/display/game/ui/BatchPieces.h"

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "tavimore/display/components/MultiQuadBatch.h"

namespace tavimore::display::game::ui {

using engine::render::BlendMode;

void BatchPieces::image(components::MultiQuadBatch& batch, const engine::displaylist::Image& image,
                        const engine::displaylist::DisplayObject& space, double alpha, BlendMode mode) {
    if (!image.hasVisibleArea()) {
        return;
    }
    const runtime::geom::Matrix m = image.getTransformationMatrix(&space);
    batch.addQuad(image, nullptr, alpha, image.smoothing(), &m, mode);
}

void BatchPieces::slices(components::MultiQuadBatch& batch, const engine::ui::SliceImage& image,
                         const engine::displaylist::DisplayObject& space, double alpha, BlendMode mode) {
    if (!image.hasVisibleArea()) {
        return;
    }
    const runtime::geom::Matrix placement = image.getTransformationMatrix(&space);
    for (const auto& slice : image.slices()) {
        if (slice->hasVisibleArea()) {
            // Slice to image first, then image to space: a slice at x 10 in an image at x 100 with
            // scale 2 lands at 120. The image's alpha and smoothing are applied to its slices
            // here.
            const runtime::geom::Matrix m = slice->transformationMatrix().then(placement);
            batch.addQuad(*slice, nullptr, alpha * image.alpha(), image.smoothing(), &m, mode);
        }
    }
}

void BatchPieces::text(components::MultiQuadBatch& batch, const engine::text::TextField& field,
                       const engine::displaylist::DisplayObject& space, double alpha, BlendMode mode) {
    if (!field.hasVisibleArea()) {
        return;
    }
    const runtime::geom::Matrix m = field.getTransformationMatrix(&space);
    // The glyphs arrive as one ready batch, so a single matrix places them all.
    batch.addQuadBatch(field.quadBatch(), alpha * field.alpha(), &m, mode);
}

}  // namespace tavimore::display::game::ui
