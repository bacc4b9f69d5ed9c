#pragma once

#include <array>
#include <memory>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/texture/Texture.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace tavimore::model::board {
class HexDirection;
}

namespace tavimore::display::game::board {
class HexSize;
}

namespace tavimore::display::game::board::base {

// The dashed ring around a sector being turned into place, radius
// 1.125 × edge length, with a mark in the gap at each direction where the
// sector has a wormhole. Its pivot is its centre: placed on a hex centre,
// turning it turns the ring about the hex. Each sixth of the ring holds
// `rotationDashes` dashes and as many gaps less one, all of one angle,
// between margins that leave about 13.25 units beside each mark at both
// sizes. The dashes are one quad batch made once; the ring draws from its
// flattened drawing, made again whenever a mark shows or hides.
class HexRotationDisplay : public components::FixedSizeSprite {
    ORVIK_CLASS(HexRotationDisplay)
public:
    // Argument errors of the images for null textures.
    HexRotationDisplay(const HexSize& size, const engine::texture::TexturePtr& edgeTexture,
                       const engine::texture::TexturePtr& wormholeTexture);
    ~HexRotationDisplay() override;

    const HexSize& size() const noexcept { return *_size; }
    double radius() const noexcept { return _radius; }
    // The angle beside each direction's angle left free of dashes.
    double margin() const noexcept { return _margin; }
    // The angle of one dash (and of one gap), and a dash's length.
    double dashAngle() const noexcept { return _dashAngle; }
    double dashLength() const noexcept { return _dashLength; }
    int32_t dashCount() const noexcept { return _batch->numQuads() / _quadsPerDash; }
    const engine::displaylist::QuadBatch& dashes() const noexcept { return *_batch; }
    const engine::displaylist::ImagePtr& wormholeImage(const model::board::HexDirection& direction) const;

    // Shows the direction's mark; the drawing is flattened again.
    void addWormholeAt(const model::board::HexDirection& direction);
    // Hides all six marks; the drawing is flattened again.
    void removeAllWormholes();
    void dispose() override;

private:
    const HexSize* _size;
    double _radius;
    double _margin;
    double _dashAngle;
    double _dashLength;
    int32_t _quadsPerDash = 1;
    std::shared_ptr<engine::displaylist::QuadBatch> _batch;
    std::array<engine::displaylist::ImagePtr, 6> _wormholeImages;
};

}  // namespace tavimore::display::game::board::base
