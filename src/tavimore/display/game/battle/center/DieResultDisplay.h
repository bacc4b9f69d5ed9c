#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/displaylist/Sprite.h"
#include "engine/texture/Texture.h"
#include "runtime/ClassDecl.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class Image;
}
namespace engine::text {
class TextField;
}

namespace tavimore::display::game::battle::center {

// A small label on a background image: the die header's values and the
// values beside a shot. Its bounds are the background's.
class DieResultDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(DieResultDisplay)
public:
    static constexpr const char* FONT = "hero_glow_11pt";

    // An argument error for a null background.
    DieResultDisplay(engine::assets::AssetStore& assets, std::string text, engine::texture::TexturePtr background,
                     uint32_t textColor);
    ~DieResultDisplay() override;

    const std::shared_ptr<engine::displaylist::Image>& backgroundImage() const noexcept { return _background; }
    const std::shared_ptr<engine::text::TextField>& textField() const noexcept { return _text; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;

private:
    std::shared_ptr<engine::displaylist::Image> _background;
    std::shared_ptr<engine::text::TextField> _text;
};

}  // namespace tavimore::display::game::battle::center
