/*
 * Draws one technology tile as a single batch of frame, optional icon and a block of dots. The
 * constructor creates all dots up front, and the setters then only change alpha, visibility or
 * texture and invalidate the contents when something really changed. The next render rebuilds the
 * batch through batchContents. The frame alone defines the tile's size for callers that place or
 * look up tiles.
 */
#include "tavimore/display/game/ui/technology/components/TechnologyDisplay.h"

#include <cmath>

#include "engine/displaylist/Image.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/game/ui/BatchPieces.h"

namespace tavimore::display::game::ui::technology::components {

ORVIK_DEFINE_CLASS(TechnologyDisplay, "com.veltrane.display.game.ui.technology.components::TechnologyDisplay",
                   tavimore::display::components::MultiQuadBatchDisplayObjectContainer)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchIndex;

namespace {

std::shared_ptr<Image> additiveImage(engine::texture::TexturePtr texture) {
    auto image = std::make_shared<Image>(std::move(texture));
    image->setBlendMode(BlendMode::Add);
    return image;
}

}  // namespace

TechnologyDisplay::TechnologyDisplay(engine::texture::TexturePtr frameTexture, engine::texture::TexturePtr iconTexture,
                                     engine::texture::TexturePtr dotTexture, engine::texture::TexturePtr vpTexture)
    : MultiQuadBatchDisplayObjectContainer({MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true),
                                            MultiQuadBatchIndex(BlendMode::Normal, TextureSmoothing::Bilinear, true)}) {
    if (!frameTexture) {
        throw runtime::error::ArgumentError("frameTexture must not be null");
    }
    if (!dotTexture) {
        throw runtime::error::ArgumentError("dotTexture must not be null");
    }
    setTouchable(false);
    _frameImage = additiveImage(std::move(frameTexture));
    addChild(_frameImage);
    if (iconTexture) {
        _iconImage = additiveImage(std::move(iconTexture));
        centreIcon();
        addChild(_iconImage);
    }
    // Leaves room for a badge: a VP texture 28 wide moves the dots 14 + 1 = 15 to the left.
    const double shift = vpTexture ? std::round(vpTexture->width() / 2) + 1 : 0;
    for (int32_t i = 0; i < DOT_COUNT; ++i) {
        auto dot = additiveImage(dotTexture);
        dot->setPivotX(dot->texture()->width());
        dot->setPivotY(dot->texture()->height());
        dot->setPosition(DOTS_RIGHT - (i % 4) * dot->texture()->width() - shift,
                         DOTS_BOTTOM - (i / 4) * dot->texture()->height());
        addChild(dot);
        _dotImages[static_cast<size_t>(i)] = std::move(dot);
    }
}

TechnologyDisplay::~TechnologyDisplay() = default;

// Centres horizontally only and rounds to a whole coordinate. _iconImage must exist and already
// hold its final texture, whose width is read here.
void TechnologyDisplay::centreIcon() {
    _iconImage->setPosition(std::round(ICON_CENTRE_X - _iconImage->texture()->width() / 2), ICON_Y);
}

// Alpha itself is the state, with no separate flag: anything below 1 counts as disabled.
void TechnologyDisplay::setEnabled(bool value) {
    if (value == (alpha() >= 1)) {
        return;
    }
    setAlpha(value ? 1 : 0.5);
    invalidateContents();
}

// Dots with an index below the value are shown, so 0 or less hides them all and a value above
// DOT_COUNT shows them all.
void TechnologyDisplay::setDotCount(int32_t value) {
    if (value == _dotCount) {
        return;
    }
    _dotCount = value;
    for (int32_t i = 0; i < DOT_COUNT; ++i) {
        _dotImages[static_cast<size_t>(i)]->setVisible(i < value);
    }
    invalidateContents();
}

void TechnologyDisplay::updateIcon(const engine::texture::TexturePtr& texture) {
    if (!_iconImage) {
        if (!texture) {
            return;
        }
        // A tile built without icon gets one on its first texture.
        _iconImage = additiveImage(texture);
        centreIcon();
        // Index 1 puts the icon right after the frame and before the dots, as in a tile built with
        // an icon.
        addChildAt(_iconImage, 1);
        return;  // the new child rebatches the tile
    }
    if (texture) {
        // The same texture is a repeat only while the icon is visible; after a null update it has
        // to be shown again.
        if (_iconImage->texture() == texture && _iconImage->visible()) {
            return;
        }
        _iconImage->setVisible(true);
        _iconImage->setTexture(texture);
        _iconImage->readjustSize();
        centreIcon();
    } else {
        if (!_iconImage->visible()) {
            return;
        }
        // The image is hidden but kept, so a later texture reuses it at its place among the
        // children.
        _iconImage->setVisible(false);
    }
    invalidateContents();
}

// Icon, dots and badge do not count, so the rows and spans found by position stay the same
// whatever a tile shows.
runtime::geom::Rectangle TechnologyDisplay::getBounds(const DisplayObject* targetSpace) const {
    return _frameImage->getBounds(targetSpace);
}

void TechnologyDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    renderBatch(state, parentAlpha);
}

void TechnologyDisplay::dispose() {
    // Drops the tile's own references before the base class disposes. Measuring or rebatching the
    // tile afterwards is not allowed, as both dereference these images.
    _frameImage.reset();
    _iconImage.reset();
    for (auto& dot : _dotImages) {
        dot.reset();
    }
    MultiQuadBatchDisplayObjectContainer::dispose();
}

// Pieces go in from back to front. They are passed with alpha 1; the tile's own alpha is not
// applied here.
void TechnologyDisplay::batchContents(MultiQuadBatch& batch) {
    BatchPieces::image(batch, *_frameImage, *this, 1, _frameImage->blendMode());
    if (_iconImage) {
        BatchPieces::image(batch, *_iconImage, *this, 1, _iconImage->blendMode());
    }
    for (const auto& dot : _dotImages) {
        BatchPieces::image(batch, *dot, *this, 1, dot->blendMode());
    }
}

}  // namespace tavimore::display::game::ui::technology::components
