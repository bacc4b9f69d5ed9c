#pragma once

#include <memory>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "engine/texture/Texture.h"
#include "runtime/geom/Rectangle.h"

namespace tavimore::display::game::ui {

// A 33 × 33 ship part tile: its background at (-4, -4) and, when given, the
// part's symbol centred in the tile (offsets rounded), both added to what
// lies beneath. It reports the fixed box (0, 0, 33, 33) whatever it draws and
// takes no touches. Its glow, also at (-4, -4), is kept for the users that
// highlight the tile; the tile never draws it itself.
class ShipPartDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(ShipPartDisplay)
public:
    static constexpr double SIZE = 33;

    // An argument error for a null background; the symbol and the glow may be null.
    ShipPartDisplay(engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                    engine::texture::TexturePtr glowTexture);

    const engine::displaylist::ImagePtr& backgroundImage() const noexcept { return _background; }
    // Null without a symbol texture.
    const engine::displaylist::ImagePtr& symbolImage() const noexcept { return _symbol; }
    // Null without a glow texture; never a child of the tile.
    const engine::displaylist::ImagePtr& glowImage() const noexcept { return _glow; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;

private:
    engine::displaylist::ImagePtr _background;
    engine::displaylist::ImagePtr _symbol;
    engine::displaylist::ImagePtr _glow;
};

using ShipPartDisplayPtr = std::shared_ptr<ShipPartDisplay>;

}  // namespace tavimore::display::game::ui
