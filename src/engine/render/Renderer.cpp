/*
 * Checks and records what is asked of the graphics device, then passes it to the do... hooks of
 * the derived class. Scissor and stencil changes that match the record never reach the device, so
 * the record has to agree with the device's real state. Resources are tied to a shared context
 * object that handles only observe; replacing that object in contextRecreated expires them all at
 * once. Programs are kept by name and by id, and draw accepts only ids and handles of the current
 * context.
 */
#include "engine/render/Renderer.h"

#include <atomic>

#include "engine/notice/Notice.h"
#include "engine/render/MissingContextError.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"

namespace engine::render {

namespace {

// Incremented before use, so the first serial is 1 and 0 never names a context. It is shared by
// every renderer in the process.
std::atomic<uint64_t> gContextSerial{0};

std::shared_ptr<GraphicsContext> newContext(Renderer* renderer) {
    auto context = std::make_shared<GraphicsContext>();
    // A raw pointer back, through which GpuHandle::release reaches the renderer. The renderer
    // drops the context in its destructor, so the pointer does not outlast it there.
    context->renderer = renderer;
    context->serial = ++gContextSerial;
    return context;
}

// programName returns a reference, so its answer for an unknown id needs a string that stays
// alive.
const std::string kNoName;

}  // namespace

GpuHandle::GpuHandle(GpuHandle&& other) noexcept
    : _context(std::move(other._context)), _id(other._id), _kind(other._kind) {
    // Emptying the source leaves one owner per id; otherwise both handles would free the same
    // resource.
    other._id = 0;
    other._kind = Kind::None;
}

GpuHandle& GpuHandle::operator=(GpuHandle&& other) noexcept {
    if (this != &other) {
        // The resource held so far is freed before the new one is taken over. The self-check
        // matters, as moving a handle onto itself would free its own resource.
        release();
        _context = std::move(other._context);
        _id = other._id;
        _kind = other._kind;
        other._id = 0;
        other._kind = Kind::None;
    }
    return *this;
}

bool GpuHandle::isValidIn(const Renderer& renderer) const noexcept {
    // Same control block as the renderer's current context, without touching the counts.
    return _id != 0 && !_context.owner_before(renderer._context) && !renderer._context.owner_before(_context) &&
           !_context.expired();
}

// The id is freed only while its context lives. After a context change the same number may belong
// to a new resource, so a handle from the old context just forgets it. Calling this on an empty
// handle does nothing.
void GpuHandle::release() noexcept {
    if (_id != 0) {
        if (auto context = _context.lock()) {
            context->renderer->release(_kind, _id);
        }
    }
    _context.reset();
    _id = 0;
    _kind = Kind::None;
}

Renderer::Renderer() : _context(newContext(this)) {
    // Slot 0 stays empty because id 0 means no program; ids then index the vector directly.
    _programNames.emplace_back();
}

// The derived part is already destroyed here, so doRelease can no longer be called. With the
// context gone, a later GpuHandle::release finds nothing to lock and skips the call.
Renderer::~Renderer() {
    // Handles that outlive the renderer expire with its context.
    _context.reset();
}

void Renderer::beginFrame(int32_t drawableWidth, int32_t drawableHeight, const PixelRect& viewport,
                          uint32_t clearColor) {
    _drawableWidth = drawableWidth;
    _drawableHeight = drawableHeight;
    _viewport = viewport;
    _drawCalls = 0;
    // Only the records are reset; no scissor or stencil hook is called. doBeginFrame has to leave
    // the device in the matching state, or later calls would be skipped wrongly as unchanged.
    _scissorOn = false;
    _targetOn = false;
    _stencil = StencilState();
    doBeginFrame(clearColor);
}

void Renderer::endFrame() {
    doEndFrame();
}

void Renderer::checkHandle(const GpuHandle& handle, const char* what) const {
    if (!handle.isValidIn(*this)) {
        throw runtime::error::ArgumentError(std::string(what) + " is not a resource of the current graphics context");
    }
}

void Renderer::createBuffer(GpuHandle& handle, GpuHandle::Kind kind) {
    if (kind != GpuHandle::Kind::VertexBuffer && kind != GpuHandle::Kind::IndexBuffer) {
        throw runtime::error::ArgumentError("a buffer is a vertex or an index buffer");
    }
    // Comes after the kind check, so a rejected call leaves the handle as it was. If creation
    // throws after this, the handle is empty rather than stale.
    handle.release();
    uint32_t id = doCreateBuffer(kind);
    handle._context = _context;
    handle._id = id;
    handle._kind = kind;
}

void Renderer::uploadBuffer(const GpuHandle& handle, const void* data, size_t bytes) {
    checkHandle(handle, "the buffer");
    // A texture handle of the current context passes checkHandle, so the kind is tested as well.
    if (handle.kind() != GpuHandle::Kind::VertexBuffer && handle.kind() != GpuHandle::Kind::IndexBuffer) {
        throw runtime::error::ArgumentError("the handle is no buffer");
    }
    doUploadBuffer(handle.id(), handle.kind(), data, bytes);
}

void Renderer::createTexture(GpuHandle& handle, int32_t width, int32_t height, const uint8_t* rgba, bool mipMaps,
                             std::string_view label) {
    if (width <= 0 || height <= 0) {
        throw runtime::error::ArgumentError("a texture needs a positive size");
    }
    handle.release();
    uint32_t id = doCreateTexture(width, height, rgba, mipMaps, label);
    handle._context = _context;
    handle._id = id;
    handle._kind = GpuHandle::Kind::Texture;
}

bool Renderer::createRenderTarget(GpuHandle& handle, int32_t width, int32_t height, std::string_view label) {
    if (width <= 0 || height <= 0) {
        throw runtime::error::ArgumentError("a render target needs a positive size");
    }
    handle.release();
    uint32_t id = doCreateRenderTarget(width, height, label);
    // The handle was released above and stays empty on this path, even if it held a target before
    // the call.
    if (id == 0) {
        return false;
    }
    handle._context = _context;
    handle._id = id;
    // Held as a texture, so the finished target can be used as the texture of a later draw.
    handle._kind = GpuHandle::Kind::Texture;
    return true;
}

void Renderer::beginRenderTarget(const GpuHandle& target, int32_t width, int32_t height) {
    checkHandle(target, "the render target");
    if (_targetOn) {
        throw runtime::error::IllegalOperationError("a render target is in use already");
    }
    // The scissor is set aside because setScissor may be called for the target too and overwrites
    // the same fields.
    _savedScissor = _scissor;
    _savedScissorOn = _scissorOn;
    _scissorOn = false;
    _targetOn = true;
    _targetWidth = width;
    _targetHeight = height;
    doBeginRenderTarget(target.id());
}

void Renderer::endRenderTarget() {
    if (!_targetOn) {
        throw runtime::error::IllegalOperationError("no render target is in use");
    }
    _targetOn = false;
    doEndRenderTarget();
    _scissorOn = _savedScissorOn;
    _scissor = _savedScissor;
    // Calls the hook directly: the fields already hold the restored values, so setScissor would
    // see no change and leave the device without them.
    doSetScissor(_scissorOn ? &_scissor : nullptr);
}

ProgramId Renderer::program(std::string_view name) const noexcept {
    auto it = _programs.find(name);
    return it == _programs.end() ? 0 : it->second;
}

ProgramId Renderer::registerProgram(const std::string& name, const ProgramSource& source) {
    if (name.empty()) {
        throw runtime::error::ArgumentError("a program needs a name");
    }
    if (_programs.count(name)) {
        throw runtime::error::ArgumentError("a program is registered under this name already: " + name);
    }
    // Runs before the name is stored, so a program that fails to compile leaves its name free for
    // another try.
    uint32_t id = doRegisterProgram(name, source);
    _programs.emplace(name, id);
    // Ids may skip numbers: with one slot and id 3 the vector grows to 4, and slots 1 and 2 stay
    // empty, which draw treats as unknown programs.
    if (_programNames.size() <= id) {
        _programNames.resize(id + 1);
    }
    _programNames[id] = name;
    return id;
}

const std::string& Renderer::programName(ProgramId id) const noexcept {
    return id < _programNames.size() ? _programNames[id] : kNoName;
}

// Null switches the scissor off, while a rectangle of size 0 is still a scissor and is passed on.
void Renderer::setScissor(const PixelRect* rect) {
    if (!rect) {
        if (_scissorOn) {
            _scissorOn = false;
            doSetScissor(nullptr);
        }
        return;
    }
    if (_scissorOn && _scissor == *rect) {
        return;
    }
    _scissorOn = true;
    _scissor = *rect;
    doSetScissor(&_scissor);
}

void Renderer::setStencil(const StencilState& state) {
    if (state == _stencil) {
        return;
    }
    _stencil = state;
    doSetStencil(_stencil);
}

void Renderer::draw(const DrawCall& call) {
    if (!hasContext()) {
        throw MissingContextError();
    }
    if (call.program == 0 || call.program >= _programNames.size() || _programNames[call.program].empty()) {
        throw runtime::error::ArgumentError("the draw names no program of the current graphics context");
    }
    if (!call.vertexBuffer || !call.indexBuffer || !call.layout) {
        throw runtime::error::ArgumentError("a draw needs a vertex buffer, its layout and an index buffer");
    }
    checkHandle(*call.vertexBuffer, "the vertex buffer");
    checkHandle(*call.indexBuffer, "the index buffer");
    if (call.texture) {
        checkHandle(*call.texture, "the texture");
    }
    // An empty draw is ignored and not counted, but only after the checks above, so bad handles
    // throw even when there is nothing to draw.
    if (call.indexCount <= 0 || call.firstIndex < 0) {
        return;
    }
    ++_drawCalls;
    doDraw(call);
}

bool Renderer::readPixel(int32_t x, int32_t y, uint32_t& rgba) {
    std::vector<uint8_t> px;
    if (!readPixels(PixelRect{x, y, 1, 1}, px) || px.size() < 4) {
        return false;
    }
    // Each byte is widened before the shift, since 128 or more shifted by 24 would not fit a
    // signed int. Bytes 12 34 56 FF (hex) give 0x123456FF. On failure `rgba` is left untouched.
    rgba = (uint32_t(px[0]) << 24) | (uint32_t(px[1]) << 16) | (uint32_t(px[2]) << 8) | uint32_t(px[3]);
    return true;
}

void Renderer::contextRecreated() {
    // Old handles expire here without doRelease being called for them, as their resources went
    // with the old context.
    _context = newContext(this);
    _programs.clear();
    _programNames.assign(1, std::string());
    _scissorOn = false;
    _targetOn = false;
    _stencil = StencilState();
    doContextRecreated();
    // Sent last, when the records and the derived class are already reset, so listeners can create
    // resources and register programs in the new context.
    notice::Notice created(notice::Notice::CONTEXT_CREATED);
    dispatchNotice(created);
}

}  // namespace engine::render
