#pragma once

#include <string_view>

#include "tavimore/display/components/GlowPanel.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class DisplayObject;
}
namespace engine::render {
class RenderState;
}

namespace tavimore::display::game::ui {

// What the HUD's side panels share: their window background and the
// drawing of one child by hand.
class HudPanelParts {
public:
    HudPanelParts() = delete;

    // The HUD window look over an outline given as point text ("x,y x,y …",
    // moved to start at (0, 0)): the thin window edge (three-slice 6, 2,
    // anchor (4, 5.5)), the window gradient and pattern, glow blue.
    // `renderContents` false for an owner that draws several merged.
    static components::GlowPanelPtr windowPanel(const engine::assets::AssetStore& assets, std::string_view polygonData,
                                                bool renderContents);
    // The child drawn as its container would: its transformation and blend
    // mode, at `alpha`; nothing when it shows nothing.
    static void renderChild(engine::render::RenderState& state, engine::displaylist::DisplayObject& child,
                            double alpha);
    // The pulsing alpha of the HUD's glows: the shared pulse − 0.3.
    static double glowPulseAlpha();
};

}  // namespace tavimore::display::game::ui
