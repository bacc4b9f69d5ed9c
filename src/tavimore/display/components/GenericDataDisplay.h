#pragma once

#include <cstdint>
#include <memory>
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
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::components {

// A 400 × 148 card for one thing a player builds or moves: a title line, a
// count line and a picture. "left" sets the texts at the left edge and the
// picture, mirrored, in the right-hand 165 points; "right" the other way
// round, so that two cards face each other across a popup's centre line.
// The title rises 16 points above the box, which does not clip; the card
// reports the fixed box (0, 0, 400, 148) by the fixed-size bounds rule.
//
// The picture is laid out lazily, at the first drawing after it changed
// (users set everything before the card is first drawn). Texts are bitmap
// fields from the asset store the card is made with.
class GenericDataDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(GenericDataDisplay)
public:
    static constexpr double WIDTH = 400;
    static constexpr double HEIGHT = 148;
    static constexpr uint32_t TEXT_COLOR = 0x87D9F8;
    enum class HAlign : uint8_t { Left, Right };

    // An argument error "invalid hAlign: " and the text for anything but
    // "left" and "right"; argument errors for fonts the store lacks.
    GenericDataDisplay(std::string_view hAlign, const engine::assets::AssetStore& assets);

    HAlign hAlign() const noexcept { return _hAlign; }
    void setName(std::string name);
    void setCount(std::string count);
    // Replaces (and disposes) the picture; null leaves none. Drawn additively.
    void setImage(engine::texture::TexturePtr texture);

    const engine::text::TextFieldPtr& nameField() const noexcept { return _nameField; }
    const engine::text::TextFieldPtr& countField() const noexcept { return _countField; }
    const engine::displaylist::ImagePtr& image() const noexcept { return _image; }
    bool layoutValid() const noexcept { return _layoutValid; }
    // Lays the card out now when it is not (drawing does it too).
    void validate();

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(engine::render::RenderState& state, double parentAlpha) override;

protected:
    // Set by subclasses that look things up.
    const engine::assets::AssetStore* _assetManager = nullptr;
    const locale::LocaleService* _localeService = nullptr;

    void createNameAndCount(std::string name, std::string count, const engine::assets::AssetStore& assets);
    virtual void layoutComponents();
    virtual void layoutImage();
    void layoutNameAndCount();
    bool leftAligned() const noexcept { return _hAlign == HAlign::Left; }

private:
    static HAlign parseHAlign(std::string_view text);

    HAlign _hAlign;
    engine::displaylist::ImagePtr _image;
    engine::text::TextFieldPtr _nameField;
    engine::text::TextFieldPtr _countField;
    bool _layoutValid = false;
};

}  // namespace tavimore::display::components
