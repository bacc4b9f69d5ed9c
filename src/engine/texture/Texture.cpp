/*
 * Answers for a texture at any depth through its root and the matrix stored at construction, so no
 * chain of parents is walked here.
 */
#include "engine/texture/Texture.h"

#include "engine/texture/ConcreteTexture.h"
#include "runtime/ClassBuilder.h"

namespace engine::texture {

ORVIK_DEFINE_CLASS(Texture, "engine.texture::Texture", runtime::Object)

Texture::Texture(double width, double height, const runtime::geom::Matrix& toRoot)
    : _width(width), _height(height), _toRoot(toRoot) {}

Texture::~Texture() = default;

double Texture::scale() const noexcept {
    return root().textureScale();
}

void Texture::rootTexCoords(double u, double v, float& rootU, float& rootV) const noexcept {
    // Worked out in double and narrowed to float only at the end.
    rootU = static_cast<float>(_toRoot.transformX(u, v));
    rootV = static_cast<float>(_toRoot.transformY(u, v));
}

}  // namespace engine::texture
