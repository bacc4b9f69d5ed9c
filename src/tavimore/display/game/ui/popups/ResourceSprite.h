#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/displaylist/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "orvik/geom/Polygon2D.h"
#include "runtime/geom/Point.h"
#include "tavimore/display/components/HighlightedImage.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::game::ui::popups {

// One resource tile of the exchange popup: the tinted tile image (scaled
// 1.3), a black number on it and an octagonal frame of thin glowing strips
// around it (one flattened batch). It takes no touches itself; its size is
// the tile image's alone, so the button around it answers only over the
// image.
class ResourceSprite : public engine::displaylist::Sprite {
    ORVIK_CLASS(ResourceSprite)
public:
    static constexpr const char* SVG_FRAME_DATA =
        "M53.428,48.902 L16.583,48.902 L0,34.617 L0,14.285 L16.584,0 L53.429,0 L70.011,14.285 L70.011,34.617 Z";
    static constexpr double IMAGE_SCALE = 1.3;
    static constexpr uint32_t EDGE_COLOR = 0x87D9F8;
    static constexpr double EDGE_PIVOT_X = 4;
    static constexpr double EDGE_PIVOT_Y = 5.5;
    static constexpr const char* PLACEHOLDER = "23";

    // The frame outline, its bounds at (0, 0): 70.011 × 48.902.
    static const orvik::geom::Polygon2D& FRAME_POLYGON();

    // Argument errors name a missing texture or font.
    ResourceSprite(const engine::assets::AssetStore& assets, uint32_t color);

    // One strip of "ui/thin_edge" (three-slice 6, 2) from `start` to `end`,
    // overhanging 4 at each end, additive, glow blue.
    static std::shared_ptr<engine::ui::ThreeSliceImage> createEdge(const runtime::geom::Point& start,
                                                                  const runtime::geom::Point& end,
                                                                  const engine::texture::TexturePtr& texture);

    const std::string& text() const noexcept { return _number->text(); }
    void setText(const std::string& value) { _number->setText(value); }
    double frameAlpha() const noexcept { return _frame->alpha(); }
    void setFrameAlpha(double value) { _frame->setAlpha(value); }
    uint32_t imageColor() const noexcept { return _image->color(); }
    void setImageColor(uint32_t value) { _image->setColor(value); }

    const std::shared_ptr<components::HighlightedImage>& image() const noexcept { return _image; }
    const engine::text::TextFieldPtr& number() const noexcept { return _number; }
    const std::shared_ptr<engine::displaylist::Sprite>& frame() const noexcept { return _frame; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;

private:
    std::shared_ptr<components::HighlightedImage> _image;
    engine::text::TextFieldPtr _number;
    std::shared_ptr<engine::displaylist::Sprite> _frame;
};

using ResourceSpritePtr = std::shared_ptr<ResourceSprite>;

}  // namespace tavimore::display::game::ui::popups
