/*
 * Keeps a sprite flattened between drawings, dropping that state on discardCache and rebuilding it
 * in the next render.
 */
#include "tavimore/display/game/ui/CachedSprite.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui {

ORVIK_DEFINE_CLASS(CachedSprite, "com.veltrane.display.game.ui::CachedSprite", engine::displaylist::Sprite)

void CachedSprite::discardCache() {
    if (isFlattened()) {
        unflatten();
    }
}

void CachedSprite::render(engine::render::RenderState& state, double parentAlpha) {
    if (!isFlattened()) {
        // Flattening precedes the base's render, so this drawing already uses it.
        flatten();
        ++_builds;
    }
    Sprite::render(state, parentAlpha);
}

}  // namespace tavimore::display::game::ui
