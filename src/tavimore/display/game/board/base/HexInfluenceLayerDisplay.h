#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/displaylist/Sprite.h"
#include "engine/texture/Texture.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/board/BoardGeometry.h"

namespace tavimore::display::game::board::base {

// Who controls which sector: a ring per cell of the board, a band along
// the hexagon's border from the rim inwards to `innerRatio` of its size,
// drawn with the gradient texture (its bottom row on the border, its top
// row inside), additively, and tinted with the owner's colour. The rings are made once,
// hidden and white; afterwards only their colour and visibility change, and
// each real change flattens the layer again, so the whole layer is drawn
// from one cache and hidden rings cost nothing.
class HexInfluenceLayerDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(HexInfluenceLayerDisplay)
public:
    ~HexInfluenceLayerDisplay() override;

    const HexSize& size() const noexcept { return _geometry.size(); }
    double innerRatio() const noexcept { return _innerRatio; }

    // Cells of the board only (a range error otherwise). Colours are 0xRRGGBB.
    void setHexColor(int32_t col, int32_t row, uint32_t color);
    void setHexVisible(int32_t col, int32_t row, bool visible);
    // The ring of a board cell (a range error otherwise): six quads in HexDirection order.
    const components::FixedSizeSprite& ringAt(int32_t col, int32_t row) const;
    // How often the layer was flattened (each real change of a ring).
    int32_t flattenCount() const noexcept { return _flattenCount; }
    // A factor on the layer's alpha (1: as it is; 0 leaves the layer out;
    // above 1 lights the rings more, up to what a pixel holds): the zoom's
    // cross-fade, whose two sizes' rings lie on one another, draws one
    // size's rings for both. Read at every drawing.
    double shareFactor() const noexcept { return _shareFactor; }
    void setShareFactor(double value) noexcept { _shareFactor = value; }

    // Always (0, 0, W, H) of the board geometry, by the fixed-size bounds rule.
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

protected:
    // The sizes give their inner ratio here, since the rings are made in
    // this constructor. Argument error "hexRadius has to be a positive value".
    HexInfluenceLayerDisplay(const HexSize& size, int32_t hexRadius, const engine::texture::TexturePtr& gradientTexture,
                             double innerRatio);

private:
    components::FixedSizeSprite& ring(int32_t col, int32_t row) const;
    void reflatten();

    BoardGeometry _geometry;
    double _innerRatio;
    engine::texture::TexturePtr _texture;
    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<components::FixedSizeSprite>> _influenceSprites;
    int32_t _flattenCount = 0;
    double _shareFactor = 1;
};

using HexInfluenceLayerDisplayPtr = std::shared_ptr<HexInfluenceLayerDisplay>;

}  // namespace tavimore::display::game::board::base
