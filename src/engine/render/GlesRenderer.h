#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

// The OpenGL ES 2.0 device. It needs a context that is current on the
// calling (main) thread and reaches the GL functions through the platform's
// loader, so it works with whatever library created the context. It keeps
// the GL state it set and changes only what a draw needs changed.
class GlesRenderer : public Renderer {
public:
    using ProcLoader = void* (*)(const char* name);

    // An illegal-operation error when the loader lacks a needed function.
    explicit GlesRenderer(ProcLoader loader);
    ~GlesRenderer() override;

    bool hasContext() const noexcept override { return true; }
    const char* description() const noexcept override { return _description.c_str(); }
    bool readPixels(const PixelRect& rect, std::vector<uint8_t>& rgba) override;
    // The stencil buffer's bits in the current context (0: masks cannot work).
    int32_t stencilBits() const noexcept { return _stencilBits; }

protected:
    uint32_t doCreateBuffer(GpuHandle::Kind kind) override;
    void doUploadBuffer(uint32_t id, GpuHandle::Kind kind, const void* data, size_t bytes) override;
    uint32_t doCreateTexture(int32_t width, int32_t height, const uint8_t* rgba, bool mipMaps,
                             std::string_view label) override;
    uint32_t doCreateRenderTarget(int32_t width, int32_t height, std::string_view label) override;
    void doBeginRenderTarget(uint32_t id) override;
    void doEndRenderTarget() override;
    void doRelease(GpuHandle::Kind kind, uint32_t id) noexcept override;
    uint32_t doRegisterProgram(const std::string& name, const ProgramSource& source) override;
    void doBeginFrame(uint32_t clearColor) override;
    void doEndFrame() override;
    void doSetScissor(const PixelRect* rect) override;
    void doSetStencil(const StencilState& state) override;
    void doDraw(const DrawCall& call) override;
    void doContextRecreated() override;

private:
    struct Functions;
    struct Buffer {
        uint32_t name = 0;
        size_t capacity = 0;
        bool index = false;
        bool live = false;
    };
    struct Texture {
        uint32_t name = 0;
        bool mipMaps = false;
        bool live = false;
        int32_t filter = -1;
        bool repeat = false;
        // The framebuffer of a render target (0: a plain texture).
        uint32_t framebuffer = 0;
    };
    struct Program {
        uint32_t name = 0;
        int32_t mvp = -1;
        int32_t alpha = -1;
        int32_t texture = -1;
    };
    uint32_t storeTexture(const Texture& t);
    void resetStateCache() noexcept;
    void applyScissor(const PixelRect* rect);
    void bindArrayBuffer(uint32_t name);
    void bindIndexBuffer(uint32_t name);
    void deleteAll() noexcept;

    std::unique_ptr<Functions> _gl;
    std::string _description;
    int32_t _stencilBits = 0;
    std::vector<Buffer> _buffers;
    std::vector<Texture> _textures;
    std::vector<Program> _programs;
    // What GL has bound and set now.
    uint32_t _currentProgram = 0;
    uint32_t _arrayBuffer = 0;
    uint32_t _indexBuffer = 0;
    uint32_t _boundTexture = 0;
    int32_t _enabledAttributes = 0;
    BlendFactors _blend;
    bool _blendKnown = false;
    // The drawable's framebuffer while a render target is drawn into.
    uint32_t _drawableFramebuffer = 0;
    // GL_BLEND is off while the factors are (one, zero).
    bool _blendOff = false;
};

}  // namespace engine::render
