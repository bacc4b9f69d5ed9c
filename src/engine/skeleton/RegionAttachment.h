#pragma once

#include <array>
#include <string>

#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Rgba.h"
#include "engine/texture/Texture.h"
#include "runtime/geom/Matrix.h"

namespace engine::skeleton {

// A texture drawn as a rectangle of `width` × `height` centred at (x, y) of
// its bone's space, turned by `rotation` degrees and scaled. Without an atlas
// (data read for its bones only) the texture is null and nothing is drawn.
class RegionAttachment : public Attachment {
public:
    struct Setup {
        std::string path;
        double x = 0;
        double y = 0;
        double rotation = 0;
        double scaleX = 1;
        double scaleY = 1;
        double width = 0;
        double height = 0;
        Rgba color;
    };

    RegionAttachment(std::string name, Setup setup, texture::TexturePtr texture);

    const Setup& setup() const noexcept { return _setup; }
    const std::string& path() const noexcept { return _setup.path; }
    double x() const noexcept { return _setup.x; }
    double y() const noexcept { return _setup.y; }
    const Rgba& color() const noexcept { return _setup.color; }
    const texture::TexturePtr& texture() const noexcept { return _texture; }

    // The four corners (top left, top right, bottom left, bottom right of the
    // texture) through a bone's world transformation: x0, y0, … x3, y3.
    void computeWorldVertices(const runtime::geom::Matrix& boneWorld, std::array<double, 8>& out) const noexcept;

private:
    Setup _setup;
    texture::TexturePtr _texture;
    // The corners in the bone's space.
    std::array<double, 8> _offsets{};
};

}  // namespace engine::skeleton
