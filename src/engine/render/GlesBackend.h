#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine::render {

// The OpenGL ES 2.0 device. It needs a context that is current on the
// calling (main) thread and reaches the GL functions through the platform's
// loader, so it works with whatever library created the context.
class GlesBackend : public RenderBackend {
public:
    using ProcLoader = void* (*)(const char* name);

    // An illegal-operation error when the loader lacks a needed function.
    explicit GlesBackend(ProcLoader loader);
    ~GlesBackend() override;

    bool hasContext() const noexcept override { return true; }
    const char* description() const noexcept override { return _description.c_str(); }
    void beginFrame(int32_t drawableWidth, int32_t drawableHeight, const PixelRect& viewport,
                    uint32_t clearColor) override;
    void endFrame() override;
    bool readPixel(int32_t x, int32_t y, uint32_t& rgba) override;

private:
    struct Functions;
    std::unique_ptr<Functions> _gl;
    std::string _description;
    int32_t _drawableWidth = 0;
    int32_t _drawableHeight = 0;
};

}  // namespace engine::render
