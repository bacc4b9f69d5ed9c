#pragma once

#include <memory>

#include "engine/displaylist/Quad.h"
#include "engine/texture/Texture.h"

namespace engine::displaylist {

// A quad that shows a texture, as large as the texture (in points) unless
// resized. Its colour tints the texture (white: as it is). Texture
// coordinates are per corner, in the texture's own space (0 … 1 across it).
class Image : public Quad {
    ORVIK_CLASS(Image)
public:
    // An argument error for a null texture ("texture must not be null").
    explicit Image(texture::TexturePtr texture);

    const texture::TexturePtr& texture() const noexcept { return _texture; }
    // Keeps the size and the texture coordinates; an argument error for null.
    void setTexture(texture::TexturePtr texture);
    // Back to the texture's size: corners at (0, 0) … (width, height).
    void readjustSize();
    render::TextureSmoothing smoothing() const noexcept { return _smoothing; }
    void setSmoothing(render::TextureSmoothing smoothing) noexcept { _smoothing = smoothing; }

    // Range errors for a corner outside 0 … 3.
    runtime::geom::Point texCoords(int32_t vertex) const;
    void setTexCoords(int32_t vertex, double u, double v);

    const texture::Texture* quadTexture() const noexcept override { return _texture.get(); }
    render::TextureSmoothing quadSmoothing() const noexcept override { return _smoothing; }

private:
    void updateRootTexCoords() noexcept;
    texture::TexturePtr _texture;
    std::array<runtime::geom::Point, 4> _texCoords;
    render::TextureSmoothing _smoothing = render::TextureSmoothing::Bilinear;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace engine::displaylist
