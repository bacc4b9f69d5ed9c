#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/displaylist/DisplayObject.h"
#include "engine/render/TextureSmoothing.h"

namespace engine::texture {
class Texture;
}

namespace engine::displaylist {

// A four-cornered shape with a colour and an alpha per corner. Corners:
// 0 top left, 1 top right, 2 bottom left, 3 bottom right; drawn as the
// triangles 0-1-2 and 1-3-2. A new quad is the rectangle (0, 0, width,
// height); the corners can be moved one by one (the shape stays whatever
// they make). Colours are 0xRRGGBB; the object's own alpha multiplies the
// corners' alphas.
class Quad : public DisplayObject {
    ORVIK_CLASS(Quad)
public:
    struct Vertex {
        double x = 0;
        double y = 0;
        uint32_t color = 0xFFFFFF;
        double alpha = 1;
        // Coordinates in the root texture (images only).
        float u = 0;
        float v = 0;
    };

    explicit Quad(double width = 32, double height = 32, uint32_t color = 0xFFFFFF);

    // The colour of corner 0; setting it colours every corner.
    uint32_t color() const noexcept { return _vertices[0].color; }
    void setColor(uint32_t color) noexcept;
    // Range errors for a corner outside 0 … 3.
    uint32_t vertexColor(int32_t vertex) const;
    void setVertexColor(int32_t vertex, uint32_t color);
    double vertexAlpha(int32_t vertex) const;
    void setVertexAlpha(int32_t vertex, double alpha);
    runtime::geom::Point vertexPosition(int32_t vertex) const;
    void setVertexPosition(int32_t vertex, double x, double y);

    // Whether any corner is coloured or translucent (white and opaque is untinted).
    bool tinted() const noexcept;
    const std::array<Vertex, 4>& vertices() const noexcept { return _vertices; }
    // The texture the quad is drawn with (none for a plain quad) and how it is sampled.
    virtual const texture::Texture* quadTexture() const noexcept { return nullptr; }
    virtual render::TextureSmoothing quadSmoothing() const noexcept { return render::TextureSmoothing::Bilinear; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // Hit inside the two triangles.
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(render::RenderState& state, double parentAlpha) override;
    void compileInto(std::vector<std::shared_ptr<QuadBatch>>& batches, const runtime::geom::Matrix& matrix,
                     double parentAlpha, render::BlendMode blendMode) const override;

protected:
    Vertex& vertex(int32_t index);
    std::array<Vertex, 4> _vertices;
};

using QuadPtr = std::shared_ptr<Quad>;

}  // namespace engine::displaylist
