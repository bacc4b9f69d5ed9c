#pragma once

#include <memory>
#include <string>

#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "tavimore/display/components/GlowFrameDisplay.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::components {

// A 145 × 55 glow frame with its pulsing dot and a text in "hero_glow_18pt"
// at the font's own size, white, added to what lies beneath and centred in
// a 145 × 44 box in the frame's middle, 5 below its top (its accents
// removed, as the bitmap fonts have plain Latin letters only). Pressed it
// shows at alpha 0.5; disabled at 0.35 without its dot; else at 1 with its
// dot. One skin serves every state.
class GlowFrameTextButton : public engine::ui::Button {
    ORVIK_CLASS(GlowFrameTextButton)
public:
    static constexpr const char* FONT = "hero_glow_18pt";
    static constexpr double TEXT_HEIGHT = 44;

    // Argument errors for textures or the font the store lacks.
    GlowFrameTextButton(const std::string& text, const engine::assets::AssetStore& assets);

    const std::shared_ptr<engine::text::TextField>& textField() const noexcept { return _textField; }
    const GlowFrameDisplayPtr& glowFrame() const noexcept { return _frame; }

private:
    struct Parts {
        engine::displaylist::DisplayObjectPtr skin;
        GlowFrameDisplayPtr frame;
        std::shared_ptr<engine::text::TextField> text;
    };
    static Parts makeParts(const std::string& text, const engine::assets::AssetStore& assets);
    explicit GlowFrameTextButton(Parts parts);

    GlowFrameDisplayPtr _frame;
    std::shared_ptr<engine::text::TextField> _textField;
};

}  // namespace tavimore::display::components
