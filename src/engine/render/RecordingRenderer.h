#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

// A renderer without GPU for tests of drawing code: it keeps what the
// frame asked for (draws with their program, texture, blend mode, triangle
// count, scissor rectangle, stencil state and vertex positions in stage
// space; scissor and stencil changes) instead of drawing it. Records cover
// the current frame only (each frame starts them afresh) unless all frames
// are kept. With recording off it only counts, which costs next to nothing
// (benchmarks, and the platform of a headless run without GL).
class RecordingRenderer : public Renderer {
public:
    struct Point {
        double x = 0;
        double y = 0;
    };
    struct DrawRecord {
        std::string program;
        // The drawing's label ("" for none).
        std::string label;
        // The texture's label, "" without texture.
        std::string texture;
        TextureSmoothing smoothing = TextureSmoothing::Bilinear;
        BlendMode blendMode = BlendMode::Normal;
        BlendFactors blend;
        int32_t triangles = 0;
        std::optional<PixelRect> scissor;
        StencilState stencil;
        float alpha = 1;
        // The drawn vertices in stage space, each once, in the order the indices first name them.
        std::vector<Point> positions;
        // For the quad layout: the vertices' colours as premultiplied 0xRRGGBBAA, in the same order.
        std::vector<uint32_t> colors;
        // The label of the render target drawn into ("" for the drawable).
        std::string target;
    };

    // Without a context (`hasContext` false) draws are refused like a lost GPU's.
    explicit RecordingRenderer(bool hasContext = true, bool recording = true);

    // Whether render targets can be made (a device without them when false).
    void setRenderTargets(bool value) noexcept { _renderTargets = value; }
    uint64_t renderTargetsCreated() const noexcept { return _renderTargetsCreated; }
    bool hasContext() const noexcept override { return _hasContext; }
    void setHasContext(bool value) noexcept { _hasContext = value; }
    const char* description() const noexcept override { return "recording renderer"; }
    bool readPixels(const PixelRect&, std::vector<uint8_t>&) override { return false; }

    bool recording() const noexcept { return _recording; }
    void setRecording(bool value) noexcept { _recording = value; }
    // Keeps the records of every frame instead of the current one's.
    void setKeepAllFrames(bool value) noexcept { _keepAll = value; }
    void clearRecords();

    // "frame 320x200 viewport=0,0,320,200 clear=0x3366cc", "scissor 0,0,10,10",
    // "target sky 320x200" and "target off" around the draws into a render target,
    // "scissor off", "stencil equal ref=1 pass=keep fail=keep",
    // "draw engine.image texture=atlas blend=add triangles=12 alpha=0.5"
    // (the label after the program when there is one, the alpha when not 1).
    const std::vector<std::string>& log() const noexcept { return _log; }
    // Only the "draw …" lines of the log.
    std::vector<std::string> drawLog() const;
    const std::vector<DrawRecord>& draws() const noexcept { return _draws; }

    uint64_t framesBegun() const noexcept { return _framesBegun; }
    uint64_t framesEnded() const noexcept { return _framesEnded; }
    uint32_t lastClearColor() const noexcept { return _clearColor; }
    // Totals since the renderer was made.
    uint64_t totalDrawCalls() const noexcept { return _totalDraws; }
    uint64_t buffersCreated() const noexcept { return _buffersCreated; }
    uint64_t bufferUploads() const noexcept { return _bufferUploads; }
    uint64_t texturesCreated() const noexcept { return _texturesCreated; }
    // The live buffers and textures (made and not yet released) of the current context.
    int32_t liveResources() const noexcept;
    // Names of the programs registered in the current context, in order.
    const std::vector<std::string>& registeredPrograms() const noexcept { return _programs; }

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
    struct Resource {
        bool live = false;
        GpuHandle::Kind kind = GpuHandle::Kind::None;
        std::string label;
        std::vector<uint8_t> bytes;
    };
    Resource* resource(uint32_t id) noexcept;

    bool _hasContext;
    bool _recording;
    bool _keepAll = false;
    std::vector<Resource> _resources;
    std::vector<std::string> _programs;
    std::vector<std::string> _log;
    std::vector<DrawRecord> _draws;
    uint64_t _framesBegun = 0;
    uint64_t _framesEnded = 0;
    uint32_t _clearColor = 0;
    uint64_t _totalDraws = 0;
    uint64_t _buffersCreated = 0;
    uint64_t _bufferUploads = 0;
    uint64_t _texturesCreated = 0;
    uint64_t _renderTargetsCreated = 0;
    bool _renderTargets = true;
    std::string _target;
};

}  // namespace engine::render
