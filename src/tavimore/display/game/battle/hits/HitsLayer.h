#pragma once

#include "engine/displaylist/Sprite.h"
#include "runtime/ClassDecl.h"

namespace tavimore::display::game::battle::hits {

// The layer of a fleet group's small readouts. It draws them kind by kind
// (BattleHitDisplay::renderPass): all their lines and texts, then all hull
// icons, then all weapon icons, so that eight readouts cost three draws.
// Readouts stand apart, so the order of kinds is the only change in the
// picture. Children that are no readouts are drawn as usual, after them.
class HitsLayer : public engine::displaylist::Sprite {
    ORVIK_CLASS(HitsLayer)
public:
    HitsLayer() = default;
    void render(engine::render::RenderState& state, double parentAlpha) override;
};

}  // namespace tavimore::display::game::battle::hits
