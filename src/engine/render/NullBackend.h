#pragma once

#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace engine::render {

// A backend without a GPU: it draws nothing and remembers what the last
// frame asked for, so that tests can check the engine's frames.
class NullBackend : public RenderBackend {
public:
    bool hasContext() const noexcept override { return false; }
    const char* description() const noexcept override { return "none"; }
    void beginFrame(int32_t drawableWidth, int32_t drawableHeight, const PixelRect& viewport,
                    uint32_t clearColor) override;
    void endFrame() override;
    bool readPixel(int32_t, int32_t, uint32_t&) override { return false; }

    uint64_t framesBegun() const noexcept { return _framesBegun; }
    uint64_t framesEnded() const noexcept { return _framesEnded; }
    int32_t lastDrawableWidth() const noexcept { return _drawableWidth; }
    int32_t lastDrawableHeight() const noexcept { return _drawableHeight; }
    const PixelRect& lastViewport() const noexcept { return _viewport; }
    uint32_t lastClearColor() const noexcept { return _clearColor; }

private:
    uint64_t _framesBegun = 0;
    uint64_t _framesEnded = 0;
    int32_t _drawableWidth = 0;
    int32_t _drawableHeight = 0;
    PixelRect _viewport;
    uint32_t _clearColor = 0;
};

}  // namespace engine::render
