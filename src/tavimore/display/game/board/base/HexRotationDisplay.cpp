/*
 * Builds the ring once in the constructor: one three-slice stamp is moved from dash to dash and
 * its slices are added to a single quad batch, then six hidden marks are placed on the same
 * circle. After that the wormhole methods change nothing but the visibility of the marks. Drawing
 * comes from the flattened copy, so each change has to end with another flatten.
 */
#include "tavimore/display/game/board/base/HexRotationDisplay.h"

#include "engine/ui/SliceImage.h"
#include "orvik/geom/GeomUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/geom/Point.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/model/board/HexDirection.h"

namespace tavimore::display::game::board::base {

ORVIK_DEFINE_CLASS(HexRotationDisplay, "com.veltrane.display.game.board.base::HexRotationDisplay",
                   components::FixedSizeSprite)

using engine::render::BlendMode;
using model::board::HexDirection;
using orvik::geom::GeomUtil;

namespace {

constexpr double RADIUS_RATIO = 1.125;
// The normal edge length: the margins keep the same gap beside a mark at both sizes.
constexpr double NORMAL_EDGE = 150;

}  // namespace

// Keeps the address of `size`, not a copy, so the size has to outlive the display.
HexRotationDisplay::HexRotationDisplay(const HexSize& size, const engine::texture::TexturePtr& edgeTexture,
                                       const engine::texture::TexturePtr& wormholeTexture)
    : FixedSizeSprite(2 * RADIUS_RATIO * size.edgeLength, 2 * RADIUS_RATIO * size.edgeLength, false),
      _size(&size),
      _radius(RADIUS_RATIO * size.edgeLength),
      _batch(std::make_shared<engine::displaylist::QuadBatch>()) {
    const int32_t n = size.rotationDashes;
    _margin = GeomUtil::PI * 0.025 * (NORMAL_EDGE / size.edgeLength);
    const double span = 0.33 * GeomUtil::PI - 2 * _margin;
    // n dashes and the n - 1 gaps between them share the span, so with 5 dashes it is cut into 9
    // equal parts: dashes start at parts 0, 2, 4, 6 and 8, and the last one ends exactly at the
    // span's end.
    _dashAngle = span / (2 * n - 1);
    _dashLength = span * _radius / (2 * n - 1);

    engine::ui::ThreeSliceImage stamp(edgeTexture, 6, 2);
    // The stamp is 8 wider than the dash and pivots 4 in from its left end, so 4 units spill over
    // each end of the dash's own length.
    stamp.setWidth(8 + _dashLength);
    stamp.setPivotX(4);
    stamp.setPivotY(5.5);
    // Kept because a dash is several quads in the batch: `dashCount` divides the quad total by it.
    _quadsPerDash = static_cast<int32_t>(stamp.slices().size());
    _batch->setBlendMode(BlendMode::Add);
    runtime::geom::Point at;
    for (const auto& direction : HexDirection::all()) {
        for (int32_t k = 0; k < n; ++k) {
            const double theta = direction->angle + _margin + 2 * k * _dashAngle;
            GeomUtil::projectPoint(_radius, _radius, theta, _radius, at);
            stamp.setPosition(at.x, at.y);
            stamp.setRotation(theta);
            for (const auto& slice : stamp.slices()) {
                // The slice's place within the stamp applies first, then the stamp's place on the
                // ring; the other order would turn the slices about the wrong point.
                const runtime::geom::Matrix m = slice->transformationMatrix().then(stamp.transformationMatrix());
                _batch->addQuad(*slice, 1, slice->texture().get(), std::nullopt, &m, BlendMode::Add);
            }
        }
    }
    addChild(_batch);

    for (const auto& direction : HexDirection::all()) {
        auto mark = std::make_shared<engine::displaylist::Image>(wormholeTexture);
        mark->setPivotX(mark->width() / 2);
        mark->setPivotY(mark->height() / 2);
        mark->setScale(1.2);
        mark->setBlendMode(BlendMode::Add);
        mark->setVisible(false);
        GeomUtil::projectPoint(_radius, _radius, direction->angle, _radius, at);
        mark->setPosition(at.x, at.y);
        _wormholeImages[static_cast<size_t>(direction->index())] = mark;
        addChild(mark);
    }
    setTouchable(false);
    setPivotX(_radius);
    setPivotY(_radius);
    // Comes last, once the children are all added and placed, since the flattened drawing shows
    // them as they are now.
    flatten();
}

HexRotationDisplay::~HexRotationDisplay() = default;

const engine::displaylist::ImagePtr& HexRotationDisplay::wormholeImage(const HexDirection& direction) const {
    return _wormholeImages[static_cast<size_t>(direction.index())];
}

void HexRotationDisplay::addWormholeAt(const HexDirection& direction) {
    wormholeImage(direction)->setVisible(true);
    flatten();
}

void HexRotationDisplay::removeAllWormholes() {
    for (const auto& mark : _wormholeImages) {
        mark->setVisible(false);
    }
    flatten();
}

void HexRotationDisplay::dispose() {
    _batch->dispose();
    FixedSizeSprite::dispose();
}

}  // namespace tavimore::display::game::board::base
