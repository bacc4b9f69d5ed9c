/*
 * Adds a glow, a count badge and a cost line to the base tile. The constructor builds them as
 * children with fixed pivots and positions; setResearchCost() and setCount() change them and call
 * invalidateContents(), and batchContents() puts the visible ones into the tile's batch after the
 * base's pieces. The glow is a child as well but stays out of that batch.
 */
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/BatchPieces.h"

namespace tavimore::display::game::ui::technology::components {

ORVIK_DEFINE_CLASS(UnresearchedTechnologyDisplay,
                   "com.veltrane.display.game.ui.technology.components::UnresearchedTechnologyDisplay",
                   TechnologyDisplay)

using engine::render::BlendMode;

UnresearchedTechnologyDisplay::UnresearchedTechnologyDisplay(engine::texture::TexturePtr frameTexture,
                                                             engine::texture::TexturePtr iconTexture,
                                                             engine::texture::TexturePtr glowTexture,
                                                             engine::texture::TexturePtr dotTexture,
                                                             engine::texture::TexturePtr numberBackgroundTexture,
                                                             engine::text::BitmapFontPtr countFont,
                                                             engine::text::BitmapFontPtr costFont)
    : TechnologyDisplay(std::move(frameTexture), std::move(iconTexture), std::move(dotTexture), nullptr) {
    // The base constructor has run by now, so a null frame or dot texture fails before these
    // checks. They come ahead of the code below because it reads and moves from the textures and
    // fonts.
    if (!glowTexture) {
        throw runtime::error::ArgumentError("glowTexture must not be null");
    }
    if (!numberBackgroundTexture) {
        throw runtime::error::ArgumentError("numberBackgroundTexture must not be null");
    }
    if (!countFont || !costFont) {
        throw runtime::error::ArgumentError("font must not be null");
    }
    _glowImage = std::make_shared<engine::displaylist::Image>(std::move(glowTexture));
    _glowImage->setBlendMode(BlendMode::Add);
    addChildAt(_glowImage, 0);

    // Copied, not moved like the glow texture: its width and height are still read for the pivot
    // just below.
    _numberBackground = std::make_shared<engine::displaylist::Image>(numberBackgroundTexture);
    _numberBackground->setPivotX(numberBackgroundTexture->width() / 2);
    _numberBackground->setPivotY(numberBackgroundTexture->height() / 2);
    _numberBackground->setPosition(13, 13);
    _numberBackground->setBlendMode(BlendMode::Add);
    addChild(_numberBackground);

    _countText = std::make_shared<engine::text::TextField>(40, 30, "1", std::move(countFont), 0, 0x000000);
    // Half of 40 by 30, so the position names the field's centre: at (11, 13) it spans x −9 to 31
    // and y −2 to 28.
    _countText->setPivotX(20);
    _countText->setPivotY(15);
    _countText->setPosition(11, 13);
    _countText->setBlendMode(BlendMode::Normal);
    addChild(_countText);

    _costText = std::make_shared<engine::text::TextField>(60, 30, "", std::move(costFont), 0, SCIENCE_COLOR);
    _costText->setPivotX(30);
    _costText->setPivotY(15);
    // Centred the same way: 60 by 30 around (29, 47) spans x −1 to 59 and y 32 to 62.
    _costText->setPosition(29, 47);
    _costText->setBlendMode(BlendMode::Add);
    addChild(_costText);
}

UnresearchedTechnologyDisplay::~UnresearchedTechnologyDisplay() = default;

void UnresearchedTechnologyDisplay::setResearchCost(int32_t cost, int32_t minimumCost) {
    // Both must match to skip: after (8, 4), a call with (7, 4) still writes "7/4".
    if (cost == _cost && minimumCost == _minimumCost) {
        return;
    }
    _cost = cost;
    _minimumCost = minimumCost;
    _costText->setText(std::to_string(cost) + "/" + std::to_string(minimumCost));
    invalidateContents();
}

void UnresearchedTechnologyDisplay::setCount(double value) {
    // Compared after the cut, so 2.7 while 2 is held changes nothing.
    const int32_t count = runtime::Number::toInt32(value);
    if (count == _count) {
        return;
    }
    _count = count;
    const bool shown = count > 0;
    _numberBackground->setVisible(shown);
    _countText->setVisible(shown);
    // A hidden number keeps its old text. Going from 3 to 0 and back to 3 writes it again, as 0 is
    // held in between.
    if (shown) {
        _countText->setText(std::to_string(count));
    }
    invalidateContents();
}

void UnresearchedTechnologyDisplay::batchContents(tavimore::display::components::MultiQuadBatch& batch) {
    TechnologyDisplay::batchContents(batch);
    // One flag answers for both pieces, because setCount() switches badge and number together.
    if (_numberBackground->visible()) {
        BatchPieces::image(batch, *_numberBackground, *this, alpha(), BlendMode::Add);
        BatchPieces::text(batch, *_countText, *this, alpha(), BlendMode::Normal);
    }
    BatchPieces::text(batch, *_costText, *this, alpha(), BlendMode::Add);
}

}  // namespace tavimore::display::game::ui::technology::components
