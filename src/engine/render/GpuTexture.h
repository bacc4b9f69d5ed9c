#pragma once

#include "engine/render/GpuHandle.h"

namespace engine::render {

class Renderer;

// A texture as drawing sees it: its GPU copy and whether it repeats. The
// textures are a layer above the render state, which reaches the whole
// texture of a quad batch only through this.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;

    // The GPU copy in the renderer's current context, made when missing.
    virtual const GpuHandle& gpuHandle(Renderer& renderer) const = 0;
    // Whether coordinates beyond 0 … 1 repeat the texture.
    virtual bool repeat() const noexcept = 0;
};

}  // namespace engine::render
