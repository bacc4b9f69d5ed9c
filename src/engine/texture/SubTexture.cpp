/*
 * Turns a rectangle within a parent texture into a mapping of unit coordinates, joined with the
 * parent's own mapping at construction, so that a region of a region reaches the root in one step.
 */
#include "engine/texture/SubTexture.h"

#include <cmath>

#include "engine/texture/ConcreteTexture.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace engine::texture {

ORVIK_DEFINE_CLASS(SubTexture, "engine.texture::SubTexture", Texture)

namespace {

const TexturePtr& checkedParent(const TexturePtr& parent, const runtime::geom::Rectangle& r) {
    if (!parent) {
        throw runtime::error::ArgumentError("parent texture must not be null");
    }
    // The form !(width > 0) turns away NaN as well.
    if (!(r.width > 0) || !(r.height > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height)) {
        throw runtime::error::ArgumentError("invalid region");
    }
    return parent;
}

runtime::geom::Matrix toParent(const Texture& parent, const runtime::geom::Rectangle& r) {
    // A parent 256 points wide with x 64 and width 32 gives factor 0.125 and offset 0.25: u = 1
    // lands at 0.375.
    return runtime::geom::Matrix(r.width / parent.width(), 0, 0, r.height / parent.height(), r.x / parent.width(),
                                 r.y / parent.height());
}

}  // namespace

// The check runs before the parent is first read. _root asks _parent because the argument has been
// moved from by then.
SubTexture::SubTexture(TexturePtr parent, const runtime::geom::Rectangle& region)
    : Texture(region.width, region.height,
              toParent(*checkedParent(parent, region), region).then(parent->transformationMatrixToRoot())),
      _parent(std::move(parent)),
      _region(region.x, region.y, region.width, region.height),
      _root(_parent->root()) {}

runtime::geom::Matrix SubTexture::transformationMatrix() const noexcept {
    return toParent(*_parent, _region);
}

}  // namespace engine::texture
