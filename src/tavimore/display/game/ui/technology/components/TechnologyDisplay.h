#pragma once

#include <array>
#include <memory>

#include "engine/texture/Texture.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"

namespace engine::displaylist {
class Image;
}

namespace tavimore::display::game::ui::technology::components {

// One technology as a tile: its frame, its symbol centred on x 28.5 at
// y 11, and eight discount dots in two rows of four from the right (the
// first row's bottom at y 10, the second right above it; a tile with a VP
// badge moves them left to make room). Drawn from its batch, additive
// pieces under normal ones; it takes no touches and its bounds are its
// frame's. Every setter skips the value it holds and otherwise rebatches.
//
// Alpha: the base's pieces are batched at 1, the kinds' badges and numbers
// at the tile's alpha; whoever draws the batch applies the tile's alpha
// once more, so a disabled tile (0.5) shows its frame at 0.5 and its
// numbers at 0.25.
class TechnologyDisplay : public tavimore::display::components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(TechnologyDisplay)
public:
    static constexpr int32_t DOT_COUNT = 8;
    static constexpr double ICON_CENTRE_X = 28.5;
    static constexpr double ICON_Y = 11;
    static constexpr double DOTS_RIGHT = 52;
    static constexpr double DOTS_BOTTOM = 10;

    // Argument errors for a null frame or dot texture; the icon and the VP
    // texture may be null (no icon; no room made for a badge).
    TechnologyDisplay(engine::texture::TexturePtr frameTexture, engine::texture::TexturePtr iconTexture,
                      engine::texture::TexturePtr dotTexture, engine::texture::TexturePtr vpTexture);
    ~TechnologyDisplay() override;

    const std::shared_ptr<engine::displaylist::Image>& frameImage() const noexcept { return _frameImage; }
    // Null on a tile built without icon.
    const std::shared_ptr<engine::displaylist::Image>& iconImage() const noexcept { return _iconImage; }
    const std::array<std::shared_ptr<engine::displaylist::Image>, DOT_COUNT>& dotImages() const noexcept {
        return _dotImages;
    }

    // Alpha 1, or 0.5 while disabled.
    void setEnabled(bool value);
    bool enabled() const noexcept { return alpha() >= 1; }
    // Dot i shows exactly when i < value; −1 until first written (all show).
    void setDotCount(int32_t value);
    int32_t dotCount() const noexcept { return _dotCount; }
    // Shows the icon with that texture, re-centred for its width; null hides it.
    void updateIcon(const engine::texture::TexturePtr& texture);

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

protected:
    // Frame, icon and dots at alpha 1.
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override;

private:
    void centreIcon();

    std::shared_ptr<engine::displaylist::Image> _frameImage;
    std::shared_ptr<engine::displaylist::Image> _iconImage;
    std::array<std::shared_ptr<engine::displaylist::Image>, DOT_COUNT> _dotImages;
    int32_t _dotCount = -1;
};

using TechnologyDisplayPtr = std::shared_ptr<TechnologyDisplay>;

}  // namespace tavimore::display::game::ui::technology::components
