/*
 * Walks its children once per pass and has each readout draw one kind of part, then walks them
 * again for the rest. It does the work that a container's drawing would do: it applies each
 * child's matrix, multiplies in the layer's alpha and restores the state.
 */
#include "tavimore/display/game/battle/hits/HitsLayer.h"

#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/battle/hits/BattleHitDisplay.h"

namespace tavimore::display::game::battle::hits {

ORVIK_DEFINE_CLASS(HitsLayer, "com.veltrane.display.game.battle.hits::HitsLayer", engine::displaylist::Sprite)

void HitsLayer::render(engine::render::RenderState& state, double parentAlpha) {
    const double alpha = parentAlpha * this->alpha();
    for (int pass = 0; pass < BattleHitDisplay::PASS_COUNT; ++pass) {
        for (size_t i = 0; i < children().size(); ++i) {
            auto* readout = dynamic_cast<BattleHitDisplay*>(children()[i].get());
            // The readout's own visibility must be tested here, since renderPass tests only its
            // parts.
            if (!readout || !readout->hasVisibleArea()) {
                continue;
            }
            state.pushMatrix();
            state.prependMatrix(readout->transformationMatrix());
            readout->renderPass(state, alpha, pass);
            state.popMatrix();
        }
    }
    const engine::render::BlendMode before = state.blendMode();
    for (size_t i = 0; i < children().size(); ++i) {
        engine::displaylist::DisplayObjectPtr child = children()[i];
        // Readouts were drawn in the passes above; drawing them here would show them twice.
        if (dynamic_cast<BattleHitDisplay*>(child.get()) || !child->hasVisibleArea()) {
            continue;
        }
        state.setBlendMode(child->blendMode());
        state.pushMatrix();
        state.prependMatrix(child->transformationMatrix());
        child->render(state, alpha);
        state.popMatrix();
        state.setBlendMode(before);
    }
}

}  // namespace tavimore::display::game::battle::hits
