#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "tavimore/display/components/GlowFrameDisplay.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::components {

// An 85 × 85 glow frame with its pulsing dot and an icon centred in it (its
// offsets truncated to whole points). Pressed it shows at alpha 0.5;
// disabled at 0.5 without its dot; else at 1 with its dot.
class GlowFrameIconButton : public engine::ui::Button {
    ORVIK_CLASS(GlowFrameIconButton)
public:
    // Argument errors for a null icon and for textures the store lacks.
    GlowFrameIconButton(engine::displaylist::DisplayObjectPtr icon, const engine::assets::AssetStore& assets);

    const engine::displaylist::DisplayObjectPtr& icon() const noexcept { return _icon; }
    const GlowFrameDisplayPtr& glowFrame() const noexcept { return _frame; }

private:
    struct Parts {
        engine::displaylist::DisplayObjectPtr skin;
        GlowFrameDisplayPtr frame;
        engine::displaylist::DisplayObjectPtr icon;
    };
    static Parts makeParts(engine::displaylist::DisplayObjectPtr icon, const engine::assets::AssetStore& assets);
    explicit GlowFrameIconButton(Parts parts);

    GlowFrameDisplayPtr _frame;
    engine::displaylist::DisplayObjectPtr _icon;
};

}  // namespace tavimore::display::components
