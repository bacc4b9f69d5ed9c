#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/displaylist/QuadBatch.h"
#include "engine/displaylist/Sprite.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/VertexLayout.h"
#include "engine/texture/Texture.h"
#include "orvik/geom/Polygon2D.h"
#include "runtime/geom/Point.h"
#include "tavimore/display/components/BatchableFill.h"

namespace engine::ui {
class ThreeSliceImage;
}

namespace tavimore::display::components {

// The window look of the game: an outline (a polygon whose bounds start at
// (0, 0)) filled with a translucent gradient overlaid with horizontal
// stripes, and a thin glowing border drawn additively along every edge.
//
// Geometry: every outline point p is used at p + anchor / 2, where the
// anchor is the point of the border texture that lies on the outline; the
// declared size is the outline's bounds plus the anchor, and the panel
// reports its bounds by the fixed-size bounds rule over it. It is hit where
// its outline (not shifted) contains the point, by the even-odd rule, and
// answers touches as one object (never through its children); an invisible
// or untouchable panel takes no touches.
//
// The background is one mesh over the outline in GPU buffers of the
// panel's own, drawn in one call with the program "GLOW_PANEL_BG", which
// lays the stripes over the gradient in the fragment and so writes each
// pixel once, at the alphas given at construction (the panel's own and
// inherited alpha dim only the border). The gradient samples its texture inset by one texel,
// stretched over the mesh's bounds; the stripes sample one texel column of
// theirs, one texel per point of height from the mesh's top, so the
// stripes texture must be at least as tall as the tallest panel (below it
// they show what lies below it on the page). Both textures must be regions
// of one atlas page. The border is one three-slice image per edge (an
// outline of n points has n edges, the closing one included), flattened
// into one batch. The buffers are built at the first drawing and again at
// the first drawing in a new graphics context; a panel cannot be changed
// after construction (make a new one, typically from PolygonUtil's stretching).
//
// Owners that draw several panels at once keep them with `renderContents`
// false (they still lay out, report bounds and take touches) and gather
// them with copyBackgroundBatched and copyFrameBatched, then draw the
// backgrounds with renderBackground and the borders as one batch.
class GlowPanel : public engine::displaylist::Sprite {
    ORVIK_CLASS(GlowPanel)
public:
    static constexpr uint32_t DEFAULT_COLOR = 0x87D9F8;
    static constexpr const char* PROGRAM_NAME = "GLOW_PANEL_BG";
    // Background vertices: x, y, the gradient's and the stripes' alphas
    // (straight), the gradient's u, v, the stripes' u, v (all floats).
    static constexpr size_t kBackgroundFloatsPerVertex = 8;
    static const engine::render::VertexLayout& backgroundLayout() noexcept;

    // The border's texture with its three-slice split (texture points): the
    // first region stays, the second stretches, the rest stays.
    struct EdgeTexture {
        engine::texture::TexturePtr texture;
        double firstRegion = 6;
        double secondRegion = 2;
    };

    // Argument errors for a null texture or outline.
    GlowPanel(EdgeTexture frameTexture, const runtime::geom::Point& frameAnchorPoint,
              engine::texture::TexturePtr gradientTexture, engine::texture::TexturePtr stripesTexture,
              orvik::geom::Polygon2DPtr polygon, uint32_t color = DEFAULT_COLOR, bool flipBorder = false,
              bool renderContents = true, double gradientAlpha = 0.75, double stripesAlpha = 0.4);
    ~GlowPanel() override;

    const orvik::geom::Polygon2DPtr& polygon() const noexcept { return _polygon; }
    uint32_t color() const noexcept { return _color; }
    bool flipBorder() const noexcept { return _flipBorder; }
    bool renderContents() const noexcept { return _renderContents; }
    double declaredWidth() const noexcept { return _declaredWidth; }
    double declaredHeight() const noexcept { return _declaredHeight; }
    // The layers' fills (the background's mesh takes its points, alphas and
    // texture coordinates from them) and the border's layer with its edge images.
    const BatchableFill& gradientFill() const noexcept { return *_gradientFill; }
    const BatchableFill& stripesFill() const noexcept { return *_stripesFill; }
    const engine::displaylist::Sprite& frameLayer() const noexcept { return *_frameLayer; }
    const std::vector<std::shared_ptr<engine::ui::ThreeSliceImage>>& edges() const noexcept { return _edges; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    // The background (without a graphics context: nothing), then the border
    // at parentAlpha × the panel's alpha; nothing at all without renderContents.
    void render(engine::render::RenderState& state, double parentAlpha) override;

    // Draws background buffers in the background layout (triangles of
    // 16-bit indices) with "GLOW_PANEL_BG" bound to the page of
    // `texture`, in one call, after what the render state has queued. The
    // render state's matrix and blend mode are as before afterwards. The
    // missing-context error without a graphics context.
    static void renderBackground(engine::render::RenderState& state, const engine::texture::Texture& texture,
                                 const engine::render::GpuHandle& vertexBuffer,
                                 const engine::render::GpuHandle& indexBuffer, int32_t indexCount);

    // The background's mesh (one vertex per outline point, the triangles of
    // the gradient's fill) in the background layout appended to the arrays
    // from the given positions (their current lengths, in floats and
    // indices), indices shifted by the vertices already there (a range error
    // past 65536 vertices); x and y through the meshes' transformation in
    // the panel and then `matrix` (the panel's space into the owner's) when
    // one is given. The caller's matrix is not changed.
    void copyBackgroundBatched(size_t startVertexIndex, std::vector<float>& outputVertices, size_t startIndexIndex,
                               std::vector<uint16_t>& outputIndices,
                               const runtime::geom::Matrix* matrix = nullptr) const;
    // The border's quads appended to `outputBatch` at alpha 1, through the
    // border layer's transformation and then `matrix` when one is given.
    void copyFrameBatched(engine::displaylist::QuadBatch& outputBatch,
                          const runtime::geom::Matrix* matrix = nullptr) const;

    // Releases the buffers and the meshes, then the container's own.
    void dispose() override;

private:
    void createBackground(double gradientAlpha, double stripesAlpha);
    void createFrame();
    void createEdge(double startX, double startY, double endX, double endY);
    void updateCachedContents(engine::render::Renderer& renderer);

    EdgeTexture _frameTexture;
    double _anchorX;
    double _anchorY;
    engine::texture::TexturePtr _gradientTexture;
    engine::texture::TexturePtr _stripesTexture;
    orvik::geom::Polygon2DPtr _polygon;
    uint32_t _color;
    bool _flipBorder;
    bool _renderContents;
    double _declaredWidth;
    double _declaredHeight;
    std::shared_ptr<engine::displaylist::Sprite> _backgroundLayer;
    std::shared_ptr<BatchableFill> _gradientFill;
    std::shared_ptr<BatchableFill> _stripesFill;
    std::shared_ptr<engine::displaylist::Sprite> _frameLayer;
    std::vector<std::shared_ptr<engine::ui::ThreeSliceImage>> _edges;
    engine::render::GpuHandle _vertexBuffer;
    engine::render::GpuHandle _indexBuffer;
    int32_t _indexCount = 0;
};

using GlowPanelPtr = std::shared_ptr<GlowPanel>;

}  // namespace tavimore::display::components
