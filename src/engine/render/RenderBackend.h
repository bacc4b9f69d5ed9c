#pragma once

#include <cstdint>

#include "engine/render/PixelRect.h"

namespace engine::render {

// The graphics device beneath the painter. A frame is begun (the whole
// drawable cleared, drawing then limited to the viewport) and ended; the
// platform presents it. Textures, quad batches and stencil masks are added
// here as the display objects that need them arrive.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Whether a GPU context exists (false: frames are counted, nothing is drawn).
    virtual bool hasContext() const noexcept = 0;
    // A human-readable description of the device ("none" without a context).
    virtual const char* description() const noexcept = 0;

    // `clearColor` is 0xRRGGBB; `viewport` lies in drawable pixels.
    virtual void beginFrame(int32_t drawableWidth, int32_t drawableHeight, const PixelRect& viewport,
                            uint32_t clearColor) = 0;
    virtual void endFrame() = 0;

    // The drawn pixel at (x, y) from the top left as 0xRRGGBBAA, read before
    // the frame is presented; false without a context or outside the drawable.
    virtual bool readPixel(int32_t x, int32_t y, uint32_t& rgba) = 0;
};

}  // namespace engine::render
