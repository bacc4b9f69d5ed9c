/*
 * Cuts a texture into a grid of images once, in the constructor, and from then on only moves,
 * scales and tints them. The static grid() functions check the arguments and describe the cuts;
 * every setter stores its value and calls layout(), which runs fit() on each axis and writes the
 * result into the slices. The slices are not children of the object, so render() and compileInto()
 * walk them and pass on alpha and matrices themselves, and getBounds() answers from the laid-out
 * size.
 */
#include "engine/ui/SliceImage.h"

#include <algorithm>
#include <limits>

#include "engine/render/RenderState.h"
#include "engine/texture/SubTexture.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace engine::ui {

ORVIK_DEFINE_CLASS(SliceImage, "engine.ui::SliceImage", displaylist::DisplayObject)
ORVIK_DEFINE_CLASS(ThreeSliceImage, "engine.ui::ThreeSliceImage", SliceImage)
ORVIK_DEFINE_CLASS(NineSliceImage, "engine.ui::NineSliceImage", SliceImage)

namespace {

const texture::TexturePtr& checked(const texture::TexturePtr& t) {
    if (!t) {
        throw runtime::error::ArgumentError("texture must not be null");
    }
    return t;
}

// Sizes along one axis for a length: stretching parts share what the fixed
// ones leave; when nothing is left the fixed ones shrink.
std::vector<double> fit(const std::vector<double>& sizes, const std::vector<bool>& stretch, double length) {
    double fixed = 0, stretchable = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        (stretch[i] ? stretchable : fixed) += sizes[i];
    }
    std::vector<double> out(sizes.size());
    // Sizes 10, 20, 10 with a stretching middle give 10, 80, 10 for length 100. For length 10 the
    // room is -10, and the fixed ones scale by 10 / 20, giving 5, 0, 5.
    double room = length - fixed;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (room >= 0) {
            out[i] = stretch[i] ? (stretchable > 0 ? sizes[i] / stretchable * room : 0) : sizes[i];
        } else {
            out[i] = stretch[i] ? 0 : (fixed > 0 ? sizes[i] * length / fixed : 0);
        }
    }
    return out;
}

}  // namespace

// The size is read from _texture, since grid.texture is already moved from; _texture must
// therefore stay declared before _width and _height.
SliceImage::SliceImage(Grid grid)
    : _texture(std::move(grid.texture)),
      _columns(std::move(grid.columns)),
      _rows(std::move(grid.rows)),
      _stretchColumns(std::move(grid.stretchColumns)),
      _stretchRows(std::move(grid.stretchRows)),
      _width(_texture->width()),
      _height(_texture->height()) {
    double y = 0;
    for (double h : _rows) {
        double x = 0;
        for (double w : _columns) {
            // A slice of size 0 still gets an image with a tiny region, so that layout() can count
            // through _slices row by row without gaps.
            auto region = std::make_shared<texture::SubTexture>(
                _texture, runtime::geom::Rectangle(x, y, std::max(w, 1e-6), std::max(h, 1e-6)));
            auto image = std::make_shared<displaylist::Image>(region);
            image->setVisible(w > 0 && h > 0);
            _slices.push_back(image);
            x += w;
        }
        y += h;
    }
    layout();
}

void SliceImage::layout() {
    std::vector<double> widths = fit(_columns, _stretchColumns, _width);
    std::vector<double> heights = fit(_rows, _stretchRows, _height);
    double y = 0;
    size_t k = 0;
    for (size_t r = 0; r < _rows.size(); ++r) {
        double x = 0;
        for (size_t c = 0; c < _columns.size(); ++c, ++k) {
            auto& image = _slices[k];
            image->setPosition(x, y);
            // A column of 20 laid out 80 wide gets scale 4; one of size 0 gets 0 instead of a
            // division by zero.
            image->setScaleX(_columns[c] > 0 ? widths[c] / _columns[c] : 0);
            image->setScaleY(_rows[r] > 0 ? heights[r] / _rows[r] : 0);
            image->setColor(_color);
            image->setSmoothing(_smoothing);
            // Hides a middle squeezed to nothing as well as slices that were empty from the start.
            image->setVisible(widths[c] > 0 && heights[r] > 0);
            x += widths[c];
        }
        y += heights[r];
    }
}

void SliceImage::setColor(uint32_t color) {
    _color = color & 0xFFFFFF;
    layout();
}

void SliceImage::setSmoothing(render::TextureSmoothing smoothing) {
    _smoothing = smoothing;
    layout();
}

void SliceImage::setWidth(double width) {
    // Negative values and NaN both fail the comparison and become 0.
    _width = width > 0 ? width : 0;
    layout();
}

void SliceImage::setHeight(double height) {
    _height = height > 0 ? height : 0;
    layout();
}

void SliceImage::setSize(double width, double height) {
    _width = width > 0 ? width : 0;
    _height = height > 0 ? height : 0;
    layout();
}

runtime::geom::Rectangle SliceImage::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    const double xs[4] = {0, _width, 0, _width};
    const double ys[4] = {0, 0, _height, _height};
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (int i = 0; i < 4; ++i) {
        double x = m.transformX(xs[i], ys[i]);
        double y = m.transformY(xs[i], ys[i]);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return runtime::geom::Rectangle(minX, minY, maxX - minX, maxY - minY);
}

void SliceImage::render(render::RenderState& state, double parentAlpha) {
    double a = parentAlpha * alpha();
    for (const auto& image : _slices) {
        if (!image->hasVisibleArea()) {
            continue;
        }
        // Each slice's matrix is undone before the next one, or their offsets would add up.
        state.pushMatrix();
        state.prependMatrix(image->transformationMatrix());
        state.batchQuad(*image, a, image->quadTexture(), _smoothing);
        state.popMatrix();
    }
}

void SliceImage::compileInto(std::vector<std::shared_ptr<displaylist::QuadBatch>>& batches,
                             const runtime::geom::Matrix& matrix, double parentAlpha,
                             render::BlendMode blendMode) const {
    double a = parentAlpha * alpha();
    for (const auto& image : _slices) {
        if (image->hasVisibleArea()) {
            // The slice's own matrix applies first, then the one handed in, so the slice keeps its
            // place within the laid-out size.
            image->compileInto(batches, image->transformationMatrix().then(matrix), a, blendMode);
        }
    }
}

SliceImage::Grid ThreeSliceImage::grid(texture::TexturePtr t, double first, double second, Direction direction) {
    checked(t);
    const bool horizontal = direction == Direction::Horizontal;
    double length = horizontal ? t->width() : t->height();
    // Written as negations so that NaN is refused too. The middle must be above 0 to have
    // something to stretch, while either end may be 0.
    if (!(first >= 0) || !(second > 0) || first + second > length) {
        throw runtime::error::ArgumentError("the slices do not fit the texture");
    }
    // All sizes are read before the texture is moved into the grid. A length of 40 with regions 10
    // and 20 gives 10, 20, 10.
    std::vector<double> along{first, second, length - first - second};
    std::vector<double> across{horizontal ? t->height() : t->width()};
    if (horizontal) {
        return Grid{std::move(t), along, across, {false, true, false}, {true}};
    }
    return Grid{std::move(t), across, along, {true}, {false, true, false}};
}

// grid() runs before the base constructor, so bad arguments throw before any slice is made.
ThreeSliceImage::ThreeSliceImage(texture::TexturePtr texture, double first, double second, Direction direction)
    : SliceImage(grid(std::move(texture), first, second, direction)) {}

SliceImage::Grid NineSliceImage::grid(texture::TexturePtr t, const runtime::geom::Rectangle& c) {
    checked(t);
    if (!(c.x >= 0) || !(c.y >= 0) || !(c.width > 0) || !(c.height > 0) || c.x + c.width > t->width() ||
        c.y + c.height > t->height()) {
        throw runtime::error::ArgumentError("the slices do not fit the texture");
    }
    // A centre at x 10 and 20 wide in a texture 50 wide gives columns 10, 20 and 20.
    std::vector<double> columns{c.x, c.width, t->width() - c.x - c.width};
    std::vector<double> rows{c.y, c.height, t->height() - c.y - c.height};
    return Grid{std::move(t), columns, rows, {false, true, false}, {false, true, false}};
}

NineSliceImage::NineSliceImage(texture::TexturePtr texture, const runtime::geom::Rectangle& centre)
    : SliceImage(grid(std::move(texture), centre)) {}

}  // namespace engine::ui
