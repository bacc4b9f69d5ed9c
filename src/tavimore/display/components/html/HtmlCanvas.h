#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/render/BlendMode.h"
#include "engine/text/BitmapFont.h"
#include "engine/texture/Texture.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace engine::render {
class RenderState;
}

namespace tavimore::display::components::html {

// A laid-out page as quad batches, drawn again every frame without visiting
// the page: glyphs, fills and images in the page's space (points, origin at
// the page's top left), in the order they were added. The page is cut into
// bands of kBandHeight by the top of what is drawn; a band keeps the batches
// of its part (a new batch where the texture page changes) and the box they
// cover, so a frame draws only the bands that show, a few calls however long
// the page. Glyphs are placed on whole pixels of the fonts' atlas scale.
class HtmlCanvas {
public:
    static constexpr double kBandHeight = 256;

    // `fill`: a white region whose middle fills boxes (from the fonts' page,
    // so that fills batch with text); null: plain untextured quads.
    HtmlCanvas(engine::texture::TexturePtr fill, double pixelScale);

    void clear();
    // A glyph with its top left corner at (x, y), at a scale, tinted 0xRRGGBB.
    void addGlyph(const engine::text::BitmapFont::Glyph& glyph, double x, double y, double scale, uint32_t color,
                  double alpha);
    // A box of one colour.
    void addFill(const runtime::geom::Rectangle& box, uint32_t color, double alpha);
    // A texture stretched over `box`, the part outside `clip` cut away.
    void addTexture(const engine::texture::TexturePtr& texture, const runtime::geom::Rectangle& box,
                    const runtime::geom::Rectangle& clip, double alpha = 1);

    // Draws the bands that meet the page's rows top … bottom; `modelview`
    // maps the page's space to the stage.
    void render(engine::render::RenderState& state, const runtime::geom::Matrix& modelview, double top,
                double bottom, double alpha) const;

    int32_t numQuads() const noexcept { return _numQuads; }
    int32_t numBands() const noexcept { return static_cast<int32_t>(_bands.size()); }
    // Batches of the bands that meet top … bottom (the draw calls a frame of them takes).
    int32_t numBatches(double top, double bottom) const;
    // The lowest edge of anything drawn (0 when nothing is).
    double bottom() const noexcept { return _bottom; }
    // Frees the GPU buffers (the quads stay).
    void dispose();

private:
    struct Band {
        std::vector<std::shared_ptr<engine::displaylist::QuadBatch>> batches;
        double top = 0;
        double bottom = 0;
        bool used = false;
    };
    Band& bandAt(double y, double bottom);
    void append(const engine::displaylist::Quad& quad, const engine::texture::Texture* texture, double y,
                double bottom);
    double snapped(double v) const noexcept;

    engine::texture::TexturePtr _fill;
    double _pixelScale;
    std::vector<Band> _bands;
    int32_t _numQuads = 0;
    double _bottom = 0;
    // Scratch quads, reused for every glyph and box.
    std::optional<engine::displaylist::Image> _image;
    bool _fillCoords = false;
    engine::displaylist::Quad _quad;
};

}  // namespace tavimore::display::components::html
