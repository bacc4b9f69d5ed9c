/*
 * Adds an optional victory point badge, an image with a number over it, to the basic technology
 * tile. Image and text are created together or not at all, and setVp shows or hides them together,
 * so checks on the image alone cover both.
 */
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/BatchPieces.h"

namespace tavimore::display::game::ui::technology::components {

ORVIK_DEFINE_CLASS(ResearchedTechnologyDisplay,
                   "com.veltrane.display.game.ui.technology.components::ResearchedTechnologyDisplay", TechnologyDisplay)

using engine::render::BlendMode;

// vpTexture is copied to the base class, not moved, because the body still reads it; the base uses
// it to make room for the badge beside the dots.
ResearchedTechnologyDisplay::ResearchedTechnologyDisplay(engine::texture::TexturePtr frameTexture,
                                                         engine::texture::TexturePtr iconTexture,
                                                         engine::texture::TexturePtr dotTexture,
                                                         engine::texture::TexturePtr vpTexture, int32_t, int32_t vp,
                                                         engine::text::BitmapFontPtr vpFont)
    : TechnologyDisplay(std::move(frameTexture), std::move(iconTexture), std::move(dotTexture), vpTexture) {
    if (!vpTexture) {
        return;
    }
    if (!vpFont) {
        throw runtime::error::ArgumentError("vpFont must not be null");
    }
    _vpImage = std::make_shared<engine::displaylist::Image>(vpTexture);
    _vpImage->setPivotX(vpTexture->width() / 2);
    _vpImage->setPivotY(vpTexture->height() / 2);
    _vpImage->setPosition(VP_X, VP_Y);
    _vpImage->setBlendMode(BlendMode::Normal);
    addChild(_vpImage);
    // The first number goes straight into the text while _vp stays at -1. A first setVp with that
    // same number is therefore not taken for a repeat.
    _vpText = std::make_shared<engine::text::TextField>(60, 60, std::to_string(vp), std::move(vpFont), 0, 0x000000);
    _vpText->setPivotX(30);
    _vpText->setPivotY(30);
    _vpText->setPosition(VP_TEXT_X, VP_Y);
    _vpText->setBlendMode(BlendMode::Normal);
    addChild(_vpText);
}

ResearchedTechnologyDisplay::~ResearchedTechnologyDisplay() = default;

bool ResearchedTechnologyDisplay::vpBadgeVisible() const noexcept {
    return _vpImage && _vpImage->visible();
}

// Starting from 3, a value of 0 hides the badge and leaves the old text in place; 5 then shows it
// again with new text.
void ResearchedTechnologyDisplay::setVp(int32_t value) {
    if (!_vpImage || value == _vp) {
        return;
    }
    _vp = value;
    const bool shown = value > 0;
    _vpImage->setVisible(shown);
    _vpText->setVisible(shown);
    if (shown) {
        _vpText->setText(std::to_string(value));
    }
}

// The badge is added after the base tile's pieces and with normal blending, so its black number
// stays visible, which additive blending would not allow.
void ResearchedTechnologyDisplay::batchContents(tavimore::display::components::MultiQuadBatch& batch) {
    TechnologyDisplay::batchContents(batch);
    if (vpBadgeVisible()) {
        BatchPieces::image(batch, *_vpImage, *this, alpha(), BlendMode::Normal);
        BatchPieces::text(batch, *_vpText, *this, alpha(), BlendMode::Normal);
    }
}

}  // namespace tavimore::display::game::ui::technology::components
