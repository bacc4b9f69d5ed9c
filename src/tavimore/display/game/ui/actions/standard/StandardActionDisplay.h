#pragma once

#include <memory>
#include <string>

#include "engine/text/BitmapFont.h"
#include "tavimore/display/game/ui/actions/ActionDisplay.h"

namespace tavimore::display::game::ui::actions::standard {

// The 66 wide item of a main action: its three-letter tag (in the font the
// bar passes, "hero_glow_9pt", glow blue, additive) ends at the item's right
// edge, 3 below its box; the kinds put the action's symbols at its left.
// Drawn: background, tag, symbols.
class StandardActionDisplay : public ActionDisplay {
    ORVIK_CLASS(StandardActionDisplay)
public:
    static constexpr double WIDTH = 66;

    // Argument errors for a null font or background texture.
    StandardActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                          engine::texture::TexturePtr backgroundTexture);

    const std::shared_ptr<engine::text::TextField>& tagTextField() const noexcept { return _tag; }

protected:
    void batchContents(components::MultiQuadBatch& batch) override;

private:
    std::shared_ptr<engine::text::TextField> _tag;
};

}  // namespace tavimore::display::game::ui::actions::standard
