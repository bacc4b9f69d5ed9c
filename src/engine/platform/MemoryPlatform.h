#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/render/RecordingRenderer.h"

namespace engine::platform {

// A platform without window, GPU or clock, for tests of code built on the
// engine: the test advances frames by hand with the dt it chooses and plays
// the window's notices (activation, resize, close).
class MemoryPlatform : public Platform {
    ORVIK_CLASS(MemoryPlatform)
public:
    // An argument error for a size or scale factor that is negative, zero or not finite.
    MemoryPlatform(double width = 1280, double height = 800, double contentScaleFactor = 1);

    // One frame of exactly `dt` seconds, if frames are wanted; returns whether
    // it was delivered. An argument error for a negative or non-finite dt.
    bool advanceFrame(double dt);
    // `count` frames of `dt` each; returns how many were delivered.
    int32_t advanceFrames(int32_t count, double dt);

    void activate() { setActive(true); }
    void deactivate() { setActive(false); }
    // The window gets a new size (window units), and a new scale factor when given one.
    void resize(double width, double height);
    void resize(double width, double height, double contentScaleFactor);
    // The window's close button.
    void close() { requestQuit(); }
    // A finger (or the mouse, id 0) at a point in window units; the engine
    // takes the changes at its next frame.
    void pointerDown(int32_t id, double x, double y) { queuePointer({input::PointerEvent::Kind::Down, id, x, y}); }
    void pointerMove(int32_t id, double x, double y) { queuePointer({input::PointerEvent::Kind::Move, id, x, y}); }
    void pointerUp(int32_t id, double x, double y) { queuePointer({input::PointerEvent::Kind::Up, id, x, y}); }
    // The mouse wheel turned by notches (positive deltaY: away from the user) with the mouse at a point.
    void wheel(double x, double y, double deltaY, double deltaX = 0) {
        queuePointer({input::PointerEvent::Kind::Wheel, 0, x, y, deltaX, deltaY});
    }
    // Typing, as the window's text input reports it.
    void typeText(std::string text) { sendText(std::move(text)); }
    void pressKey(input::Key key) { sendKey(key); }
    void keyCode(int32_t code, bool down) { sendKeyCode(code, down); }

    render::Renderer& renderer() override { return _renderer; }
    // The renderer, which keeps the last frame's draws.
    render::RecordingRenderer& recordingRenderer() noexcept { return _renderer; }
    // As if the GPU context had been lost and made again.
    void recreateGraphicsContext() { _renderer.contextRecreated(); }
    void present() override { ++_presentedFrames; }
    uint64_t presentedFrames() const noexcept { return _presentedFrames; }

private:
    render::RecordingRenderer _renderer;
    uint64_t _presentedFrames = 0;
};

}  // namespace engine::platform
