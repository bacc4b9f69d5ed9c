#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace engine::platform {

// The desktop platform on SDL2: one window with an OpenGL ES 2.0 context
// (high-DPI aware), the window's focus and minimise events as the
// application's activation notices, its close button as the end of the run,
// and a frame clock paced to the display (or to `frameRate` without vsync).
//
// Headless mode, for tests and CI, uses SDL's "offscreen" video driver (which
// still gives a GL context through EGL where the system has one) and falls
// back to "dummy" (no GL: frames run and nothing is drawn). Only one SDL
// platform may exist at a time; it belongs to the main thread.
class SdlPlatform : public Platform {
    ORVIK_CLASS(SdlPlatform)
public:
    // The code a key of SDL's key symbols is reported with (notice::KeyCodeNotice), 0: none.
    static int32_t boardKeyCode(int32_t sdlKeySymbol) noexcept;

    struct Options {
        std::string title = "Tavimore";
        // The window's size in window units.
        int32_t width = 1280;
        int32_t height = 800;
        bool resizable = true;
        bool headless = false;
        bool vsync = true;
        // The most frames per second (0: no limit); the pace when vsync does not hold frames back.
        double frameRate = 60;
        // A stencil buffer, for drawings that mask through the stencil. None
        // unless asked for, and never a depth buffer: Mesa's software
        // rasteriser gives up its fast paths (plain fills, and dropping what
        // an opaque draw covers) whenever the window has either.
        bool stencil = false;
        // Seconds of the frame clock per second of the wall clock: every
        // frame's dt is the wall time since the last one times this. Tests
        // that play the program through speed its animations up with it;
        // 1 for play (a step that is not positive and finite counts as 1).
        double timeScale = 1;
    };

    // A plain error when SDL cannot start a video driver or open the window,
    // and outside headless mode when there is no display (unless
    // SDL_VIDEODRIVER names the invisible driver SDL fell back to) or when
    // the window gets no GPU context (unless the driver is "dummy", which
    // has none); an illegal-operation error when another SDL platform exists.
    explicit SdlPlatform(const Options& options);
    ~SdlPlatform() override;

    // The video driver in use ("x11", "wayland", "offscreen", "dummy", ...).
    const std::string& videoDriver() const noexcept;
    // Whether a GL context was made (otherwise frames are counted, not drawn).
    bool hasGraphics() const noexcept;
    // Whether the GPU context was lost and no new one could be made (the
    // error that said so has been thrown): the program cannot go on drawing.
    bool graphicsLost() const noexcept;

    // One pass of the loop: the pending notices (waiting for one while no
    // frames are wanted), then one frame when frames are wanted. False once
    // the application is to end.
    bool runOnce();
    // Passes until the application is to end (its window closed).
    void run();

    render::Renderer& renderer() override;
    // SDL's text input events (and the soft keyboard where there is one).
    void setTextInputActive(bool active) override;
    // Replaces the GPU context by a new one, as a device loss does (the
    // renderer then sends "contextCreated"); nothing without GL. A plain
    // error when no new one can be made (graphicsLost() is then true).
    void recreateGraphicsContext();
    void present() override;
    void restartFrameClock() override;

private:
    struct Impl;
    void handle(const void* sdlEvent);
    void updateSize(bool notify);
    void updateActive();
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::platform
