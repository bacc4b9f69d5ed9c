/*
 * Keeps two sets of texture coordinates for a textured quad: the per-corner ones a caller sets,
 * relative to its own texture, and the u, v of the inherited vertices, which address the root
 * texture. Whatever changes the texture or the caller's set ends by deriving the second set again,
 * because batches copy the vertices and never look at the first.
 */
#include "engine/displaylist/Image.h"

#include <string>

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

namespace engine::displaylist {

ORVIK_DEFINE_CLASS(Image, "engine.displaylist::Image", Quad)

namespace {

const texture::TexturePtr& checked(const texture::TexturePtr& t) {
    if (!t) {
        throw runtime::error::ArgumentError("texture must not be null");
    }
    return t;
}

void checkVertex(int32_t i) {
    if (i < 0 || i > 3) {
        throw runtime::error::RangeError("invalid vertex index: " + std::to_string(i));
    }
}

}  // namespace

// The base is built before _texture, so t is checked and measured first and moved from only
// afterwards.
Image::Image(texture::TexturePtr t) : Quad(checked(t)->width(), checked(t)->height()), _texture(std::move(t)) {
    _texCoords[0] = runtime::geom::Point(0, 0);
    _texCoords[1] = runtime::geom::Point(1, 0);
    _texCoords[2] = runtime::geom::Point(0, 1);
    _texCoords[3] = runtime::geom::Point(1, 1);
    updateRootTexCoords();
}

// The check comes before the move, so a null argument throws with the old texture still in place.
void Image::setTexture(texture::TexturePtr t) {
    checked(t);
    _texture = std::move(t);
    updateRootTexCoords();
}

void Image::readjustSize() {
    double w = _texture->width();
    double h = _texture->height();
    _vertices[0].x = 0;
    _vertices[0].y = 0;
    _vertices[1].x = w;
    _vertices[1].y = 0;
    _vertices[2].x = 0;
    _vertices[2].y = h;
    _vertices[3].x = w;
    _vertices[3].y = h;
}

runtime::geom::Point Image::texCoords(int32_t i) const {
    checkVertex(i);
    const auto& p = _texCoords[static_cast<size_t>(i)];
    return runtime::geom::Point(p.x, p.y);
}

void Image::setTexCoords(int32_t i, double u, double v) {
    checkVertex(i);
    _texCoords[static_cast<size_t>(i)].x = u;
    _texCoords[static_cast<size_t>(i)].y = v;
    updateRootTexCoords();
}

void Image::updateRootTexCoords() noexcept {
    for (size_t i = 0; i < 4; ++i) {
        _texture->rootTexCoords(_texCoords[i].x, _texCoords[i].y, _vertices[i].u, _vertices[i].v);
    }
}

}  // namespace engine::displaylist
