#pragma once

#include <memory>

#include "engine/text/BitmapFont.h"
#include "tavimore/display/game/ui/technology/components/TechnologyDisplay.h"

namespace engine::text {
class TextField;
}

namespace tavimore::display::game::ui::technology::components {

// A slot of a player's technology track: the tile, and on a tile built with
// a VP texture a victory point badge centred at (52, 14) with its number
// (black, in the VP font) over it, both drawn with normal blending.
class ResearchedTechnologyDisplay : public TechnologyDisplay {
    ORVIK_CLASS(ResearchedTechnologyDisplay)
public:
    static constexpr double VP_X = 52;
    static constexpr double VP_Y = 14;
    static constexpr double VP_TEXT_X = 51;

    // `dotCount` has no effect (the dots follow setDotCount); `vp` is the
    // badge's first number. An argument error for a null VP font while a
    // VP texture is given.
    ResearchedTechnologyDisplay(engine::texture::TexturePtr frameTexture, engine::texture::TexturePtr iconTexture,
                                engine::texture::TexturePtr dotTexture, engine::texture::TexturePtr vpTexture,
                                int32_t dotCount, int32_t vp, engine::text::BitmapFontPtr vpFont);
    ~ResearchedTechnologyDisplay() override;

    // Nothing without a badge or for the value held; above 0 shows the badge
    // with the number, else hides both. It does not rebatch: the owner does
    // after updating the slot.
    void setVp(int32_t value);
    int32_t vp() const noexcept { return _vp; }
    bool hasVpBadge() const noexcept { return _vpImage != nullptr; }
    bool vpBadgeVisible() const noexcept;
    // Null without a badge.
    const std::shared_ptr<engine::displaylist::Image>& vpImage() const noexcept { return _vpImage; }
    const std::shared_ptr<engine::text::TextField>& vpText() const noexcept { return _vpText; }

protected:
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override;

private:
    std::shared_ptr<engine::displaylist::Image> _vpImage;
    std::shared_ptr<engine::text::TextField> _vpText;
    int32_t _vp = -1;
};

using ResearchedTechnologyDisplayPtr = std::shared_ptr<ResearchedTechnologyDisplay>;

}  // namespace tavimore::display::game::ui::technology::components
