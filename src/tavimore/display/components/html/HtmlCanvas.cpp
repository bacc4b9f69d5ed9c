/*
 * Collects glyphs, boxes and pictures as quads, files them by height into bands, and later draws
 * the bands a view touches. The add methods shape a quad, mostly a shared scratch one, and pass it
 * to append(), which picks the band through bandAt() and copies the quad into that band's batches.
 * render() and numBatches() then read the bands without changing them. clear() must come before a
 * page is laid down anew, or the new quads join the old.
 */
#include "tavimore/display/components/html/HtmlCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderState.h"

namespace tavimore::display::components::html {

using runtime::geom::Rectangle;

// snapped() divides by the pixel scale, so zero, negative, infinite and NaN scales become 1.
HtmlCanvas::HtmlCanvas(engine::texture::TexturePtr fill, double pixelScale)
    : _fill(std::move(fill)), _pixelScale(pixelScale > 0 && std::isfinite(pixelScale) ? pixelScale : 1) {
    if (_fill) {
        _image.emplace(_fill);
    }
}

// Buffers are released before the bands that hold the batches go. The scratch image and
// _fillCoords stay, since they describe each other and not the page.
void HtmlCanvas::clear() {
    dispose();
    _bands.clear();
    _numQuads = 0;
    _bottom = 0;
}

// At pixel scale 2, 10.3 becomes round(20.6) / 2 = 10.5, a whole pixel on screen.
double HtmlCanvas::snapped(double v) const noexcept {
    return std::round(v * _pixelScale) / _pixelScale;
}

// With bands of 256, y = 600 falls in band 2; a negative y goes to band 0. The reference holds
// until the next call, which may resize the vector.
HtmlCanvas::Band& HtmlCanvas::bandAt(double y, double bottom) {
    double index = std::floor(std::max(0.0, y) / kBandHeight);
    // A page of millions of points is cut off rather than making millions of bands.
    size_t i = static_cast<size_t>(std::min(index, 100000.0));
    if (i >= _bands.size()) {
        _bands.resize(i + 1);
    }
    Band& band = _bands[i];
    if (!band.used) {
        band.used = true;
        // The first quad sets the extent outright; merging with the default zeros would stretch
        // the band up to the page's top.
        band.top = y;
        band.bottom = bottom;
    } else {
        band.top = std::min(band.top, y);
        band.bottom = std::max(band.bottom, bottom);
    }
    return band;
}

// The quad is filed by its top alone, however tall it is. The band's bottom grows to cover it, so
// render() still finds it from further down.
void HtmlCanvas::append(const engine::displaylist::Quad& quad, const engine::texture::Texture* texture, double y,
                        double bottom) {
    Band& band = bandAt(y, bottom);
    _bottom = std::max(_bottom, bottom);
    engine::displaylist::QuadBatch::appendQuad(band.batches, quad, 1, texture,
                                               engine::render::TextureSmoothing::Bilinear,
                                               quad.transformationMatrix(), engine::render::BlendMode::Normal);
    ++_numQuads;
}

void HtmlCanvas::addGlyph(const engine::text::BitmapFont::Glyph& glyph, double x, double y, double scale,
                          uint32_t color, double alpha) {
    if (!glyph.texture || alpha <= 0) {
        return;
    }
    if (!_image) {
        _image.emplace(glyph.texture);
    } else {
        // Glyph sizes differ, so the quad must take the new texture's size before the scale is
        // applied.
        _image->setTexture(glyph.texture);
        _image->readjustSize();
    }
    // A fill leaves all four corners at the texture's middle. They go back to the full range,
    // corner 2 for example to (0, 1), or the glyph would show as a flat box.
    if (_fillCoords) {
        for (int32_t corner = 0; corner < 4; ++corner) {
            _image->setTexCoords(corner, corner & 1, corner >> 1);
        }
        _fillCoords = false;
    }
    const double left = snapped(x);
    const double top = snapped(y);
    _image->setPosition(left, top);
    _image->setScale(scale);
    _image->setColor(color & 0xFFFFFF);
    _image->setAlpha(alpha);
    append(*_image, glyph.texture.get(), top, top + glyph.texture->height() * scale);
}

void HtmlCanvas::addFill(const Rectangle& box, uint32_t color, double alpha) {
    if (box.isEmpty() || alpha <= 0) {
        return;
    }
    if (_fill) {
        _image->setTexture(_fill);
        _image->readjustSize();
        if (!_fillCoords) {
            for (int32_t corner = 0; corner < 4; ++corner) {
                _image->setTexCoords(corner, 0.5, 0.5);
            }
            _fillCoords = true;
        }
        _image->setPosition(box.x, box.y);
        // The scale is relative to the fill's own size: a box 100 wide over a fill 4 wide gives
        // 25.
        _image->setScaleX(box.width / _fill->width());
        _image->setScaleY(box.height / _fill->height());
        _image->setColor(color & 0xFFFFFF);
        _image->setAlpha(alpha);
        append(*_image, _fill.get(), box.y, box.y + box.height);
        return;
    }
    for (int32_t corner = 0; corner < 4; ++corner) {
        _quad.setVertexPosition(corner, (corner & 1) ? box.width : 0, (corner >> 1) ? box.height : 0);
    }
    _quad.setPosition(box.x, box.y);
    _quad.setColor(color & 0xFFFFFF);
    _quad.setAlpha(alpha);
    append(_quad, nullptr, box.y, box.y + box.height);
}

void HtmlCanvas::addTexture(const engine::texture::TexturePtr& texture, const Rectangle& box, const Rectangle& clip,
                            double alpha) {
    if (!texture || box.isEmpty() || alpha <= 0) {
        return;
    }
    const double left = std::max(box.x, clip.x);
    const double top = std::max(box.y, clip.y);
    const double right = std::min(box.x + box.width, clip.x + clip.width);
    const double bottom = std::min(box.y + box.height, clip.y + clip.height);
    // Written as negations so that a NaN edge returns as well as an empty overlap.
    if (!(right > left) || !(bottom > top)) {
        return;
    }
    engine::displaylist::Image image(texture);
    // The visible part as fractions of the box: for a box from 10 to 110 and a clip from 35 to 85,
    // u runs from 0.25 to 0.75.
    const double u0 = (left - box.x) / box.width;
    const double u1 = (right - box.x) / box.width;
    const double v0 = (top - box.y) / box.height;
    const double v1 = (bottom - box.y) / box.height;
    image.setTexCoords(0, u0, v0);
    image.setTexCoords(1, u1, v0);
    image.setTexCoords(2, u0, v1);
    image.setTexCoords(3, u1, v1);
    image.setPosition(snapped(left), snapped(top));
    image.setScaleX((right - left) / texture->width());
    image.setScaleY((bottom - top) / texture->height());
    image.setAlpha(alpha);
    append(image, texture.get(), top, bottom);
}

void HtmlCanvas::render(engine::render::RenderState& state, const runtime::geom::Matrix& modelview, double top,
                        double bottom, double alpha) const {
    // Quads already waiting in the render state are flushed first, so that the page lies over
    // them.
    state.finishQuadBatch();
    for (const Band& band : _bands) {
        // A band that merely touches the view's edge is skipped. numBatches() repeats this test
        // and must change with it.
        if (!band.used || band.bottom <= top || band.top >= bottom) {
            continue;
        }
        for (const auto& batch : band.batches) {
            batch->renderCustom(state, modelview, alpha, engine::render::BlendMode::Normal);
        }
    }
}

int32_t HtmlCanvas::numBatches(double top, double bottom) const {
    int32_t count = 0;
    for (const Band& band : _bands) {
        if (band.used && band.bottom > top && band.top < bottom) {
            count += static_cast<int32_t>(band.batches.size());
        }
    }
    return count;
}

void HtmlCanvas::dispose() {
    for (Band& band : _bands) {
        for (const auto& batch : band.batches) {
            batch->dispose();
        }
    }
}

}  // namespace tavimore::display::components::html
