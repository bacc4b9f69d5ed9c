/*
 * Describes three interleaved vertex formats as tables of attributes with byte offsets. The two
 * fixed formats are built once and shared by reference, while the two-layer one is built per call
 * because its attribute names vary.
 */
#include "engine/render/VertexLayout.h"

namespace engine::render {

const VertexLayout& VertexLayout::quad() noexcept {
    // Initialised on the first call, once even if threads race for it.
    static const VertexLayout layout = [] {
        VertexLayout l;
        l.attributes[0] = {"aPosition", 2, VertexAttribute::Kind::Float, 0};
        // Four one-byte components fill bytes 8 to 11, so the coordinates start at 12 and end at
        // the stride, 12 + 8 = 20.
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
        // Colours are floats here, 16 bytes from offset 12, which puts the coordinates at 28.
        l.attributes[1] = {"aColor", 4, VertexAttribute::Kind::Float, 12};
        l.attributes[2] = {"aTexCoords", 2, VertexAttribute::Kind::Float, 28};
        l.count = 3;
        l.stride = 36;
        return l;
    }();
    return layout;
}

VertexLayout VertexLayout::twoLayers(const char* lowerCoords, const char* upperCoords) noexcept {
    VertexLayout l;
    l.attributes[0] = {"aPosition", 2, VertexAttribute::Kind::Float, 0};
    l.attributes[1] = {"aAlphas", 2, VertexAttribute::Kind::Float, 8};
    l.attributes[2] = {lowerCoords, 2, VertexAttribute::Kind::Float, 16};
    l.attributes[3] = {upperCoords, 2, VertexAttribute::Kind::Float, 24};
    l.count = 4;
    l.stride = 32;
    return l;
}

}  // namespace engine::render
