/*
 * Carries out draw calls on OpenGL ES 2.0 through functions looked up by name at construction.
 * Buffers, textures and programs sit in vectors whose index is the id handed out, with slot 0 kept
 * empty so that 0 can mean no object. Draws compare the wanted program, buffers, texture and
 * blending with a cache of what GL was last told, and skip calls that would change nothing. The
 * cache has to follow each bind and delete, or a later draw would skip a call it needs. A new
 * context empties the vectors and the cache, so resources must then be created again.
 */
#include "engine/render/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"

namespace engine::render {

// The list is expanded once to declare the pointers and once to load them, so a function added
// here gets both. One name the loader cannot resolve makes the constructor throw.
#define TAVIMORE_GL_FUNCTIONS(X)                                       \
    X(PFNGLACTIVETEXTUREPROC, activeTexture, "glActiveTexture")        \
    X(PFNGLATTACHSHADERPROC, attachShader, "glAttachShader")           \
    X(PFNGLBINDATTRIBLOCATIONPROC, bindAttribLocation, "glBindAttribLocation") \
    X(PFNGLBINDBUFFERPROC, bindBuffer, "glBindBuffer")                 \
    X(PFNGLBINDFRAMEBUFFERPROC, bindFramebuffer, "glBindFramebuffer")  \
    X(PFNGLBINDTEXTUREPROC, bindTexture, "glBindTexture")              \
    X(PFNGLBLENDFUNCPROC, blendFunc, "glBlendFunc")                    \
    X(PFNGLBUFFERDATAPROC, bufferData, "glBufferData")                 \
    X(PFNGLBUFFERSUBDATAPROC, bufferSubData, "glBufferSubData")        \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, checkFramebufferStatus, "glCheckFramebufferStatus") \
    X(PFNGLCLEARPROC, clear, "glClear")                                \
    X(PFNGLCLEARCOLORPROC, clearColor, "glClearColor")                 \
    X(PFNGLCLEARSTENCILPROC, clearStencil, "glClearStencil")           \
    X(PFNGLCOMPILESHADERPROC, compileShader, "glCompileShader")        \
    X(PFNGLCREATEPROGRAMPROC, createProgram, "glCreateProgram")        \
    X(PFNGLCREATESHADERPROC, createShader, "glCreateShader")           \
    X(PFNGLDELETEBUFFERSPROC, deleteBuffers, "glDeleteBuffers")        \
    X(PFNGLDELETEFRAMEBUFFERSPROC, deleteFramebuffers, "glDeleteFramebuffers") \
    X(PFNGLDELETEPROGRAMPROC, deleteProgram, "glDeleteProgram")        \
    X(PFNGLDELETESHADERPROC, deleteShader, "glDeleteShader")           \
    X(PFNGLDELETETEXTURESPROC, deleteTextures, "glDeleteTextures")     \
    X(PFNGLDISABLEPROC, disable, "glDisable")                          \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, disableVertexAttribArray, "glDisableVertexAttribArray") \
    X(PFNGLDRAWELEMENTSPROC, drawElements, "glDrawElements")           \
    X(PFNGLENABLEPROC, enable, "glEnable")                             \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, enableVertexAttribArray, "glEnableVertexAttribArray") \
    X(PFNGLFINISHPROC, finish, "glFinish")                             \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, framebufferTexture2D, "glFramebufferTexture2D") \
    X(PFNGLGENBUFFERSPROC, genBuffers, "glGenBuffers")                 \
    X(PFNGLGENFRAMEBUFFERSPROC, genFramebuffers, "glGenFramebuffers")  \
    X(PFNGLGENERATEMIPMAPPROC, generateMipmap, "glGenerateMipmap")     \
    X(PFNGLGENTEXTURESPROC, genTextures, "glGenTextures")              \
    X(PFNGLGETINTEGERVPROC, getIntegerv, "glGetIntegerv")              \
    X(PFNGLGETPROGRAMINFOLOGPROC, getProgramInfoLog, "glGetProgramInfoLog") \
    X(PFNGLGETPROGRAMIVPROC, getProgramiv, "glGetProgramiv")           \
    X(PFNGLGETSHADERINFOLOGPROC, getShaderInfoLog, "glGetShaderInfoLog") \
    X(PFNGLGETSHADERIVPROC, getShaderiv, "glGetShaderiv")              \
    X(PFNGLGETSTRINGPROC, getString, "glGetString")                    \
    X(PFNGLGETUNIFORMLOCATIONPROC, getUniformLocation, "glGetUniformLocation") \
    X(PFNGLLINKPROGRAMPROC, linkProgram, "glLinkProgram")              \
    X(PFNGLPIXELSTOREIPROC, pixelStorei, "glPixelStorei")              \
    X(PFNGLREADPIXELSPROC, readPixels, "glReadPixels")                 \
    X(PFNGLSCISSORPROC, scissor, "glScissor")                          \
    X(PFNGLSHADERSOURCEPROC, shaderSource, "glShaderSource")           \
    X(PFNGLSTENCILFUNCPROC, stencilFunc, "glStencilFunc")              \
    X(PFNGLSTENCILMASKPROC, stencilMask, "glStencilMask")              \
    X(PFNGLSTENCILOPPROC, stencilOp, "glStencilOp")                    \
    X(PFNGLTEXIMAGE2DPROC, texImage2D, "glTexImage2D")                 \
    X(PFNGLTEXPARAMETERIPROC, texParameteri, "glTexParameteri")        \
    X(PFNGLUNIFORM1IPROC, uniform1i, "glUniform1i")                    \
    X(PFNGLUNIFORM4FVPROC, uniform4fv, "glUniform4fv")                 \
    X(PFNGLUNIFORMMATRIX4FVPROC, uniformMatrix4fv, "glUniformMatrix4fv") \
    X(PFNGLUSEPROGRAMPROC, useProgram, "glUseProgram")                 \
    X(PFNGLVERTEXATTRIBPOINTERPROC, vertexAttribPointer, "glVertexAttribPointer") \
    X(PFNGLVIEWPORTPROC, viewport, "glViewport")

struct GlesRenderer::Functions {
#define TAVIMORE_GL_SLOT(type, field, name) type field = nullptr;
    TAVIMORE_GL_FUNCTIONS(TAVIMORE_GL_SLOT)
#undef TAVIMORE_GL_SLOT
};

namespace {

template <class F>
void load(GlesRenderer::ProcLoader loader, F& slot, const char* name) {
    void* p = loader(name);
    if (!p) {
        throw runtime::error::IllegalOperationError(std::string("OpenGL ES function missing: ") + name);
    }
    slot = reinterpret_cast<F>(p);
}

// glGetString returns null when it fails, and a std::string must not be built from null.
std::string text(const GLubyte* s) {
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
}

GLenum factor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DestinationColor: return GL_DST_COLOR;
        case BlendFactor::OneMinusDestinationColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

// GL puts the reference on the left of the comparison, so Less with a reference of 1 passes where
// the stored value is above 1, both being masked first.
GLenum function(StencilFunction f) {
    switch (f) {
        case StencilFunction::Always: return GL_ALWAYS;
        case StencilFunction::Never: return GL_NEVER;
        case StencilFunction::Equal: return GL_EQUAL;
        case StencilFunction::NotEqual: return GL_NOTEQUAL;
        case StencilFunction::Less: return GL_LESS;
        case StencilFunction::LessEqual: return GL_LEQUAL;
        case StencilFunction::Greater: return GL_GREATER;
        case StencilFunction::GreaterEqual: return GL_GEQUAL;
    }
    return GL_ALWAYS;
}

// The saturating steps stop at the ends of the stencil's range, while the wrapping ones go round:
// with 8 bits, 255 plus one stays 255 or becomes 0.
GLenum action(StencilAction a) {
    switch (a) {
        case StencilAction::Keep: return GL_KEEP;
        case StencilAction::Zero: return GL_ZERO;
        case StencilAction::Replace: return GL_REPLACE;
        case StencilAction::IncrementSaturate: return GL_INCR;
        case StencilAction::DecrementSaturate: return GL_DECR;
        case StencilAction::Invert: return GL_INVERT;
        case StencilAction::IncrementWrap: return GL_INCR_WRAP;
        case StencilAction::DecrementWrap: return GL_DECR_WRAP;
    }
    return GL_KEEP;
}

// A power of two has a single bit set, which v & (v - 1) clears: 8 & 7 is 0, while 12 & 11 is 8.
// Zero would pass the bit test, so it is refused first.
bool isPowerOfTwo(int32_t v) {
    return v > 0 && (v & (v - 1)) == 0;
}

}  // namespace

GlesRenderer::GlesRenderer(ProcLoader loader) : _gl(std::make_unique<Functions>()) {
    if (!loader) {
        throw runtime::error::IllegalOperationError("OpenGL ES function loader missing");
    }
#define TAVIMORE_GL_LOAD(type, field, name) load(loader, _gl->field, name);
    TAVIMORE_GL_FUNCTIONS(TAVIMORE_GL_LOAD)
#undef TAVIMORE_GL_LOAD
    _description = text(_gl->getString(GL_VERSION)) + " | " + text(_gl->getString(GL_RENDERER));
    // Must follow the loading, as it calls GL. It also makes the empty slot 0 in each vector,
    // which the ids rely on.
    doContextRecreated();
}

GlesRenderer::~GlesRenderer() {
    deleteAll();
}

// For a context that is still alive and current; after a context loss the objects are merely
// forgotten. Framebuffers need their own delete, since deleting the attached texture does not
// remove them.
void GlesRenderer::deleteAll() noexcept {
    for (auto& b : _buffers) {
        if (b.live) {
            _gl->deleteBuffers(1, &b.name);
        }
    }
    for (auto& t : _textures) {
        if (t.framebuffer) {
            _gl->deleteFramebuffers(1, &t.framebuffer);
        }
        if (t.live) {
            _gl->deleteTextures(1, &t.name);
        }
    }
    for (auto& p : _programs) {
        if (p.name) {
            _gl->deleteProgram(p.name);
        }
    }
    _buffers.assign(1, Buffer{});
    _textures.assign(1, Texture{});
    _programs.assign(1, Program{});
}

// Zero is GL's own name for nothing bound, as in a fresh context. The blend factors have no such
// neutral value, so a flag marks them unknown and makes the next draw send them.
void GlesRenderer::resetStateCache() noexcept {
    _currentProgram = 0;
    _arrayBuffer = 0;
    _indexBuffer = 0;
    _boundTexture = 0;
    _enabledAttributes = 0;
    _blendKnown = false;
}

void GlesRenderer::doContextRecreated() {
    // The old context's objects went with it.
    _buffers.assign(1, Buffer{});
    // Deleting the old names here could hit objects of the new context, which may use the same
    // numbers.
    _textures.assign(1, Texture{});
    _programs.assign(1, Program{});
    resetStateCache();
    GLint bits = 0;
    _gl->getIntegerv(GL_STENCIL_BITS, &bits);
    _stencilBits = bits;
    // Unit 0 stays the active one from here on, so a single cached texture name is enough.
    _gl->activeTexture(GL_TEXTURE0);
    _gl->enable(GL_BLEND);
    _gl->pixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _gl->pixelStorei(GL_PACK_ALIGNMENT, 1);
}

void GlesRenderer::bindArrayBuffer(uint32_t name) {
    if (_arrayBuffer != name) {
        _gl->bindBuffer(GL_ARRAY_BUFFER, name);
        _arrayBuffer = name;
    }
}

void GlesRenderer::bindIndexBuffer(uint32_t name) {
    if (_indexBuffer != name) {
        _gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
        _indexBuffer = name;
    }
}

// Takes the first dead slot from 1 up before growing the vector, so an id can come back after a
// release: with 1 and 3 live and 2 dead, the new buffer gets id 2. Storage waits for the first
// upload.
uint32_t GlesRenderer::doCreateBuffer(GpuHandle::Kind kind) {
    Buffer b;
    _gl->genBuffers(1, &b.name);
    b.index = kind == GpuHandle::Kind::IndexBuffer;
    b.live = true;
    for (size_t i = 1; i < _buffers.size(); ++i) {
        if (!_buffers[i].live) {
            _buffers[i] = b;
            return static_cast<uint32_t>(i);
        }
    }
    _buffers.push_back(b);
    return static_cast<uint32_t>(_buffers.size() - 1);
}

// An id that is out of range or released is ignored. The kind recorded at creation decides the
// binding point, not the argument.
void GlesRenderer::doUploadBuffer(uint32_t id, GpuHandle::Kind, const void* data, size_t bytes) {
    if (id >= _buffers.size() || !_buffers[id].live) {
        return;
    }
    Buffer& b = _buffers[id];
    GLenum target = b.index ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    if (b.index) {
        bindIndexBuffer(b.name);
    } else {
        bindArrayBuffer(b.name);
    }
    // Storage grows but does not shrink: after 400 bytes, an upload of 300 overwrites the front
    // and leaves the last 100 as they were, while 500 allocates anew.
    if (bytes > b.capacity) {
        _gl->bufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
        b.capacity = bytes;
    } else if (bytes > 0) {
        _gl->bufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
}

// A null `rgba` allocates storage with undefined contents, which is how render targets get theirs.
// The new texture stays bound, so the cached name is updated with it.
uint32_t GlesRenderer::doCreateTexture(int32_t width, int32_t height, const uint8_t* rgba, bool mipMaps,
                                       std::string_view) {
    Texture t;
    _gl->genTextures(1, &t.name);
    t.live = true;
    // Core ES 2.0 cannot generate mipmaps for other sizes, so a 100 by 64 texture goes without
    // them even when asked.
    t.mipMaps = mipMaps && isPowerOfTwo(width) && isPowerOfTwo(height);
    _gl->bindTexture(GL_TEXTURE_2D, t.name);
    _boundTexture = t.name;
    _gl->texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (t.mipMaps) {
        _gl->generateMipmap(GL_TEXTURE_2D);
    }
    // Non-power-of-two textures only sample clamped in ES 2.0.
    _gl->texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    _gl->texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return storeTexture(t);
}

uint32_t GlesRenderer::storeTexture(const Texture& t) {
    for (size_t i = 1; i < _textures.size(); ++i) {
        if (!_textures[i].live) {
            _textures[i] = t;
            return static_cast<uint32_t>(i);
        }
    }
    _textures.push_back(t);
    return static_cast<uint32_t>(_textures.size() - 1);
}

// Makes an empty texture and attaches it as the colour buffer of a new framebuffer, with no
// stencil attached. The framebuffer bound on entry is put back whether or not this succeeds.
uint32_t GlesRenderer::doCreateRenderTarget(int32_t width, int32_t height, std::string_view label) {
    const uint32_t id = doCreateTexture(width, height, nullptr, false, label);
    // The reference stays valid because nothing below adds to _textures.
    Texture& t = _textures[id];
    GLint previous = 0;
    _gl->getIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    _gl->genFramebuffers(1, &t.framebuffer);
    _gl->bindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    _gl->framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.name, 0);
    const bool complete = _gl->checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    _gl->bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        // A device that cannot draw into this texture: the caller draws directly.
        doRelease(GpuHandle::Kind::Texture, id);
        // Slot 0 never holds a texture, so this id cannot be mistaken for a real one.
        return 0;
    }
    return id;
}

void GlesRenderer::doBeginRenderTarget(uint32_t id) {
    if (id >= _textures.size() || !_textures[id].framebuffer) {
        throw runtime::error::IllegalOperationError("the texture is no render target");
    }
    GLint previous = 0;
    _gl->getIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // The window's framebuffer is not 0 on every platform, so the current binding is saved for
    // doEndRenderTarget.
    _drawableFramebuffer = static_cast<uint32_t>(previous);
    if (_boundTexture == _textures[id].name) {
        // No texture is read while it is drawn into.
        _gl->bindTexture(GL_TEXTURE_2D, 0);
        _boundTexture = 0;
    }
    _gl->bindFramebuffer(GL_FRAMEBUFFER, _textures[id].framebuffer);
    _gl->viewport(0, 0, targetWidth(), targetHeight());
    // The scissor must cover the whole target before the clear, or a rectangle left from earlier
    // drawing would keep part of it uncleared. This relies on inRenderTarget() already being true.
    applyScissor(nullptr);
    _gl->clearColor(0, 0, 0, 0);
    _gl->clear(GL_COLOR_BUFFER_BIT);
}

// Goes back to the framebuffer saved by doBeginRenderTarget, so the two must come in pairs. The
// viewport belongs to the context, not to the framebuffer, and has to be restored as well.
void GlesRenderer::doEndRenderTarget() {
    _gl->bindFramebuffer(GL_FRAMEBUFFER, _drawableFramebuffer);
    const PixelRect& vp = viewport();
    _gl->viewport(vp.x, drawableHeight() - (vp.y + vp.height), vp.width, vp.height);
}

void GlesRenderer::doRelease(GpuHandle::Kind kind, uint32_t id) noexcept {
    if (kind == GpuHandle::Kind::Texture) {
        if (id < _textures.size() && _textures[id].live) {
            // GL resets the binding of a deleted texture to 0, and the cache has to say the same.
            if (_boundTexture == _textures[id].name) {
                _boundTexture = 0;
            }
            if (_textures[id].framebuffer) {
                _gl->deleteFramebuffers(1, &_textures[id].framebuffer);
            }
            _gl->deleteTextures(1, &_textures[id].name);
            _textures[id] = Texture{};
        }
        return;
    }
    if (id < _buffers.size() && _buffers[id].live) {
        // GL may give a deleted buffer's name to the next one created. Were the old name still
        // cached, the upload to that new buffer would skip its bind and miss it.
        if (_arrayBuffer == _buffers[id].name) {
            _arrayBuffer = 0;
        }
        if (_indexBuffer == _buffers[id].name) {
            _indexBuffer = 0;
        }
        _gl->deleteBuffers(1, &_buffers[id].name);
        _buffers[id] = Buffer{};
    }
}

// Compiles both stages, links them and looks up the uniforms; a compile or link failure throws
// with GL's log. Programs are added at the end and not released one by one, so an id holds until
// the whole list is emptied.
uint32_t GlesRenderer::doRegisterProgram(const std::string& name, const ProgramSource& source) {
    auto compile = [&](GLenum type, const std::string& src, const char* stage) {
        GLuint shader = _gl->createShader(type);
        const char* text = src.c_str();
        _gl->shaderSource(shader, 1, &text, nullptr);
        _gl->compileShader(shader);
        GLint ok = 0;
        _gl->getShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024] = {0};
            _gl->getShaderInfoLog(shader, sizeof log - 1, nullptr, log);
            _gl->deleteShader(shader);
            throw runtime::error::Error("cannot compile the " + std::string(stage) + " shader of the program \"" +
                                        name + "\": " + log);
        }
        return shader;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, source.vertexShader, "vertex");
    GLuint fs = 0;
    // Without this catch, a fragment shader that fails to compile would leak the vertex shader
    // made before it.
    try {
        fs = compile(GL_FRAGMENT_SHADER, source.fragmentShader, "fragment");
    } catch (...) {
        _gl->deleteShader(vs);
        throw;
    }
    GLuint program = _gl->createProgram();
    _gl->attachShader(program, vs);
    _gl->attachShader(program, fs);
    // Puts attribute i of the source at location i, which doDraw feeds from entry i of the vertex
    // layout, so both lists must be in the same order. GL applies these bindings when linking, so
    // they have to come first.
    for (size_t i = 0; i < source.attributes.size(); ++i) {
        _gl->bindAttribLocation(program, static_cast<GLuint>(i), source.attributes[i].c_str());
    }
    _gl->linkProgram(program);
    // Shaders still attached to a program are only marked here and go when the program is deleted.
    _gl->deleteShader(vs);
    _gl->deleteShader(fs);
    GLint ok = 0;
    _gl->getProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        _gl->getProgramInfoLog(program, sizeof log - 1, nullptr, log);
        _gl->deleteProgram(program);
        throw runtime::error::Error("cannot link the program \"" + name + "\": " + log);
    }
    Program p;
    p.name = program;
    // A uniform that the program lacks, or that the linker dropped as unused, gives -1, hence the
    // tests for >= 0 before use.
    p.mvp = _gl->getUniformLocation(program, "uMvp");
    p.alpha = _gl->getUniformLocation(program, "uAlpha");
    p.texture = _gl->getUniformLocation(program, "uTexture");
    // glUniform1i acts on the program in use. The sampler's unit is stored in the program, so
    // setting it once is enough.
    _gl->useProgram(program);
    _currentProgram = program;
    if (p.texture >= 0) {
        _gl->uniform1i(p.texture, 0);
    }
    _programs.push_back(p);
    return static_cast<uint32_t>(_programs.size() - 1);
}

void GlesRenderer::doBeginFrame(uint32_t clearColor) {
    // glClear obeys the scissor and the stencil write mask, so both are reset first; a narrow mask
    // left by doSetStencil would let old stencil bits survive into this frame.
    _gl->disable(GL_SCISSOR_TEST);
    _gl->disable(GL_STENCIL_TEST);
    _gl->stencilMask(0xFF);
    _gl->stencilFunc(GL_ALWAYS, 0, 0xFF);
    _gl->stencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    _gl->viewport(0, 0, drawableWidth(), drawableHeight());
    _gl->clearColor(static_cast<GLfloat>((clearColor >> 16) & 0xFF) / 255.0f,
                    static_cast<GLfloat>((clearColor >> 8) & 0xFF) / 255.0f,
                    static_cast<GLfloat>(clearColor & 0xFF) / 255.0f, 1.0f);
    _gl->clearStencil(0);
    _gl->clear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const PixelRect& vp = viewport();
    // GL counts rows from the bottom; the engine's pixels from the top.
    _gl->viewport(vp.x, drawableHeight() - (vp.y + vp.height), vp.width, vp.height);
    // After this the test stays on until the frame ends, so doSetScissor only has to change the
    // rectangle.
    applyScissor(nullptr);
    _gl->enable(GL_SCISSOR_TEST);
}

void GlesRenderer::doEndFrame() {
    _gl->disable(GL_SCISSOR_TEST);
    _gl->disable(GL_STENCIL_TEST);
}

// Null stands for the whole target, or for the viewport when drawing to the window. Negative sizes
// become 0, since GL rejects them and would keep the old rectangle; a size of 0 lets nothing
// through.
void GlesRenderer::applyScissor(const PixelRect* rect) {
    if (inRenderTarget()) {
        // A target's rows are GL's rows: its top row is the texture's first.
        const PixelRect whole{0, 0, targetWidth(), targetHeight()};
        const PixelRect& r = rect ? *rect : whole;
        _gl->scissor(r.x, r.y, r.width > 0 ? r.width : 0, r.height > 0 ? r.height : 0);
        return;
    }
    const PixelRect& r = rect ? *rect : viewport();
    int32_t w = r.width > 0 ? r.width : 0;
    int32_t h = r.height > 0 ? r.height : 0;
    // In a drawable 100 high, a rectangle at y 10 with height 20 starts at GL row 100 - 30 = 70.
    _gl->scissor(r.x, drawableHeight() - (r.y + h), w, h);
}

void GlesRenderer::doSetScissor(const PixelRect* rect) {
    applyScissor(rect);
}

void GlesRenderer::doSetStencil(const StencilState& s) {
    if (!s.enabled) {
        _gl->disable(GL_STENCIL_TEST);
        return;
    }
    _gl->enable(GL_STENCIL_TEST);
    _gl->stencilFunc(function(s.function), s.reference, s.readMask);
    _gl->stencilMask(s.writeMask);
    // The middle action is for a failed depth test, which nothing here enables, so fail and pass
    // decide.
    _gl->stencilOp(action(s.fail), GL_KEEP, action(s.pass));
}

// The vertex buffer, layout and index buffer must be set, as they are used without a check; the
// texture may be null. A program id past the end of the list draws nothing.
void GlesRenderer::doDraw(const DrawCall& call) {
    if (call.program >= _programs.size()) {
        return;
    }
    const Program& program = _programs[call.program];
    if (_currentProgram != program.name) {
        _gl->useProgram(program.name);
        _currentProgram = program.name;
    }
    if (!_blendKnown || !(_blend == call.blend)) {
        // Replacing what is there needs no blending: with blending off, a
        // software rasteriser writes without reading, and an opaque draw
        // over a whole tile lets it drop what lay beneath.
        const bool replace = call.blend == BlendFactors{BlendFactor::One, BlendFactor::Zero};
        // _blendOff means something only once _blendKnown is set, so the first draw after a reset
        // sends the switch regardless. Going from Normal to Add then sends just new factors, and
        // from Add to None just the switch.
        if (!_blendKnown || replace != _blendOff) {
            replace ? _gl->disable(GL_BLEND) : _gl->enable(GL_BLEND);
            _blendOff = replace;
        }
        if (!replace) _gl->blendFunc(factor(call.blend.source), factor(call.blend.destination));
        _blend = call.blend;
        _blendKnown = true;
    }
    const Buffer& vb = _buffers[call.vertexBuffer->id()];
    // glVertexAttribPointer records the buffer bound at the time of the call, so this bind must
    // come first.
    bindArrayBuffer(vb.name);
    const VertexLayout& layout = *call.layout;
    for (int32_t i = 0; i < layout.count; ++i) {
        const VertexAttribute& a = layout.attributes[static_cast<size_t>(i)];
        bool bytes = a.kind == VertexAttribute::Kind::UnsignedByteNormalized;
        _gl->vertexAttribPointer(static_cast<GLuint>(i), a.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                                 bytes ? GL_TRUE : GL_FALSE, layout.stride,
                                 reinterpret_cast<const void*>(static_cast<uintptr_t>(a.offset)));
    }
    // Only the difference is switched: going from four attributes to two disables 2 and 3, and
    // going on to three enables just 2. An array left enabled could make GL read past the end of a
    // buffer the new layout does not describe.
    for (int32_t i = layout.count; i < _enabledAttributes; ++i) {
        _gl->disableVertexAttribArray(static_cast<GLuint>(i));
    }
    for (int32_t i = _enabledAttributes; i < layout.count; ++i) {
        _gl->enableVertexAttribArray(static_cast<GLuint>(i));
    }
    _enabledAttributes = layout.count;
    bindIndexBuffer(_buffers[call.indexBuffer->id()].name);

    if (call.texture) {
        // Filter and wrap settings belong to the texture object in ES 2.0, so the last ones sent
        // are remembered in `t`. glTexParameteri acts on the bound texture, so the bind comes
        // before them.
        Texture& t = _textures[call.texture->id()];
        if (_boundTexture != t.name) {
            _gl->bindTexture(GL_TEXTURE_2D, t.name);
            _boundTexture = t.name;
        }
        GLint filter = call.smoothing == TextureSmoothing::None ? GL_NEAREST : GL_LINEAR;
        if (t.filter != filter) {
            GLint minFilter = filter;
            if (t.mipMaps) {
                minFilter = call.smoothing == TextureSmoothing::None        ? GL_NEAREST_MIPMAP_NEAREST
                            : call.smoothing == TextureSmoothing::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                                              : GL_LINEAR_MIPMAP_NEAREST;
            }
            _gl->texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
            _gl->texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            t.filter = filter;
        }
        if (t.repeat != call.repeat) {
            GLint wrap = call.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            _gl->texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            _gl->texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            t.repeat = call.repeat;
        }
    }
    if (program.mvp >= 0) {
        _gl->uniformMatrix4fv(program.mvp, 1, GL_FALSE, call.mvp.data());
    }
    if (program.alpha >= 0) {
        _gl->uniform4fv(program.alpha, 1, call.alpha.data());
    }
    // The last argument is a byte offset into the bound index buffer: with two bytes an index, a
    // first index of 6 starts at byte 12.
    _gl->drawElements(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_SHORT,
                      reinterpret_cast<const void*>(static_cast<uintptr_t>(call.firstIndex) * 2));
}

// An empty rectangle, or one reaching outside the drawable, gives false and leaves `rgba` alone.
// Otherwise `rgba` is resized to four bytes a pixel, top row first.
bool GlesRenderer::readPixels(const PixelRect& rect, std::vector<uint8_t>& rgba) {
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.width > drawableWidth() ||
        rect.y + rect.height > drawableHeight()) {
        return false;
    }
    size_t row = static_cast<size_t>(rect.width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(rect.height));
    _gl->readPixels(rect.x, drawableHeight() - (rect.y + rect.height), rect.width, rect.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    // Turns the rows over: with a height of 3, output row 0 comes from GL's row 2, row 1 from 1
    // and row 2 from 0.
    for (int32_t y = 0; y < rect.height; ++y) {
        std::memcpy(rgba.data() + static_cast<size_t>(y) * row,
                    bottomUp.data() + static_cast<size_t>(rect.height - 1 - y) * row, row);
    }
    return true;
}

}  // namespace engine::render
