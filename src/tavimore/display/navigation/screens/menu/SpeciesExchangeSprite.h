#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/displaylist/Sprite.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class Image;
}
namespace engine::text {
class TextField;
}

namespace tavimore::display::navigation::screens::menu {

// The trade chip of the species sheet: the trade button at scale 1.7 with
// the units given ("from", at its left) and received ("to", at its right).
// Not touchable; its bounds are the image's.
class SpeciesExchangeSprite : public engine::displaylist::Sprite {
    ORVIK_CLASS(SpeciesExchangeSprite)
public:
    static constexpr double IMAGE_SCALE = 1.7;

    SpeciesExchangeSprite(int32_t from, int32_t to, const engine::assets::AssetStore& assets);

    const std::string& fromText() const;
    const std::string& toText() const;
    runtime::geom::Rectangle getBounds(const engine::displaylist::DisplayObject* targetSpace) const override;

private:
    std::shared_ptr<engine::displaylist::Image> _image;
    std::shared_ptr<engine::text::TextField> _from;
    std::shared_ptr<engine::text::TextField> _to;
};

}  // namespace tavimore::display::navigation::screens::menu
