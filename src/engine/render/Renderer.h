#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"
#include "engine/render/DrawCall.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/PixelRect.h"
#include "engine/render/ProgramSource.h"
#include "engine/render/StencilState.h"

namespace engine::render {

// The graphics device beneath the render state: OpenGL ES 2.0
// (`GlesRenderer`) or a recording without GPU (`RecordingRenderer`).
//
// A frame is begun (the whole drawable cleared, colour and stencil, and
// drawing limited to the viewport) and ended; the platform presents it.
// Buffers and textures are held by `GpuHandle`s of their owners; programs
// are registered once by name per context. When the platform makes a new
// graphics context (`contextRecreated`), every handle and program of the
// old one expires: owners make theirs again at their next drawing, and
// "contextCreated" is sent on the renderer for caches of a drawing's own.
// Main thread only.
class Renderer : public notice::NoticeDispatcher {
public:
    Renderer();
    ~Renderer() override;

    // Whether drawing reaches a GPU context (false: nothing can be drawn;
    // the render state then skips its draws and custom drawings fail with
    // the missing-context error).
    virtual bool hasContext() const noexcept = 0;
    // A human-readable description of the device.
    virtual const char* description() const noexcept = 0;

    // `clearColor` is 0xRRGGBB; `viewport` lies in drawable pixels from the top left.
    void beginFrame(int32_t drawableWidth, int32_t drawableHeight, const PixelRect& viewport, uint32_t clearColor);
    void endFrame();
    int32_t drawableWidth() const noexcept { return _drawableWidth; }
    int32_t drawableHeight() const noexcept { return _drawableHeight; }
    const PixelRect& viewport() const noexcept { return _viewport; }
    // Draw calls issued since the frame began.
    int32_t drawCalls() const noexcept { return _drawCalls; }

    // Makes the handle a new buffer of this context (freeing what it held).
    void createBuffer(GpuHandle& handle, GpuHandle::Kind kind);
    // Replaces the contents of a buffer of this context (an argument error for another handle).
    void uploadBuffer(const GpuHandle& handle, const void* data, size_t bytes);
    // Makes the handle a new texture of this context from premultiplied RGBA
    // rows, top row first. `label` names it in recordings.
    void createTexture(GpuHandle& handle, int32_t width, int32_t height, const uint8_t* rgba, bool mipMaps,
                       std::string_view label);

    // Makes the handle a texture of this context that drawing can go into
    // (a render target) of a size in pixels, transparent. False, with the
    // handle empty, when the device cannot draw into such a texture (the
    // caller draws directly instead).
    bool createRenderTarget(GpuHandle& handle, int32_t width, int32_t height, std::string_view label);
    // Draws into a render target of this context (an argument error for
    // another handle; an illegal-operation error while one is in use):
    // cleared transparent, the whole target its viewport, no scissor. Its
    // rows count from the top like the drawable's, so a program that maps
    // stage y downwards must flip it (the render state does). Until
    // `endRenderTarget`, which goes back to the frame's drawable with its
    // viewport and scissor.
    void beginRenderTarget(const GpuHandle& target, int32_t width, int32_t height);
    void endRenderTarget();
    bool inRenderTarget() const noexcept { return _targetOn; }
    int32_t targetWidth() const noexcept { return _targetWidth; }
    int32_t targetHeight() const noexcept { return _targetHeight; }

    // A program of this context by name; 0 when none is registered under it.
    ProgramId program(std::string_view name) const noexcept;
    // Registers a program under a name not yet taken in this context (an
    // argument error otherwise; a plain error when it does not compile).
    ProgramId registerProgram(const std::string& name, const ProgramSource& source);
    // The name a program was registered under ("" when unknown).
    const std::string& programName(ProgramId id) const noexcept;

    // Limits drawing to a rectangle of drawable pixels (from the top left); null: to the viewport.
    void setScissor(const PixelRect* rect);
    const PixelRect* scissor() const noexcept { return _scissorOn ? &_scissor : nullptr; }
    void setStencil(const StencilState& state);
    const StencilState& stencil() const noexcept { return _stencil; }
    void draw(const DrawCall& call);

    // The drawn pixels of a rectangle of the drawable as RGBA rows, top row
    // first, read before the frame is presented; false without a context or
    // for a rectangle outside the drawable.
    virtual bool readPixels(const PixelRect& rect, std::vector<uint8_t>& rgba) = 0;
    // One pixel as 0xRRGGBBAA.
    bool readPixel(int32_t x, int32_t y, uint32_t& rgba);

    // A number of the current graphics context, different for every context
    // of every renderer in the process.
    uint64_t contextSerial() const noexcept { return _context->serial; }
    // The platform made a new graphics context: all handles and programs
    // expire, then "contextCreated" is sent.
    void contextRecreated();

protected:
    virtual uint32_t doCreateBuffer(GpuHandle::Kind kind) = 0;
    virtual void doUploadBuffer(uint32_t id, GpuHandle::Kind kind, const void* data, size_t bytes) = 0;
    virtual uint32_t doCreateTexture(int32_t width, int32_t height, const uint8_t* rgba, bool mipMaps,
                                     std::string_view label) = 0;
    // 0 when the device cannot make one.
    virtual uint32_t doCreateRenderTarget(int32_t width, int32_t height, std::string_view label) = 0;
    virtual void doBeginRenderTarget(uint32_t id) = 0;
    // Back to the drawable; the scissor in force is set again after.
    virtual void doEndRenderTarget() = 0;
    virtual void doRelease(GpuHandle::Kind kind, uint32_t id) noexcept = 0;
    virtual uint32_t doRegisterProgram(const std::string& name, const ProgramSource& source) = 0;
    virtual void doBeginFrame(uint32_t clearColor) = 0;
    virtual void doEndFrame() = 0;
    virtual void doSetScissor(const PixelRect* rect) = 0;
    virtual void doSetStencil(const StencilState& state) = 0;
    virtual void doDraw(const DrawCall& call) = 0;
    // Forget every cache of the old context (the new one is current).
    virtual void doContextRecreated() = 0;

private:
    friend class GpuHandle;
    void release(GpuHandle::Kind kind, uint32_t id) noexcept { doRelease(kind, id); }
    void checkHandle(const GpuHandle& handle, const char* what) const;

    std::shared_ptr<GraphicsContext> _context;
    std::map<std::string, ProgramId, std::less<>> _programs;
    std::vector<std::string> _programNames;
    int32_t _drawableWidth = 0;
    int32_t _drawableHeight = 0;
    PixelRect _viewport;
    PixelRect _scissor;
    bool _scissorOn = false;
    StencilState _stencil;
    int32_t _drawCalls = 0;
    bool _targetOn = false;
    int32_t _targetWidth = 0;
    int32_t _targetHeight = 0;
    // The drawable's scissor while a target is drawn into.
    PixelRect _savedScissor;
    bool _savedScissorOn = false;
};

}  // namespace engine::render
