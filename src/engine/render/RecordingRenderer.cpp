/*
 * Turns each renderer call into counters, log lines and draw records. Buffers, textures and render
 * targets share one table, and a resource's id is its index there. Uploaded bytes are kept so that
 * a later draw can read its indices and vertices back and work out stage positions. That needs
 * recording to be on at the upload as well as at the draw; the counters advance either way.
 */
#include "engine/render/RecordingRenderer.h"

#include <cmath>
#include <cstring>

#include "runtime/Number.h"

namespace engine::render {

namespace {

std::string rectText(const PixelRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height);
}

// Fills the digits from the right, lowest four bits first, so 0x3366cc gives "0x3366cc". Bits
// above the low 24 are dropped.
std::string hex6(uint32_t c) {
    static const char* digits = "0123456789abcdef";
    std::string s = "0x000000";
    for (int i = 0; i < 6; ++i) {
        s[7 - i] = digits[(c >> (4 * i)) & 0xF];
    }
    return s;
}

// Gives a mode's name only when the factors really in use belong to it. Auto is looked up from the
// factors; whatever finds no match is written as the pair "source,destination".
std::string blendText(const DrawCall& call) {
    BlendMode mode;
    if (call.blendMode != BlendMode::Auto && blendFactors(call.blendMode) == call.blend) {
        return blendModeName(call.blendMode);
    }
    if (call.blendMode == BlendMode::Auto && blendModeOfFactors(call.blend, mode)) {
        return blendModeName(mode);
    }
    return std::string(blendFactorName(call.blend.source)) + "," + blendFactorName(call.blend.destination);
}

}  // namespace

RecordingRenderer::RecordingRenderer(bool hasContext, bool recording)
    : _hasContext(hasContext), _recording(recording) {
    // Slot 0 is a dead placeholder, so real ids start at 1 and 0 can mean none.
    _resources.emplace_back();
}

void RecordingRenderer::clearRecords() {
    _log.clear();
    _draws.clear();
}

std::vector<std::string> RecordingRenderer::drawLog() const {
    std::vector<std::string> out;
    for (const auto& line : _log) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        if (line.rfind("draw ", 0) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

int32_t RecordingRenderer::liveResources() const noexcept {
    int32_t n = 0;
    for (const auto& r : _resources) {
        n += r.live ? 1 : 0;
    }
    return n;
}

// Null for 0, released and out-of-range ids. The pointer goes stale when the next creation grows
// the table.
RecordingRenderer::Resource* RecordingRenderer::resource(uint32_t id) noexcept {
    return id < _resources.size() && _resources[id].live ? &_resources[id] : nullptr;
}

uint32_t RecordingRenderer::doCreateBuffer(GpuHandle::Kind kind) {
    ++_buffersCreated;
    // Slots are only appended, so an old id finds its own dead slot and not a newer resource.
    _resources.push_back(Resource{true, kind, {}, {}});
    return static_cast<uint32_t>(_resources.size() - 1);
}

void RecordingRenderer::doUploadBuffer(uint32_t id, GpuHandle::Kind, const void* data, size_t bytes) {
    ++_bufferUploads;
    if (Resource* r = resource(id); r && _recording) {
        r->bytes.resize(bytes);
        // An empty upload may come with a null pointer, which memcpy must not be given even for
        // zero bytes.
        if (bytes) {
            std::memcpy(r->bytes.data(), data, bytes);
        }
    }
}

uint32_t RecordingRenderer::doCreateTexture(int32_t, int32_t, const uint8_t*, bool, std::string_view label) {
    ++_texturesCreated;
    _resources.push_back(Resource{true, GpuHandle::Kind::Texture, std::string(label), {}});
    return static_cast<uint32_t>(_resources.size() - 1);
}

uint32_t RecordingRenderer::doCreateRenderTarget(int32_t width, int32_t height, std::string_view label) {
    if (!_renderTargets) {
        return 0;
    }
    ++_renderTargetsCreated;
    // A target is an ordinary texture entry here, so it also counts in the textures created and
    // can be drawn with later.
    return doCreateTexture(width, height, nullptr, false, label);
}

void RecordingRenderer::doBeginRenderTarget(uint32_t id) {
    const Resource* t = resource(id);
    // Kept even with recording off, so that draws name the right target if recording is turned on
    // midway.
    _target = t ? t->label : std::string("?");
    if (_recording) {
        _log.push_back("target " + _target + " " + std::to_string(targetWidth()) + "x" +
                       std::to_string(targetHeight()));
    }
}

void RecordingRenderer::doEndRenderTarget() {
    _target.clear();
    if (_recording) {
        _log.push_back("target off");
    }
}

void RecordingRenderer::doRelease(GpuHandle::Kind, uint32_t id) noexcept {
    if (id < _resources.size()) {
        _resources[id].live = false;
        // Swapping with a temporary gives the memory back; clear() would keep the capacity.
        std::vector<uint8_t>().swap(_resources[id].bytes);
    }
}

uint32_t RecordingRenderer::doRegisterProgram(const std::string& name, const ProgramSource&) {
    _programs.push_back(name);
    // The size after the push, so the first program is number 1.
    return static_cast<uint32_t>(_programs.size());
}

void RecordingRenderer::doBeginFrame(uint32_t clearColor) {
    ++_framesBegun;
    _clearColor = clearColor;
    // Clearing here and not at the end leaves a finished frame's records readable until the next
    // one begins.
    if (!_keepAll) {
        clearRecords();
    }
    if (_recording) {
        _log.push_back("frame " + std::to_string(drawableWidth()) + "x" + std::to_string(drawableHeight()) +
                       " viewport=" + rectText(viewport()) + " clear=" + hex6(clearColor));
    }
}

void RecordingRenderer::doEndFrame() {
    ++_framesEnded;
}

void RecordingRenderer::doSetScissor(const PixelRect* rect) {
    if (_recording) {
        _log.push_back(rect ? "scissor " + rectText(*rect) : std::string("scissor off"));
    }
}

void RecordingRenderer::doSetStencil(const StencilState& state) {
    if (_recording) {
        _log.push_back("stencil " + state.toString());
    }
}

void RecordingRenderer::doDraw(const DrawCall& call) {
    ++_totalDraws;
    if (!_recording) {
        return;
    }
    DrawRecord d;
    d.program = programName(call.program);
    d.label = call.label ? call.label : "";
    if (call.texture) {
        if (Resource* t = resource(call.texture->id())) {
            d.texture = t->label;
        }
    }
    d.smoothing = call.smoothing;
    d.blendMode = call.blendMode;
    d.blend = call.blend;
    d.triangles = call.indexCount / 3;
    if (const PixelRect* s = scissor()) {
        d.scissor = *s;
    }
    d.stencil = stencil();
    d.alpha = call.alpha[3];
    d.target = _target;

    const Resource* vb = resource(call.vertexBuffer->id());
    const Resource* ib = resource(call.indexBuffer->id());
    const VertexLayout& layout = *call.layout;
    if (vb && ib && layout.count > 0 && layout.stride > 0) {
        // Whole vertices only: 80 bytes at a stride of 20 give 4.
        size_t vertexCount = vb->bytes.size() / static_cast<size_t>(layout.stride);
        std::vector<bool> seen(vertexCount, false);
        const VertexAttribute& pos = layout.attributes[0];
        const bool quadColors = layout.count > 1 && layout.attributes[1].kind == VertexAttribute::Kind::UnsignedByteNormalized &&
                                layout.attributes[1].components == 4;
        for (int32_t i = call.firstIndex; i < call.firstIndex + call.indexCount; ++i) {
            // Indices are 16 bits wide, so index number 5 sits at bytes 10 and 11.
            size_t at = static_cast<size_t>(i) * 2;
            if (at + 2 > ib->bytes.size()) {
                break;
            }
            uint16_t index;
            std::memcpy(&index, ib->bytes.data() + at, 2);
            // Shared corners are recorded once: indices 0, 1, 2, 2, 1, 3 give four positions. The
            // same check keeps the read below inside the vertex buffer.
            if (index >= vertexCount || seen[index]) {
                continue;
            }
            seen[index] = true;
            const uint8_t* v = vb->bytes.data() + static_cast<size_t>(index) * layout.stride;
            float xy[2];
            std::memcpy(xy, v + pos.offset, sizeof xy);
            d.positions.push_back(Point{call.modelview.transformX(xy[0], xy[1]), call.modelview.transformY(xy[0], xy[1])});
            if (quadColors) {
                const uint8_t* c = v + layout.attributes[1].offset;
                // Built from single bytes, so the result doesn't depend on the machine's byte
                // order: 33, 66, cc, ff becomes 0x3366ccff.
                d.colors.push_back((uint32_t(c[0]) << 24) | (uint32_t(c[1]) << 16) | (uint32_t(c[2]) << 8) | c[3]);
            }
        }
    }

    std::string line = "draw " + d.program;
    if (!d.label.empty()) {
        line += " " + d.label;
    }
    if (call.texture) {
        line += " texture=" + (d.texture.empty() ? std::string("?") : d.texture);
    }
    line += " blend=" + blendText(call) + " triangles=" + std::to_string(d.triangles);
    if (d.alpha != 1) {
        // Three decimals hide the float's tail, so 0.2f prints as 0.2; the record keeps the exact
        // value.
        line += " alpha=" + runtime::Number::toString(std::round(double(d.alpha) * 1000) / 1000);
    }
    _log.push_back(std::move(line));
    _draws.push_back(std::move(d));
}

void RecordingRenderer::doContextRecreated() {
    // Entries are marked dead but stay in place, so ids from the old context aren't handed out
    // again. Program numbers do restart at 1.
    for (auto& r : _resources) {
        r.live = false;
        std::vector<uint8_t>().swap(r.bytes);
    }
    _programs.clear();
    if (_recording) {
        _log.push_back("context recreated");
    }
}

}  // namespace engine::render
