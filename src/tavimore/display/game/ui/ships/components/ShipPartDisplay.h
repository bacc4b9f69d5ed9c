#pragma once

#include <memory>

#include "engine/texture/Texture.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"

namespace engine::displaylist {
class Image;
}

namespace tavimore::display::game::ui::ships::components {

// One ship part as a 33 × 33 tile: the part's background and glow drawn
// from (−4, −4), reaching 4 beyond the box on every side, and its symbol
// centred in the box, all additive. The tile's batch holds the background
// and the symbol; the glow is its holder's to draw (glowImage), in a glow
// batch of the holder's own. It takes no touches; its bounds are the box.
class ShipPartDisplay : public tavimore::display::components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(ShipPartDisplay)
public:
    static constexpr double WIDTH = 33;
    static constexpr double HEIGHT = 33;
    static constexpr double HORIZONTAL_MARGIN = 4;
    static constexpr double VERTICAL_MARGIN = 4;

    // Argument errors for a null background or glow texture; the symbol may be null.
    ShipPartDisplay(engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                    engine::texture::TexturePtr glowTexture);
    ~ShipPartDisplay() override;

    bool glowVisible() const noexcept;
    // A change rebatches the tile (so that its holder gathers its glows again).
    void setGlowVisible(bool value);
    const std::shared_ptr<engine::displaylist::Image>& glowImage() const noexcept { return _glowImage; }
    const std::shared_ptr<engine::displaylist::Image>& backgroundImage() const noexcept { return _backgroundImage; }
    // Null until a symbol texture is set.
    const std::shared_ptr<engine::displaylist::Image>& symbolImage() const noexcept { return _symbolImage; }

    // The background's texture and alpha; shown from the tile's next
    // rebatch, they do not rebatch by themselves.
    const engine::texture::TexturePtr& backgroundTexture() const noexcept;
    void setBackgroundTexture(engine::texture::TexturePtr texture);
    double backgroundAlpha() const noexcept;
    void setBackgroundAlpha(double value);
    // The symbol's texture; null when there is no symbol image (a hidden one keeps its texture).
    engine::texture::TexturePtr symbolTexture() const;
    // Shows the symbol with that texture, centred; null hides it. Rebatches.
    void setSymbolTexture(const engine::texture::TexturePtr& texture);
    bool symbolVisible() const noexcept;

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(engine::render::RenderState& state, double parentAlpha) override;

protected:
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override;

private:
    void centreSymbol();

    std::shared_ptr<engine::displaylist::Image> _backgroundImage;
    std::shared_ptr<engine::displaylist::Image> _glowImage;
    std::shared_ptr<engine::displaylist::Image> _symbolImage;
};

using ShipPartDisplayPtr = std::shared_ptr<ShipPartDisplay>;

}  // namespace tavimore::display::game::ui::ships::components
