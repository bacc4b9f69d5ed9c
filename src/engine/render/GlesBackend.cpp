/*
 * Loads a small set of OpenGL ES functions by name and uses them to clear the drawable, confine
 * drawing to the viewport and read single pixels back. Construction fills the function table that
 * the later calls go through. beginFrame also records the drawable's size, which readPixel needs
 * for its bounds check and row flip, so before the first frame a read returns false.
 */
#include "engine/render/GlesBackend.h"

#include <GLES2/gl2.h>

#include "runtime/error/IllegalOperationError.h"

namespace engine::render {

struct GlesBackend::Functions {
    PFNGLCLEARCOLORPROC clearColor = nullptr;
    PFNGLCLEARPROC clear = nullptr;
    PFNGLVIEWPORTPROC viewport = nullptr;
    PFNGLSCISSORPROC scissor = nullptr;
    PFNGLENABLEPROC enable = nullptr;
    PFNGLDISABLEPROC disable = nullptr;
    PFNGLGETSTRINGPROC getString = nullptr;
    PFNGLREADPIXELSPROC readPixels = nullptr;
    PFNGLPIXELSTOREIPROC pixelStorei = nullptr;
};

namespace {

// F is deduced from the slot, so the untyped address is cast to exactly the pointer type the field
// declares.
template <class F>
void load(GlesBackend::ProcLoader loader, F& slot, const char* name) {
    void* p = loader(name);
    if (!p) {
        throw runtime::error::IllegalOperationError(std::string("OpenGL ES function missing: ") + name);
    }
    slot = reinterpret_cast<F>(p);
}

std::string text(const GLubyte* s) {
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
}

}  // namespace

GlesBackend::GlesBackend(ProcLoader loader) : _gl(std::make_unique<Functions>()) {
    if (!loader) {
        throw runtime::error::IllegalOperationError("OpenGL ES function loader missing");
    }
    load(loader, _gl->clearColor, "glClearColor");
    load(loader, _gl->clear, "glClear");
    load(loader, _gl->viewport, "glViewport");
    load(loader, _gl->scissor, "glScissor");
    load(loader, _gl->enable, "glEnable");
    load(loader, _gl->disable, "glDisable");
    load(loader, _gl->getString, "glGetString");
    load(loader, _gl->readPixels, "glReadPixels");
    load(loader, _gl->pixelStorei, "glPixelStorei");
    _description = text(_gl->getString(GL_VERSION)) + " | " + text(_gl->getString(GL_RENDERER));
}

GlesBackend::~GlesBackend() = default;

void GlesBackend::beginFrame(int32_t drawableWidth, int32_t drawableHeight, const PixelRect& viewport,
                             uint32_t clearColor) {
    _drawableWidth = drawableWidth;
    _drawableHeight = drawableHeight;
    // glClear honours the scissor, so the test must be off for the area around the viewport to be
    // cleared too.
    _gl->disable(GL_SCISSOR_TEST);
    _gl->viewport(0, 0, drawableWidth, drawableHeight);
    _gl->clearColor(static_cast<GLfloat>((clearColor >> 16) & 0xFF) / 255.0f,
                    static_cast<GLfloat>((clearColor >> 8) & 0xFF) / 255.0f,
                    static_cast<GLfloat>(clearColor & 0xFF) / 255.0f, 1.0f);
    _gl->clear(GL_COLOR_BUFFER_BIT);
    // GL counts rows from the bottom; the engine's pixels from the top.
    GLint glY = drawableHeight - (viewport.y + viewport.height);
    // In a drawable 800 high, a viewport at y 50 with height 600 starts at GL row 800 - 650 = 150.
    _gl->viewport(viewport.x, glY, viewport.width, viewport.height);
    _gl->scissor(viewport.x, glY, viewport.width, viewport.height);
    _gl->enable(GL_SCISSOR_TEST);
}

void GlesBackend::endFrame() {
    _gl->disable(GL_SCISSOR_TEST);
}

bool GlesBackend::readPixel(int32_t x, int32_t y, uint32_t& rgba) {
    if (x < 0 || y < 0 || x >= _drawableWidth || y >= _drawableHeight) {
        return false;
    }
    GLubyte px[4] = {0, 0, 0, 0};
    _gl->pixelStorei(GL_PACK_ALIGNMENT, 1);
    // With a height of 800, the engine's row 0 is GL's row 799.
    _gl->readPixels(x, _drawableHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // Red lands in the top byte and alpha in the lowest, whatever the machine's byte order.
    rgba = (uint32_t(px[0]) << 24) | (uint32_t(px[1]) << 16) | (uint32_t(px[2]) << 8) | uint32_t(px[3]);
    return true;
}

}  // namespace engine::render
