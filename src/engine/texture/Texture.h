#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/geom/Matrix.h"

namespace engine::texture {

class ConcreteTexture;

// An image that display objects draw: a whole GPU texture (ConcreteTexture,
// an atlas page) or a region of another texture (SubTexture), down to any
// depth. Sizes are in points: pixels ÷ the root's scale. Textures are
// immutable once made and shared (std::shared_ptr); their pixels have
// premultiplied alpha, like everything the engine draws.
class Texture : public runtime::Object {
    ORVIK_CLASS(Texture)
public:
    ~Texture() override;

    double width() const noexcept { return _width; }
    double height() const noexcept { return _height; }
    // The root's pixels per point.
    double scale() const noexcept;
    double nativeWidth() const noexcept { return _width * scale(); }
    double nativeHeight() const noexcept { return _height * scale(); }

    // The GPU texture that holds the pixels (this texture itself for a concrete one).
    virtual const ConcreteTexture& root() const noexcept = 0;
    // Maps this texture's own coordinates (0 … 1 across it) into its root's.
    const runtime::geom::Matrix& transformationMatrixToRoot() const noexcept { return _toRoot; }
    // The root coordinates of a point in this texture's own coordinates.
    void rootTexCoords(double u, double v, float& rootU, float& rootV) const noexcept;

protected:
    Texture(double width, double height, const runtime::geom::Matrix& toRoot);

private:
    double _width;
    double _height;
    runtime::geom::Matrix _toRoot;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine::texture
