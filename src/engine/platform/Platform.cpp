/*
 * Holds the state that concrete platforms share and turns their calls into notices, frames and
 * queued pointer events. Subclasses feed it through the protected methods; the engine drains the
 * pointer queue and receives frames through the one handler. State is stored before the matching
 * notice goes out, so listeners that read the platform see the new values.
 */
#include "engine/platform/Platform.h"

#include "engine/notice/Notice.h"
#include "engine/notice/ResizeNotice.h"
#include "engine/notice/KeyCodeNotice.h"
#include "engine/input/TextInputNotice.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"

namespace engine::platform {

ORVIK_DEFINE_CLASS(Platform, "engine.platform::Platform", runtime::Object)

Platform::~Platform() = default;

void Platform::setFrameHandler(FrameHandler handler) {
    // Only replacing one handler by another is refused; an empty one passes, so a new consumer can
    // attach after the old one has detached.
    if (handler && _frameHandler) {
        throw runtime::error::IllegalOperationError("the platform already has a frame handler");
    }
    _frameHandler = std::move(handler);
}

void Platform::takePointerEvents(std::vector<input::PointerEvent>& out) {
    out.clear();
    // Swapping hands over the events without copying and leaves the queue with the caller's
    // emptied buffer, whose capacity is reused.
    out.swap(_pointers);
}

void Platform::sendText(std::string text) {
    input::TextInputNotice n(std::move(text));
    dispatchNotice(n);
}

void Platform::sendKey(input::Key key) {
    input::TextInputNotice n(key);
    dispatchNotice(n);
}

void Platform::sendKeyCode(int32_t keyCode, bool down) {
    notice::KeyCodeNotice n(keyCode, down);
    dispatchNotice(n);
}

void Platform::requestQuit() {
    if (_quitRequested) {
        return;
    }
    // Set before dispatching, so a listener that calls requestQuit again returns early instead of
    // sending a second notice.
    _quitRequested = true;
    notice::Notice e(notice::Notice::EXITING);
    dispatchNotice(e);
}

bool Platform::deliverFrame(double dt) {
    if (!_framesWanted || !_frameHandler) {
        return false;
    }
    // A copy: the handler may detach itself.
    FrameHandler handler = _frameHandler;
    handler(dt);
    return true;
}

void Platform::setActive(bool active) {
    if (active == _active) {
        return;
    }
    _active = active;
    notice::Notice e(active ? notice::Notice::ACTIVATE : notice::Notice::DEACTIVATE);
    dispatchNotice(e);
}

void Platform::setSize(double width, double height, int32_t drawableWidth, int32_t drawableHeight,
                       double factor, bool notify) {
    bool changed = width != _width || height != _height || factor != _contentScaleFactor ||
                   drawableWidth != _drawableWidth || drawableHeight != _drawableHeight;
    _width = width;
    _height = height;
    _drawableWidth = drawableWidth;
    _drawableHeight = drawableHeight;
    _contentScaleFactor = factor;
    if (changed && notify) {
        notice::ResizeNotice e(width, height);
        dispatchNotice(e);
    }
}

}  // namespace engine::platform
