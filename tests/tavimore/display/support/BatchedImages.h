/*
 * Flattens a tree of display objects into one batch, walking it depth first and carrying the
 * matrix, alpha and blend mode gathered on the way down to each quad.
 */
#pragma once

#include <memory>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/displaylist/Quad.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"

namespace displaytest {

// A batched display of quads and images (at any depth below plain
// containers) in the blend groups "normal" then "add"; nested batched
// displays are merged whole.
class BatchedImages : public tavimore::display::components::MultiQuadBatchDisplayObjectContainer {
public:
    using Base = tavimore::display::components::MultiQuadBatchDisplayObjectContainer;
    using Key = tavimore::display::components::MultiQuadBatchIndex;

    BatchedImages() : Base({Key(engine::render::BlendMode::Normal), Key(engine::render::BlendMode::Add)}) {}
    int rebuilds = 0;

    void render(engine::render::RenderState& state, double parentAlpha) override { renderBatch(state, parentAlpha); }

protected:
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override {
        ++rebuilds;
        // Starts from the identity, alpha 1 and Normal, so this display's own position, alpha and
        // blend mode are not part of what is passed down.
        add(batch, *this, runtime::geom::Matrix(), 1, engine::render::BlendMode::Normal);
    }

private:
    void add(tavimore::display::components::MultiQuadBatch& batch,
             const engine::displaylist::DisplayObjectContainer& container, const runtime::geom::Matrix& matrix,
             double alpha, engine::render::BlendMode mode) {
        for (const auto& child : container.children()) {
            if (!child->hasVisibleArea()) continue;
            // The child's matrix applies first, then its parents': a child at x 5 in a group at x
            // 10 with scale 2 lands at 5 * 2 + 10 = 20.
            runtime::geom::Matrix m = child->transformationMatrix().then(matrix);
            engine::render::BlendMode own =
                child->blendMode() == engine::render::BlendMode::Auto ? mode : child->blendMode();
            // Must be tested before the plain container case, which a nested batched display would
            // also match and then be taken apart child by child.
            if (auto* nested = dynamic_cast<Base*>(child.get())) {
                batchChild(batch, *nested, alpha);
            } else if (auto* quad = dynamic_cast<engine::displaylist::Quad*>(child.get())) {
                batch.addQuad(*quad, nullptr, alpha, quad->quadSmoothing(), &m, own);
            } else if (auto* group = dynamic_cast<engine::displaylist::DisplayObjectContainer*>(child.get())) {
                // Container alphas multiply on the way down: a group of 0.5 inside another of 0.5
                // passes 0.25 to its quads.
                add(batch, *group, m, alpha * group->alpha(), own);
            }
        }
    }
};

}  // namespace displaytest
