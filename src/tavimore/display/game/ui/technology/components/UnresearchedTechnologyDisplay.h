#pragma once

#include <memory>

#include "engine/text/BitmapFont.h"
#include "tavimore/display/game/ui/technology/components/TechnologyDisplay.h"

namespace engine::text {
class TextField;
}

namespace tavimore::display::game::ui::technology::components {

// A technology that can be bought (research track, new-round popup): the
// tile with a badge of the copies left at (13, 13), the cost and minimum
// cost ("8/4") in the science colour at (29, 47), and a glow beneath it
// all that the tile never draws: its owner gathers the shown glows into a
// batch of its own and draws them with a pulsing alpha.
class UnresearchedTechnologyDisplay : public TechnologyDisplay {
    ORVIK_CLASS(UnresearchedTechnologyDisplay)
public:
    static constexpr uint32_t SCIENCE_COLOR = 0xD46192;

    // Argument errors for a null glow or badge texture or font.
    UnresearchedTechnologyDisplay(engine::texture::TexturePtr frameTexture, engine::texture::TexturePtr iconTexture,
                                  engine::texture::TexturePtr glowTexture, engine::texture::TexturePtr dotTexture,
                                  engine::texture::TexturePtr numberBackgroundTexture,
                                  engine::text::BitmapFontPtr countFont, engine::text::BitmapFontPtr costFont);
    ~UnresearchedTechnologyDisplay() override;

    const std::shared_ptr<engine::displaylist::Image>& glowImage() const noexcept { return _glowImage; }
    const std::shared_ptr<engine::displaylist::Image>& numberBackgroundImage() const noexcept {
        return _numberBackground;
    }
    const std::shared_ptr<engine::text::TextField>& countText() const noexcept { return _countText; }
    const std::shared_ptr<engine::text::TextField>& costText() const noexcept { return _costText; }

    // "cost/minimumCost"; nothing when both are held already.
    void setResearchCost(int32_t cost, int32_t minimumCost);
    // Above 0 shows the badge with the number, else hides both (the value
    // is cut to an integer first); nothing for the value held.
    void setCount(double value);
    int32_t count() const noexcept { return _count; }

protected:
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override;

private:
    std::shared_ptr<engine::displaylist::Image> _glowImage;
    std::shared_ptr<engine::displaylist::Image> _numberBackground;
    std::shared_ptr<engine::text::TextField> _countText;
    std::shared_ptr<engine::text::TextField> _costText;
    int32_t _cost = -1;
    int32_t _minimumCost = -1;
    int32_t _count = -1;
};

using UnresearchedTechnologyDisplayPtr = std::shared_ptr<UnresearchedTechnologyDisplay>;

}  // namespace tavimore::display::game::ui::technology::components
