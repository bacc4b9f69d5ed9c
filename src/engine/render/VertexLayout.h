#pragma once

#include <array>
#include <cstdint>

namespace engine::render {

// One attribute of a vertex: its name in the vertex program, its component
// count, its kind and its byte offset within the vertex.
struct VertexAttribute {
    enum class Kind : uint8_t { Float, UnsignedByteNormalized };
    const char* name = nullptr;
    uint8_t components = 0;
    Kind kind = Kind::Float;
    uint16_t offset = 0;
};

// How a vertex buffer is read: up to four attributes, bound to the
// program's attribute locations in this order (0, 1, …), and the stride.
struct VertexLayout {
    static constexpr int32_t kMaxAttributes = 4;
    std::array<VertexAttribute, kMaxAttributes> attributes{};
    int32_t count = 0;
    int32_t stride = 0;

    // The quads of quad batches: x, y (floats), r, g, b, a (bytes,
    // premultiplied), u, v (floats): 20 bytes.
    static const VertexLayout& quad() noexcept;
    // Meshes of polygon fills and custom programs: nine floats per vertex,
    // x, y, z, r, g, b, a, u, v (colours with straight alpha).
    static const VertexLayout& mesh() noexcept;
    // Two textured layers composed in one pass (ProgramSource::twoLayers):
    // x, y, the two layers' alphas, then the lower and the upper layer's
    // u, v under the given names (eight floats). The names must outlive the
    // layout.
    static VertexLayout twoLayers(const char* lowerCoords, const char* upperCoords) noexcept;
};

}  // namespace engine::render
