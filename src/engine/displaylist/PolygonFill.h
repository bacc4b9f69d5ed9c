#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/displaylist/DisplayObject.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/TextureSmoothing.h"
#include "engine/texture/Texture.h"

namespace engine::displaylist {

// A filled outline: the points given, in order, make a closed polygon
// (simple, convex or not; repeated and collinear points are fine), which is
// triangulated into a mesh of nine floats per vertex — x, y, z (0), r, g, b,
// a (straight alpha), u, v — and a list of triangles. Each point has a
// colour and an alpha; a texture, when set, is sampled at u, v = the
// texture-coordinate matrix applied to the point, in the coordinates of the
// texture's root (the atlas page): build the matrix up to the page with
// Texture::transformationMatrixToRoot. Drawn in one call from buffers of its
// own that are made again when the mesh changed or the context is new.
class PolygonFill : public DisplayObject {
    ORVIK_CLASS(PolygonFill)
public:
    static constexpr int32_t kFloatsPerVertex = 9;

    PolygonFill();
    ~PolygonFill() override;

    // A range error beyond 65535 points.
    void addVertex(double x, double y, uint32_t color = 0xFFFFFF, double alpha = 1);
    void clear();
    int32_t numVertices() const noexcept { return static_cast<int32_t>(_points.size()); }
    // A range error for an index outside the points.
    runtime::geom::Point vertexPosition(int32_t index) const;

    const texture::TexturePtr& texture() const noexcept { return _texture; }
    void setTexture(texture::TexturePtr texture);
    render::TextureSmoothing smoothing() const noexcept { return _smoothing; }
    void setSmoothing(render::TextureSmoothing smoothing) noexcept { _smoothing = smoothing; }
    const runtime::geom::Matrix& uvMatrix() const noexcept { return _uvMatrix; }
    void setUvMatrix(const runtime::geom::Matrix& m);

    // The mesh, brought up to date: nine floats per point, and the
    // triangles as indices into the points.
    const std::vector<float>& vertexData() const;
    const std::vector<uint16_t>& indexData() const;

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // Hit inside the outline (even-odd rule).
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(render::RenderState& state, double parentAlpha) override;
    // A fill is no quads: an argument error ("a polygon fill cannot be flattened").
    void compileInto(std::vector<std::shared_ptr<QuadBatch>>& batches, const runtime::geom::Matrix& matrix,
                     double parentAlpha, render::BlendMode blendMode) const override;
    void dispose() override;

private:
    struct Point {
        double x;
        double y;
        uint32_t color;
        double alpha;
    };
    void validate() const;

    std::vector<Point> _points;
    texture::TexturePtr _texture;
    render::TextureSmoothing _smoothing = render::TextureSmoothing::Bilinear;
    runtime::geom::Matrix _uvMatrix;
    mutable std::vector<float> _vertexData;
    mutable std::vector<uint16_t> _indexData;
    mutable bool _meshValid = true;
    bool _uploaded = false;
    render::GpuHandle _vertexBuffer;
    render::GpuHandle _indexBuffer;
};

using PolygonFillPtr = std::shared_ptr<PolygonFill>;

}  // namespace engine::displaylist
