#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

#include "engine/notice/NoticeDispatcher.h"
#include "engine/render/Renderer.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace engine::platform {

// The application runtime beneath the display engine: the window (the
// "runtime stage") with its size in window units and its content scale
// factor (device pixels per window unit), the application's activation
// notices, the frame clock and the graphics device. Everything runs on the
// main thread.
//
// Notices on the platform: "activate" and "deactivate" (only on a change),
// "resize" (an notice::ResizeNotice, when the size or the scale factor
// changes), "exiting" (once, when the application is asked to end), and
// "textInput" and "keyDown" (input::TextInputNotice), "keyCodeDown" and
// "keyCodeUp" (notice::KeyCodeNotice, the board's keys). Pointer changes
// (mouse and fingers) are queued for the engine, which takes them at the
// start of each frame.
class Platform : public runtime::Object, public notice::NoticeDispatcher {
    ORVIK_CLASS(Platform)
public:
    using FrameHandler = std::function<void(double dt)>;

    ~Platform() override;

    // The runtime stage's size in window units.
    double stageWidth() const noexcept { return _width; }
    double stageHeight() const noexcept { return _height; }
    // Device pixels per window unit: drawable size ÷ window size.
    double contentScaleFactor() const noexcept { return _contentScaleFactor; }
    // The drawable's size in device pixels.
    int32_t drawableWidth() const noexcept { return _drawableWidth; }
    int32_t drawableHeight() const noexcept { return _drawableHeight; }
    // Whether the application is in the foreground (the window focused and not minimised).
    bool active() const noexcept { return _active; }

    // The graphics device (a recording one without GPU).
    virtual render::Renderer& renderer() = 0;
    // Shows the frame drawn since the last one.
    virtual void present() = 0;

    // The one consumer of frames (the engine); an empty handler detaches it.
    // An illegal-operation error when a handler is set already.
    void setFrameHandler(FrameHandler handler);
    bool hasFrameHandler() const noexcept { return static_cast<bool>(_frameHandler); }
    // While frames are not wanted none is delivered and the platform may sleep
    // until its next notice.
    void setFramesWanted(bool wanted) noexcept { _framesWanted = wanted; }
    bool framesWanted() const noexcept { return _framesWanted; }
    // The next frame's dt counts from now.
    virtual void restartFrameClock() {}

    // Moves the queued pointer changes, oldest first, into `out` (emptied first).
    void takePointerEvents(std::vector<input::PointerEvent>& out);
    // Whether typed text is wanted (a text field has the focus): on mobile
    // platforms the soft keyboard shows.
    virtual void setTextInputActive(bool active) { _textInputActive = active; }
    bool textInputActive() const noexcept { return _textInputActive; }

    // Ends the application's run after the current pass; "exiting" is sent the first time.
    void requestQuit();
    bool quitRequested() const noexcept { return _quitRequested; }

protected:
    Platform() = default;

    void queuePointer(const input::PointerEvent& event) { _pointers.push_back(event); }
    void sendText(std::string text);
    void sendKey(input::Key key);
    void sendKeyCode(int32_t keyCode, bool down);
    // Hands one frame to the handler, if frames are wanted and a handler is set; false otherwise.
    bool deliverFrame(double dt);
    void setActive(bool active);
    // Takes the window's size (window units), its drawable size (pixels) and
    // the scale factor between them; sends "resize" on a change when asked to.
    void setSize(double width, double height, int32_t drawableWidth, int32_t drawableHeight,
                 double contentScaleFactor, bool notify);

private:
    FrameHandler _frameHandler;
    double _width = 0;
    double _height = 0;
    int32_t _drawableWidth = 0;
    int32_t _drawableHeight = 0;
    double _contentScaleFactor = 1;
    bool _active = true;
    bool _framesWanted = true;
    bool _quitRequested = false;
    bool _textInputActive = false;
    std::vector<input::PointerEvent> _pointers;
};

}  // namespace engine::platform
