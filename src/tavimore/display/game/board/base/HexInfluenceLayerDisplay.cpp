/*
 * Draws a tinted gradient band inside the border of each board cell. The constructor makes a ring
 * of six quads per cell and files it by column and row, and the setters reach it through ring(),
 * which throws for a cell without one. A setter compares before it writes and calls reflatten()
 * only on a difference, because the flattened cache does not follow later changes by itself. The
 * share factor stays outside that cache and is applied at each drawing.
 */
#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"

#include <string>

#include "engine/displaylist/Image.h"
#include "engine/texture/SubTexture.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/game/board/HexSize.h"

namespace tavimore::display::game::board::base {

ORVIK_DEFINE_CLASS(HexInfluenceLayerDisplay, "com.veltrane.display.game.board.base::HexInfluenceLayerDisplay",
                   engine::displaylist::Sprite)

using components::FixedSizeSprite;
using engine::displaylist::Image;

namespace {

// The gradient without its outermost columns, whose texels bleed into their neighbours in the atlas.
engine::texture::TexturePtr inner(const engine::texture::TexturePtr& texture) {
    if (!texture) {
        throw runtime::error::ArgumentError("gradientTexture must not be null");
    }
    // A gradient 64 wide gives columns 1 to 62. The constructor calls this in its initializer
    // list, so a null texture throws before a ring is made.
    return std::make_shared<engine::texture::SubTexture>(
        texture, runtime::geom::Rectangle(1, 0, texture->width() - 2, texture->height()));
}

}  // namespace

HexInfluenceLayerDisplay::HexInfluenceLayerDisplay(const HexSize& size, int32_t hexRadius,
                                                   const engine::texture::TexturePtr& gradientTexture,
                                                   double innerRatio)
    : _geometry(size, hexRadius), _innerRatio(innerRatio), _texture(inner(gradientTexture)) {
    setTouchable(false);
    const double e = size.edgeLength;
    const double halfHeight = size.height / 2;
    const int32_t radius = _geometry.hexRadius();
    runtime::geom::Point centre;
    for (int32_t col = 1 - radius; col < radius; ++col) {
        for (int32_t row = 1 - radius; row < radius; ++row) {
            if (!_geometry.isOnBoard(col, row)) {
                continue;
            }
            auto ring = std::make_shared<FixedSizeSprite>(size.width, size.height, false);
            for (size_t d = 0; d < 6; ++d) {
                const runtime::geom::Point& a = size.offsets[d];
                // The wrap closes the ring: side 5 runs from corner 5 back to corner 0.
                const runtime::geom::Point& b = size.offsets[(d + 1) % 6];
                auto edge = std::make_shared<Image>(_texture);
                // Corner offsets count from the cell's centre, and adding e and halfHeight moves
                // them into the ring's box, whose origin is its top left. Vertices 0 and 1 lie on
                // the border, 2 and 3 on the same rays further in: with a ratio of 0.8, a corner
                // 40 from the centre has its inner point at 32.
                edge->setVertexPosition(0, e + a.x, halfHeight + a.y);
                edge->setVertexPosition(1, e + b.x, halfHeight + b.y);
                edge->setVertexPosition(2, e + innerRatio * a.x, halfHeight + innerRatio * a.y);
                edge->setVertexPosition(3, e + innerRatio * b.x, halfHeight + innerRatio * b.y);
                edge->setTexCoords(0, 0, 1);
                edge->setTexCoords(1, 1, 1);
                edge->setTexCoords(2, 1, 0);
                edge->setTexCoords(3, 1, 0);
                // The gradient is light art: it glows over the board's background.
                edge->setBlendMode(engine::render::BlendMode::Add);
                ring->addChild(edge);
            }
            _geometry.cellCenter(col, row, centre);
            // Takes back the shift built into the vertices, so the ring's middle falls on the
            // cell's centre.
            ring->setPosition(centre.x - e, centre.y - halfHeight);
            ring->setVisible(false);
            addChild(ring);
            _influenceSprites.emplace(std::make_pair(col, row), ring);
        }
    }
}

HexInfluenceLayerDisplay::~HexInfluenceLayerDisplay() = default;

FixedSizeSprite& HexInfluenceLayerDisplay::ring(int32_t col, int32_t row) const {
    auto it = _influenceSprites.find(std::make_pair(col, row));
    if (it == _influenceSprites.end()) {
        throw runtime::error::RangeError("no influence ring for col: " + std::to_string(col) +
                                         " and row: " + std::to_string(row));
    }
    return *it->second;
}

const FixedSizeSprite& HexInfluenceLayerDisplay::ringAt(int32_t col, int32_t row) const {
    return ring(col, row);
}

void HexInfluenceLayerDisplay::setHexColor(int32_t col, int32_t row, uint32_t color) {
    bool changed = false;
    for (const auto& child : ring(col, row).children()) {
        // The cast relies on the constructor, which puts nothing but Image children into a ring.
        auto& edge = static_cast<Image&>(*child);
        if (edge.color() != color) {
            edge.setColor(color);
            changed = true;
        }
    }
    // One flatten covers all six quads. Setting the colour a ring already has costs no flatten,
    // while recolouring a hidden ring does.
    if (changed) {
        reflatten();
    }
}

void HexInfluenceLayerDisplay::setHexVisible(int32_t col, int32_t row, bool visible) {
    FixedSizeSprite& r = ring(col, row);
    if (r.visible() != visible) {
        r.setVisible(visible);
        reflatten();
    }
}

void HexInfluenceLayerDisplay::reflatten() {
    flatten();
    ++_flattenCount;
}

runtime::geom::Rectangle HexInfluenceLayerDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return FixedSizeSprite::fixedSizeBounds(*this, _geometry.layerWidth(), _geometry.layerHeight(), targetSpace,
                                            result);
}

void HexInfluenceLayerDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // A parent alpha of 0.5 with a factor of 2 is drawn at 1. Since the factor only scales the
    // alpha passed on, changing it needs no new flatten.
    if (_shareFactor == 0) {
        return;
    }
    Sprite::render(state, parentAlpha * _shareFactor);
}

void HexInfluenceLayerDisplay::dispose() {
    // The map shares ownership of the rings, so it lets go before they are disposed. From here on
    // the setters throw the range error for every cell.
    _influenceSprites.clear();
    while (numChildren() > 0) {
        removeChildAt(numChildren() - 1)->dispose();
    }
    Sprite::dispose();
}

}  // namespace tavimore::display::game::board::base
