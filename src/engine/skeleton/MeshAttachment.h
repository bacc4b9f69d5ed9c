#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Rgba.h"
#include "engine/texture/Texture.h"
#include "runtime/geom/Matrix.h"

namespace engine::skeleton {

// A texture drawn as triangles: vertices in the bone's space, each with
// texture coordinates (0 … 1 across the texture), and triangles as indices
// into them. Without an atlas the texture is null and nothing is drawn.
class MeshAttachment : public Attachment {
public:
    struct Setup {
        std::string path;
        // x0, y0, x1, y1, …
        std::vector<double> vertices;
        // u0, v0, u1, v1, … (as many as the vertices)
        std::vector<double> uvs;
        std::vector<uint16_t> triangles;
        Rgba color;
    };

    MeshAttachment(std::string name, Setup setup, texture::TexturePtr texture);

    const Setup& setup() const noexcept { return _setup; }
    const std::string& path() const noexcept { return _setup.path; }
    int32_t numVertices() const noexcept { return static_cast<int32_t>(_setup.vertices.size() / 2); }
    const std::vector<double>& vertices() const noexcept { return _setup.vertices; }
    const std::vector<uint16_t>& triangles() const noexcept { return _setup.triangles; }
    const Rgba& color() const noexcept { return _setup.color; }
    const texture::TexturePtr& texture() const noexcept { return _texture; }

    // Appends the vertices through a bone's world transformation: x0, y0, …
    void computeWorldVertices(const runtime::geom::Matrix& boneWorld, std::vector<double>& out) const;

private:
    Setup _setup;
    texture::TexturePtr _texture;
};

}  // namespace engine::skeleton
