#include "engine/skeleton/MeshAttachment.h"

namespace engine::skeleton {

MeshAttachment::MeshAttachment(std::string name, Setup setup, texture::TexturePtr texture)
    : Attachment(std::move(name), Kind::Mesh), _setup(std::move(setup)), _texture(std::move(texture)) {
    _rootUvs.resize(_setup.uvs.size());
    for (size_t i = 0; i + 1 < _setup.uvs.size(); i += 2) {
        if (_texture) {
            _texture->rootTexCoords(_setup.uvs[i], _setup.uvs[i + 1], _rootUvs[i], _rootUvs[i + 1]);
        } else {
            _rootUvs[i] = static_cast<float>(_setup.uvs[i]);
            _rootUvs[i + 1] = static_cast<float>(_setup.uvs[i + 1]);
        }
    }
}

void MeshAttachment::computeWorldVertices(const runtime::geom::Matrix& w, std::vector<double>& out) const {
    const std::vector<double>& v = _setup.vertices;
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        out.push_back(w.transformX(v[i], v[i + 1]));
        out.push_back(w.transformY(v[i], v[i + 1]));
    }
}

}  // namespace engine::skeleton
