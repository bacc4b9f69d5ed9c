/*
 * Supplies the HUD side panels with a window background, a way to draw one child by hand and a
 * shared glow alpha. The background is assembled from named textures and a parsed outline; the
 * glow alpha follows the thread's pulse clock, so glows reading it move together.
 */
#include "tavimore/display/game/ui/HudPanelParts.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/render/RenderState.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/util/PolygonUtil.h"

namespace tavimore::display::game::ui {

namespace {

// Turns a null lookup into an error naming the texture, so a panel is not built with a gap.
engine::texture::TexturePtr required(const engine::assets::AssetStore& assets, const char* name) {
    engine::texture::TexturePtr texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("missing texture: " + std::string(name));
    }
    return texture;
}

}  // namespace

components::GlowPanelPtr HudPanelParts::windowPanel(const engine::assets::AssetStore& assets,
                                                    std::string_view polygonData, bool renderContents) {
    return std::make_shared<components::GlowPanel>(
        components::GlowPanel::EdgeTexture{required(assets, "ui/thin_window_edge"), 6, 2}, runtime::geom::Point(4, 5.5),
        required(assets, "ui/window_gradient"), required(assets, "ui/window_pattern"),
        util::PolygonUtil::parse(polygonData), components::GlowPanel::DEFAULT_COLOR, false, renderContents);
}

void HudPanelParts::renderChild(engine::render::RenderState& state, engine::displaylist::DisplayObject& child,
                                double alpha) {
    if (!child.hasVisibleArea()) {
        return;
    }
    // Auto means the child keeps the mode already in force. The earlier mode is put back at the
    // end, so a child's own mode does not reach its siblings.
    const engine::render::BlendMode before = state.blendMode();
    if (child.blendMode() != engine::render::BlendMode::Auto) {
        state.setBlendMode(child.blendMode());
    }
    state.pushMatrix();
    state.prependMatrix(child.transformationMatrix());
    child.render(state, alpha);
    state.popMatrix();
    state.setBlendMode(before);
}

// The pulse runs from 0.66 to 1, so this stays between 0.36 and 0.7 and needs no clamping.
double HudPanelParts::glowPulseAlpha() {
    return tween::PulseTween::instance().pulse() - 0.3;
}

}  // namespace tavimore::display::game::ui
