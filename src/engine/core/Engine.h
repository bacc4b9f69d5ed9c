#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <vector>

#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/Stage.h"
#include "engine/input/PointerEvent.h"
#include "engine/notice/NoticeDispatcher.h"
#include "engine/platform/Platform.h"
#include "runtime/geom/Rectangle.h"

namespace runtime {
class ClassInfo;
}

namespace engine::render {
class RenderState;
}

namespace engine::input {
class TouchProcessor;
}

namespace engine::core {

// The display engine on a platform: a stage with the application's root
// display object, the frame loop and the renderer.
//
// The root is made by the root factory at the first frame after the first
// `start`, added to the stage as its first child and announced by
// "rootCreated" on the engine. Each frame of a started engine then:
//   0. turns the platform's pointer changes into touches on the stage's
//      objects (input::TouchProcessor), in the order they happened;
//   1. advances the thread's main animation clock
//      (animation::AnimationClock::main()) by dt in seconds, then calls the
//      frame listeners (addFrameListener) with dt, in the order they were added;
//   2. broadcasts "enterFrame" (notice::EnterFrameNotice) to every display
//      object on the stage that listens for it, parents before children;
//   3. draws: the window is cleared with the stage's colour and the stage
//      drawn into the viewport; then the platform presents the frame.
// A stopped engine advances nothing; unless its rendering is suspended it
// still draws. With `suspendOnDeactivate`, the application's deactivation
// stops the engine with its rendering suspended (no frames at all) and its
// activation starts it again. dt after a start counts from the start.
//
// The stage reports the window's resizes ("resize" on the stage, with the
// window's new size) and changes nothing by itself: the stage size and the
// viewport are the application's (a resize policy) to set.
class Engine : public notice::NoticeDispatcher {
public:
    using RootFactory = std::function<displaylist::DisplayObjectPtr()>;
    using FrameListener = std::function<void(double dt)>;

    // The stage takes the window's size, as does the viewport (at 0, 0).
    // An argument error for a null platform or an empty factory; an
    // illegal-operation error when the platform has an engine already.
    Engine(std::shared_ptr<platform::Platform> platform, RootFactory rootFactory);
    ~Engine() override;

    // A factory that makes an instance of a registered display class without
    // arguments. An argument error when the class is no display object class
    // or cannot be made so.
    static RootFactory rootFactoryOf(const runtime::ClassInfo& rootClass);

    void start();
    // `suspendRendering`: no frames are drawn either (and the platform may sleep).
    void stop(bool suspendRendering = false);
    bool isStarted() const noexcept { return _started; }
    bool isRenderingSuspended() const noexcept { return _renderingSuspended; }
    bool suspendOnDeactivate() const noexcept { return _suspendOnDeactivate; }
    void setSuspendOnDeactivate(bool value) noexcept { _suspendOnDeactivate = value; }

    const std::shared_ptr<platform::Platform>& platform() const noexcept { return _platform; }
    const displaylist::StagePtr& stage() const noexcept { return _stage; }
    // The root display object, or null before it is made.
    const displaylist::DisplayObjectPtr& root() const noexcept { return _root; }

    // In window units (the stage's viewport).
    const runtime::geom::Rectangle& viewPort() const noexcept { return _stage->viewPort(); }
    void setViewPort(const runtime::geom::Rectangle& viewPort);
    // Device pixels per stage unit (see Stage::contentScaleFactor).
    double contentScaleFactor() const noexcept { return _stage->contentScaleFactor(); }

    // Frame listeners hear every advanced frame with its dt (seconds).
    ListenerId addFrameListener(FrameListener listener);
    bool removeFrameListener(ListenerId id) { return removeNoticeListener(id); }
    // Frames advanced so far.
    uint64_t frameCount() const noexcept { return _frameCount; }

    // Draws the current tree now (not presented); frames call it by themselves.
    void render();
    // Draw calls of the last drawn frame.
    int32_t lastDrawCalls() const noexcept { return _lastDrawCalls; }

    // Detaches the engine from the platform; it makes no more frames. The
    // display tree stays as it is.
    void dispose();
    bool isDisposed() const noexcept { return _disposed; }

    // Settings taken from the application at start-up. High-resolution
    // support decides whether the content scale factor counts device pixels
    // (true) or window units; the others are kept for the input and GPU
    // parts that read them.
    bool supportHighResolutions() const noexcept { return _supportHighResolutions; }
    void setSupportHighResolutions(bool value);
    bool multitouchEnabled() const noexcept { return _multitouchEnabled; }
    void setMultitouchEnabled(bool value) noexcept;
    input::TouchProcessor& touchProcessor() noexcept { return *_touchProcessor; }
    // Seconds of advanced frames since the first start (the touches' clock).
    double time() const noexcept { return _time; }
    bool simulateMultitouch() const noexcept { return _simulateMultitouch; }
    void setSimulateMultitouch(bool value) noexcept { _simulateMultitouch = value; }
    bool enableErrorChecking() const noexcept { return _enableErrorChecking; }
    void setEnableErrorChecking(bool value) noexcept { _enableErrorChecking = value; }
    int32_t antiAliasing() const noexcept { return _antiAliasing; }
    void setAntiAliasing(int32_t value) noexcept { _antiAliasing = value; }

private:
    void onFrame(double dt);
    void createRoot();
    void updateNativeScale();
    void updateFramesWanted();

    std::shared_ptr<platform::Platform> _platform;
    RootFactory _rootFactory;
    displaylist::StagePtr _stage;
    displaylist::DisplayObjectPtr _root;
    ListenerId _activateListener = 0;
    ListenerId _deactivateListener = 0;
    ListenerId _resizeListener = 0;
    ListenerId _textListener = 0;
    ListenerId _keyListener = 0;
    ListenerId _keyCodeDownListener = 0;
    ListenerId _keyCodeUpListener = 0;
    std::unique_ptr<input::TouchProcessor> _touchProcessor;
    std::vector<input::PointerEvent> _pointers;
    double _time = 0;
    uint64_t _frameCount = 0;
    std::unique_ptr<render::RenderState> _renderState;
    int32_t _lastDrawCalls = 0;
    bool _started = false;
    bool _renderingSuspended = false;
    bool _suspendOnDeactivate = false;
    bool _disposed = false;
    bool _supportHighResolutions = true;
    bool _multitouchEnabled = false;
    bool _simulateMultitouch = false;
    bool _enableErrorChecking = false;
    int32_t _antiAliasing = 0;
};

}  // namespace engine::core
