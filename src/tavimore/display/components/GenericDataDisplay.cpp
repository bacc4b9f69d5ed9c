/*
 * Builds a card of two text lines and an optional picture, mirrored by the alignment chosen at
 * construction. The texts are created at once but get their positions, like the picture, in a
 * layout pass that runs when the card is drawn or validate is called. setImage marks the layout
 * stale; setName and setCount do not, since positions do not depend on the words.
 */
#include "tavimore/display/components/GenericDataDisplay.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(GenericDataDisplay, "com.veltrane.display.components::GenericDataDisplay",
                   engine::displaylist::Sprite)

namespace {
// The picture's column and its bottom edge.
constexpr double kImageColumn = 165;
constexpr double kImageBottom = 138;
}  // namespace

// The match is exact, so "Left" or an empty string throws, and it does so before a text field has
// been made.
GenericDataDisplay::HAlign GenericDataDisplay::parseHAlign(std::string_view text) {
    if (text == "left") return HAlign::Left;
    if (text == "right") return HAlign::Right;
    throw runtime::error::ArgumentError("invalid hAlign: " + std::string(text));
}

GenericDataDisplay::GenericDataDisplay(std::string_view hAlign, const engine::assets::AssetStore& assets)
    : _hAlign(parseHAlign(hAlign)) {
    // Needs _hAlign to be set already, as the fields take their alignment and pivot from it. Empty
    // texts make both fields exist from the start, so the setters need no null check.
    createNameAndCount("", "", assets);
}

void GenericDataDisplay::createNameAndCount(std::string name, std::string count,
                                            const engine::assets::AssetStore& assets) {
    const auto align = leftAligned() ? engine::text::HAlign::Left : engine::text::HAlign::Right;
    auto make = [&](double height, const char* font, std::string text) {
        auto field = std::make_shared<engine::text::TextField>(WIDTH, height, std::move(text), assets.font(font), 0,
                                                               TEXT_COLOR);
        field->setBlendMode(engine::render::BlendMode::Add);
        field->setHAlign(align);
        // Anchored at the top corner of the aligned side.
        field->setPivotX(leftAligned() ? 0 : WIDTH);
        addChild(field);
        return field;
    };
    _nameField = make(48, "hero_glow_30pt", std::move(name));
    _countField = make(30, "hero_glow_14pt", std::move(count));
}

void GenericDataDisplay::setName(std::string name) { _nameField->setText(std::move(name)); }

void GenericDataDisplay::setCount(std::string count) { _countField->setText(std::move(count)); }

void GenericDataDisplay::setImage(engine::texture::TexturePtr texture) {
    // The old picture is detached before it is disposed, so the card never holds a disposed child.
    // With a null texture _image stays null and layoutImage returns early.
    if (_image) {
        removeChild(_image);
        _image->dispose();
        _image.reset();
    }
    _layoutValid = false;
    if (texture) {
        _image = std::make_shared<engine::displaylist::Image>(std::move(texture));
        _image->setBlendMode(engine::render::BlendMode::Add);
        addChild(_image);
    }
}

void GenericDataDisplay::validate() {
    if (!_layoutValid) {
        layoutComponents();
    }
}

void GenericDataDisplay::layoutComponents() {
    // Set before the two steps run, so a validate called from within an overridden step does not
    // start the layout again.
    _layoutValid = true;
    layoutImage();
    layoutNameAndCount();
}

void GenericDataDisplay::layoutImage() {
    if (!_image) {
        return;
    }
    const double w = _image->texture()->width();
    const double h = _image->texture()->height();
    _image->setY(kImageBottom);
    if (leftAligned()) {
        // Mirrored, anchored at its bottom-right corner, centred in the right-hand column.
        _image->setPivotX(w);
        _image->setPivotY(h);
        _image->setScaleX(-1);
        // The sum is truncated before it is halved, so half points can remain: a picture 100 wide
        // gives x = 400 − 265 / 2 = 267.5. Flipped about its right edge it covers 267.5 to 367.5,
        // the middle of the column from 235 to 400.
        _image->setX(WIDTH - std::trunc(kImageColumn + w) / 2);
    } else {
        _image->setPivotX(0);
        _image->setPivotY(h);
        _image->setScaleX(1);
        // The same picture here starts at 65 / 2 = 32.5 and ends at 132.5, centred in the column
        // from 0 to 165.
        _image->setX(std::trunc(kImageColumn - w) / 2);
    }
}

void GenericDataDisplay::layoutNameAndCount() {
    // Each pair mirrors about the card's width: 390 is 400 − 10 and 388 is 400 − 12. This works
    // because the right-aligned fields have their pivot at WIDTH.
    _nameField->setPosition(leftAligned() ? 10 : 390, -16);
    _countField->setPosition(leftAligned() ? 12 : 388, 12);
}

runtime::geom::Rectangle GenericDataDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return FixedSizeSprite::fixedSizeBounds(*this, WIDTH, HEIGHT, targetSpace, result);
}

void GenericDataDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // The layout must come before the children are drawn, or a new picture would appear unplaced
    // for one frame.
    validate();
    Sprite::render(state, parentAlpha);
}

}  // namespace tavimore::display::components
