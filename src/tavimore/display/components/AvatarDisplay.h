#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/texture/Texture.h"
#include "runtime/geom/Rectangle.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::ui {
class ThreeSliceImage;
}

namespace tavimore::display::components {

class PanelButton;

// The common body of the seat cards: a species portrait standing on a name
// band, the name on the band, and by card a symbol badge tinted with the
// seat's colour, a victory-point badge, a species-info button or a species
// line. A card is built whole by its constructor and never changes; users
// move, scale and fade it, and build a new one for another seat.
//
// Every card reports the fixed box (0, 0, W, H) by the fixed-size bounds
// rule, whatever its portrait and badges cover, so users lay cards out by
// that nominal size. It does not clip: portraits reach above the box and
// badges below it. Colours are 24-bit RGB tints (higher bits are dropped).
// Texts are bitmap-font fields from the asset store given last (the fonts
// are found by name), drawn in the same batch as the card's images.
class AvatarDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(AvatarDisplay)
public:
    double cardWidth() const noexcept { return _layout.width; }
    double cardHeight() const noexcept { return _layout.height; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    runtime::geom::Rectangle& getBounds(const DisplayObject* targetSpace, runtime::geom::Rectangle& result) const;

    const engine::displaylist::ImagePtr& characterImage() const noexcept { return _characterImage; }
    const std::shared_ptr<engine::ui::ThreeSliceImage>& backgroundImage() const noexcept { return _backgroundImage; }
    const engine::text::TextFieldPtr& nameField() const noexcept { return _nameField; }
    // Null where the card has none.
    const engine::text::TextFieldPtr& speciesField() const noexcept { return _speciesField; }
    const engine::displaylist::ImagePtr& symbolBackgroundImage() const noexcept { return _symbolBackgroundImage; }
    const engine::displaylist::ImagePtr& symbolImage() const noexcept { return _symbolImage; }
    const engine::displaylist::ImagePtr& vpBackgroundImage() const noexcept { return _vpBackgroundImage; }
    const engine::displaylist::ImagePtr& vpImage() const noexcept { return _vpImage; }
    const engine::text::TextFieldPtr& vpField() const noexcept { return _vpField; }

protected:
    enum class NameCase : uint8_t { AsGiven, FoldThenUpper, UpperThenFold };
    // One card kind's numbers.
    struct Layout {
        double width;
        double height;
        double portraitScale;
        double lift;
        double nameHeight;
        const char* nameFont;
        // Below the band's top.
        double nameY;
        NameCase nameCase;
        double symbolCentreX;
        double backgroundDx, backgroundDy, symbolDx, symbolDy;
    };

    explicit AvatarDisplay(const Layout& layout);

    // The steps a constructor takes, in drawing order.
    void addPortraitAndBand(engine::texture::TexturePtr character, engine::texture::TexturePtr band);
    void addSymbolBadge(uint32_t color, engine::texture::TexturePtr symbol, engine::texture::TexturePtr background);
    void addVictoryPoints(const std::optional<std::string>& vp, engine::texture::TexturePtr background,
                          engine::texture::TexturePtr icon, const engine::assets::AssetStore& assets);
    void addNameLine(std::string_view name, double y, const engine::assets::AssetStore& assets);
    void addSpeciesLine(std::string_view species, const engine::assets::AssetStore& assets);
    // The info button of the set-up cards; returns it.
    std::shared_ptr<PanelButton> addInfoButton(uint32_t color, engine::texture::TexturePtr symbol,
                                               engine::texture::TexturePtr symbolBackground,
                                               engine::texture::TexturePtr infoBackground,
                                               const std::string& infoString, double symbolScale, double rightMargin,
                                               const engine::assets::AssetStore& assets);

    // The whole build of the victory-point cards (new round, game finished)
    // and of the set-up cards.
    void buildVictoryPointCard(std::string_view playerName, uint32_t color, const std::optional<std::string>& vp,
                               engine::texture::TexturePtr character, engine::texture::TexturePtr band,
                               engine::texture::TexturePtr symbol, engine::texture::TexturePtr symbolBackground,
                               engine::texture::TexturePtr vpBackground, engine::texture::TexturePtr vpIcon,
                               const engine::assets::AssetStore& assets);
    std::shared_ptr<PanelButton> buildSetupCard(std::string_view playerName, uint32_t color,
                                                const std::string& infoString, engine::texture::TexturePtr character,
                                                engine::texture::TexturePtr band, engine::texture::TexturePtr symbol,
                                                engine::texture::TexturePtr symbolBackground,
                                                engine::texture::TexturePtr infoBackground, double symbolScale,
                                                double rightMargin, const engine::assets::AssetStore& assets);

    double bandTop() const noexcept { return _layout.height - _bandHeight; }
    const Layout& layout() const noexcept { return _layout; }

private:
    Layout _layout;
    double _bandHeight = 0;
    engine::displaylist::ImagePtr _characterImage;
    std::shared_ptr<engine::ui::ThreeSliceImage> _backgroundImage;
    engine::text::TextFieldPtr _nameField;
    engine::text::TextFieldPtr _speciesField;
    engine::displaylist::ImagePtr _symbolBackgroundImage;
    engine::displaylist::ImagePtr _symbolImage;
    engine::displaylist::ImagePtr _vpBackgroundImage;
    engine::displaylist::ImagePtr _vpImage;
    engine::text::TextFieldPtr _vpField;
};

}  // namespace tavimore::display::components
