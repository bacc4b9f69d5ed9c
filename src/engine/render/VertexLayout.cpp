#include "engine/render/VertexLayout.h"

namespace engine::render {

const VertexLayout& VertexLayout::quad() noexcept {
    static const VertexLayout layout = [] {
        VertexLayout l;
        l.attributes[0] = {"aPosition", 2, VertexAttribute::Kind::Float, 0};
        l.attributes[1] = {"aColor", 4, VertexAttribute::Kind::UnsignedByteNormalized, 8};
        l.attributes[2] = {"aTexCoords", 2, VertexAttribute::Kind::Float, 12};
        l.count = 3;
        l.stride = 20;
        return l;
    }();
    return layout;
}

const VertexLayout& VertexLayout::mesh() noexcept {
    static const VertexLayout layout = [] {
        VertexLayout l;
        l.attributes[0] = {"aPosition", 3, VertexAttribute::Kind::Float, 0};
        l.attributes[1] = {"aColor", 4, VertexAttribute::Kind::Float, 12};
        l.attributes[2] = {"aTexCoords", 2, VertexAttribute::Kind::Float, 28};
        l.count = 3;
        l.stride = 36;
        return l;
    }();
    return layout;
}

}  // namespace engine::render
