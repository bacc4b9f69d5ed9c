/*
 * Draws one part tile: a background picture, an optional symbol centred on it and a glow that can
 * be switched on. The cached batch holds background and symbol; the glow is a child too, but it is
 * left to the holder, which draws it itself. Changing the glow or the symbol marks the contents
 * invalid so that the batches are refilled. The tile reports a fixed size whatever its pictures
 * measure.
 */
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"

#include <cmath>

#include "engine/displaylist/Image.h"
#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/game/ui/BatchPieces.h"

namespace tavimore::display::game::ui::ships::components {

ORVIK_DEFINE_CLASS(ShipPartDisplay, "com.veltrane.display.game.ui.ships.components::ShipPartDisplay",
                   tavimore::display::components::MultiQuadBatchDisplayObjectContainer)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchIndex;

// Background and glow are required and throw when null; the symbol may come later through
// setSymbolTexture.
ShipPartDisplay::ShipPartDisplay(engine::texture::TexturePtr backgroundTexture,
                                 engine::texture::TexturePtr symbolTexture, engine::texture::TexturePtr glowTexture)
    : MultiQuadBatchDisplayObjectContainer({MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true)}) {
    if (!backgroundTexture) {
        throw runtime::error::ArgumentError("backgroundTexture must not be null");
    }
    if (!glowTexture) {
        throw runtime::error::ArgumentError("glowTexture must not be null");
    }
    setTouchable(false);
    _backgroundImage = std::make_shared<Image>(std::move(backgroundTexture));
    // Background and glow start a margin left of and above the origin, so that (0, 0) is the
    // corner of the WIDTH by HEIGHT box and not of the picture.
    _backgroundImage->setPosition(-HORIZONTAL_MARGIN, -VERTICAL_MARGIN);
    _backgroundImage->setBlendMode(BlendMode::Add);
    addChild(_backgroundImage);
    _glowImage = std::make_shared<Image>(std::move(glowTexture));
    _glowImage->setPosition(-HORIZONTAL_MARGIN, -VERTICAL_MARGIN);
    _glowImage->setBlendMode(BlendMode::Add);
    addChild(_glowImage);
    if (symbolTexture) {
        _symbolImage = std::make_shared<Image>(std::move(symbolTexture));
        _symbolImage->setBlendMode(BlendMode::Add);
        centreSymbol();
        addChild(_symbolImage);
    }
}

ShipPartDisplay::~ShipPartDisplay() = default;

bool ShipPartDisplay::glowVisible() const noexcept {
    return _glowImage->visible();
}

// The glow is not in this tile's batch, yet the contents are invalidated: ShipsPanelDisplay copies
// it into a batch of its own, which has to be refilled.
void ShipPartDisplay::setGlowVisible(bool value) {
    if (value == _glowImage->visible()) {
        return;
    }
    _glowImage->setVisible(value);
    invalidateContents();
}

const engine::texture::TexturePtr& ShipPartDisplay::backgroundTexture() const noexcept {
    return _backgroundImage->texture();
}

void ShipPartDisplay::setBackgroundTexture(engine::texture::TexturePtr texture) {
    if (!texture) {
        throw runtime::error::ArgumentError("backgroundTexture must not be null");
    }
    _backgroundImage->setTexture(std::move(texture));
    // Takes over the new texture's size; otherwise the picture would be stretched to the old one.
    _backgroundImage->readjustSize();
}

double ShipPartDisplay::backgroundAlpha() const noexcept {
    return _backgroundImage->alpha();
}

void ShipPartDisplay::setBackgroundAlpha(double value) {
    _backgroundImage->setAlpha(value);
}

// Still returns the last texture after the symbol was cleared with null, which hides the image but
// keeps it; symbolVisible tells whether it is shown.
engine::texture::TexturePtr ShipPartDisplay::symbolTexture() const {
    return _symbolImage ? _symbolImage->texture() : nullptr;
}

bool ShipPartDisplay::symbolVisible() const noexcept {
    return _symbolImage && _symbolImage->visible();
}

// Null hides the symbol and keeps its Image, which the next texture reuses and shows again.
// Centring runs for new and reused images alike, since the texture's size may differ.
void ShipPartDisplay::setSymbolTexture(const engine::texture::TexturePtr& texture) {
    if (texture) {
        if (_symbolImage) {
            _symbolImage->setTexture(texture);
            _symbolImage->readjustSize();
            _symbolImage->setVisible(true);
        } else {
            _symbolImage = std::make_shared<Image>(texture);
            _symbolImage->setBlendMode(BlendMode::Add);
            addChild(_symbolImage);
        }
        centreSymbol();
    } else if (_symbolImage) {
        _symbolImage->setVisible(false);
    }
    invalidateContents();
}

// Needs an existing symbol image. A symbol 4 wider than the box gets x −2 and sticks out equally
// on both sides; rounding keeps the offsets whole.
void ShipPartDisplay::centreSymbol() {
    _symbolImage->setPosition(std::round((WIDTH - _symbolImage->texture()->width()) / 2),
                              std::round((HEIGHT - _symbolImage->texture()->height()) / 2));
}

// Uses the fixed box and not the children, so margins, glow or a large symbol do not widen the
// area that hit tests see.
runtime::geom::Rectangle ShipPartDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    tavimore::display::components::FixedSizeSprite::fixedSizeBounds(*this, WIDTH, HEIGHT, targetSpace, result);
    return result;
}

void ShipPartDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // Drawn by a holder that is no batch (a ship data card), the background
    // and the symbol join the frame's running quad batch like plain images, so
    // tiles on the holder's page cost no draw each. Batched holders merge the
    // tile with batchChild and never come here. The glow stays the holder's.
    const double alpha = parentAlpha * this->alpha();
    for (Image* piece : {_backgroundImage.get(), _symbolImage.get()}) {
        if (piece == nullptr || !piece->hasVisibleArea()) {
            continue;
        }
        // The images are rendered directly, so their blend mode and matrix are applied here and
        // undone after each; otherwise the background's offset would also shift the symbol.
        const BlendMode before = state.blendMode();
        state.setBlendMode(piece->blendMode());
        state.pushMatrix();
        state.prependMatrix(piece->transformationMatrix());
        piece->render(state, alpha);
        state.popMatrix();
        state.setBlendMode(before);
    }
}

// Leaving the glow out lets a holder draw it at a changing alpha without refilling this batch.
void ShipPartDisplay::batchContents(MultiQuadBatch& batch) {
    BatchPieces::image(batch, *_backgroundImage, *this, 1, BlendMode::Add);
    if (_symbolImage) {
        BatchPieces::image(batch, *_symbolImage, *this, 1, BlendMode::Add);
    }
}

}  // namespace tavimore::display::game::ui::ships::components
