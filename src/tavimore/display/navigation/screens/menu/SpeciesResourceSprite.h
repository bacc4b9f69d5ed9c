#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/displaylist/Sprite.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::text {
class TextField;
}
namespace tavimore::display::components {
class HighlightedImage;
}

namespace tavimore::display::navigation::screens::menu {

// A chip of the species sheet showing one start resource: the artifact
// popup's resource button tinted with the resource's colour and the amount
// in black over it. Not touchable; its bounds are the image's.
class SpeciesResourceSprite : public engine::displaylist::Sprite {
    ORVIK_CLASS(SpeciesResourceSprite)
public:
    SpeciesResourceSprite(const engine::assets::AssetStore& assets, uint32_t color, const std::string& number);

    const std::string& text() const;
    runtime::geom::Rectangle getBounds(const engine::displaylist::DisplayObject* targetSpace) const override;

private:
    std::shared_ptr<components::HighlightedImage> _image;
    std::shared_ptr<engine::text::TextField> _number;
};

}  // namespace tavimore::display::navigation::screens::menu
