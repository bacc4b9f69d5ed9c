#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/Image.h"
#include "engine/texture/Texture.h"

namespace engine::ui {

// A texture cut into slices so that it stretches without distorting its
// edges: its size (width and height set the size, not the scale) is met by
// stretching only the middle slices. When the size is below the fixed
// slices' own, they shrink and the middle vanishes. Slice sizes are texture
// points (texels ÷ the texture's scale). Drawn as quads of the texture's
// page, so it joins its parent's batch (and can be flattened); its pivot,
// rotation and scale apply to the laid-out size as to any object.
class SliceImage : public displaylist::DisplayObject {
    ORVIK_CLASS(SliceImage)
public:
    uint32_t color() const noexcept { return _color; }
    void setColor(uint32_t color);
    render::TextureSmoothing smoothing() const noexcept { return _smoothing; }
    void setSmoothing(render::TextureSmoothing smoothing);
    const texture::TexturePtr& texture() const noexcept { return _texture; }

    double layoutWidth() const noexcept { return _width; }
    double layoutHeight() const noexcept { return _height; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);

    // The slices' images, in their layout.
    const std::vector<std::shared_ptr<displaylist::Image>>& slices() const noexcept { return _slices; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(render::RenderState& state, double parentAlpha) override;
    void compileInto(std::vector<std::shared_ptr<displaylist::QuadBatch>>& batches,
                     const runtime::geom::Matrix& matrix, double parentAlpha,
                     render::BlendMode blendMode) const override;

protected:
    // Slices of the texture by columns and rows (sizes in texture points),
    // the stretching ones marked.
    struct Grid {
        texture::TexturePtr texture;
        std::vector<double> columns;
        std::vector<double> rows;
        std::vector<bool> stretchColumns;
        std::vector<bool> stretchRows;
    };
    explicit SliceImage(Grid grid);

private:
    void layout();

    texture::TexturePtr _texture;
    std::vector<double> _columns;
    std::vector<double> _rows;
    std::vector<bool> _stretchColumns;
    std::vector<bool> _stretchRows;
    std::vector<std::shared_ptr<displaylist::Image>> _slices;
    double _width;
    double _height;
    uint32_t _color = 0xFFFFFF;
    render::TextureSmoothing _smoothing = render::TextureSmoothing::Bilinear;
};

// Three slices along one axis: the first `firstRegion` points stay, the next
// `secondRegion` stretch, the rest stays (across the axis the texture is
// stretched whole).
class ThreeSliceImage : public SliceImage {
    ORVIK_CLASS(ThreeSliceImage)
public:
    enum class Direction : uint8_t { Horizontal, Vertical };
    // Argument errors for a null texture or regions that do not fit the texture.
    ThreeSliceImage(texture::TexturePtr texture, double firstRegion, double secondRegion,
                    Direction direction = Direction::Horizontal);

private:
    static Grid grid(texture::TexturePtr texture, double first, double second, Direction direction);
};

// Nine slices: the centre rectangle (texture points) stretches both ways,
// the edges each one way, the corners stay.
class NineSliceImage : public SliceImage {
    ORVIK_CLASS(NineSliceImage)
public:
    // Argument errors for a null texture or a centre outside the texture.
    NineSliceImage(texture::TexturePtr texture, const runtime::geom::Rectangle& centre);

private:
    static Grid grid(texture::TexturePtr texture, const runtime::geom::Rectangle& centre);
};

}  // namespace engine::ui
