#pragma once

#include <cstdint>
#include <memory>

namespace engine::render {

class Renderer;

// One graphics context of a renderer. Handles hold it weakly: when the
// renderer makes a new context (or goes), every handle of the old one expires.
struct GraphicsContext {
    Renderer* renderer = nullptr;
    uint64_t serial = 0;
};

// A buffer or a texture in one graphics context, owned by whoever made it
// (a quad batch, a texture, a widget). Moving keeps the resource; releasing
// (or destroying the handle) frees it in its context while that context
// lives. An expired handle (its context gone) is simply made again.
class GpuHandle {
public:
    enum class Kind : uint8_t { None, VertexBuffer, IndexBuffer, Texture };

    GpuHandle() = default;
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;
    GpuHandle(GpuHandle&& other) noexcept;
    GpuHandle& operator=(GpuHandle&& other) noexcept;
    ~GpuHandle() { release(); }

    // Whether the resource exists in the renderer's current context.
    bool isValidIn(const Renderer& renderer) const noexcept;
    Kind kind() const noexcept { return _kind; }
    // The renderer's own number for the resource (0: none).
    uint32_t id() const noexcept { return _id; }
    // Frees the resource now (when its context still lives) and empties the handle.
    void release() noexcept;

private:
    friend class Renderer;
    std::weak_ptr<GraphicsContext> _context;
    uint32_t _id = 0;
    Kind _kind = Kind::None;
};

}  // namespace engine::render
