/*
 * Holds a mesh's setup and texture and turns its bone-space vertices into world positions with the
 * matrix the caller passes.
 */
#include "engine/skeleton/MeshAttachment.h"

namespace engine::skeleton {

MeshAttachment::MeshAttachment(std::string name, Setup setup, texture::TexturePtr texture)
    : Attachment(std::move(name), Kind::Mesh), _setup(std::move(setup)), _texture(std::move(texture)) {}

// Appends without clearing, so a caller that reuses a vector must empty it first.
void MeshAttachment::computeWorldVertices(const runtime::geom::Matrix& w, std::vector<double>& out) const {
    const std::vector<double>& v = _setup.vertices;
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        out.push_back(w.transformX(v[i], v[i + 1]));
        out.push_back(w.transformY(v[i], v[i + 1]));
    }
}

}  // namespace engine::skeleton
