/*
 * Joins a platform, a stage and a renderer into one frame loop. The platform calls the frame
 * handler, which advances time, touches, animation and listeners if the engine is started, and
 * then draws unless rendering is suspended. Input and window notices arrive separately through
 * listeners set up in the constructor and are passed on to the stage or its focused object.
 * `start`, `stop` and `dispose` set the flags that steer the loop, then tell the platform whether
 * frames are wanted. The handlers hold a bare `this`, so they must be detached before the engine
 * is gone.
 */
#include "engine/core/Engine.h"

#include <cmath>

#include "engine/animation/AnimationClock.h"
#include "engine/notice/EnterFrameNotice.h"
#include "engine/notice/Notice.h"
#include "engine/notice/ResizeNotice.h"
#include "engine/notice/KeyCodeNotice.h"
#include "engine/input/TextInputNotice.h"
#include "engine/input/TouchProcessor.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"

namespace engine::core {

using runtime::geom::Rectangle;

namespace {

// Rounds to whole pixels: 10.4 units at factor 1.5 give 15.6, so 16. Infinity and NaN give 0, and
// large values are held at one billion either way, because converting a double outside the range
// of int32_t is undefined.
int32_t toPixels(double units, double factor) {
    double p = std::round(units * factor);
    if (!std::isfinite(p)) {
        return 0;
    }
    if (p > 1e9) {
        return 1000000000;
    }
    if (p < -1e9) {
        return -1000000000;
    }
    return static_cast<int32_t>(p);
}

}  // namespace

Engine::Engine(std::shared_ptr<platform::Platform> platform, RootFactory rootFactory)
    : _platform(std::move(platform)), _rootFactory(std::move(rootFactory)) {
    if (!_platform) {
        throw runtime::error::ArgumentError("platform must not be null");
    }
    if (!_rootFactory) {
        throw runtime::error::ArgumentError("root factory must not be empty");
    }
    // The frame handler is set before any notice listener, so if the platform throws here no
    // listener is left registered.
    _platform->setFrameHandler([this](double dt) { onFrame(dt); });
    _stage = std::make_shared<displaylist::Stage>(_platform->stageWidth(), _platform->stageHeight());
    _touchProcessor = std::make_unique<input::TouchProcessor>(*_stage);
    _pointers.reserve(32);
    updateNativeScale();
    _stage->setFocusHandler([this](bool wanted) { _platform->setTextInputActive(wanted); });
    // Typing goes to the focused object while it is on the stage.
    auto forward = [this](notice::Notice& n) {
        auto* typed = dynamic_cast<input::TextInputNotice*>(&n);
        auto focus = _stage->focus();
        if (!focus) {
            // The focused object is gone: nobody wants text any more.
            _platform->setTextInputActive(false);
            return;
        }
        if (!typed) {
            return;
        }
        // An object taken off the stage while focused gives up the focus at the next typing
        // notice, and that notice is dropped.
        if (!focus->stage()) {
            _stage->setFocus(nullptr);
            return;
        }
        // The focused object gets its own copy, so dispatching it does not alter the notice the
        // platform is still handing round.
        input::TextInputNotice copy = *typed;
        focus->dispatchNotice(copy);
    };
    _textListener = _platform->addNoticeListener(input::TextInputNotice::TEXT_INPUT, forward);
    _keyListener = _platform->addNoticeListener(input::TextInputNotice::KEY_DOWN, forward);
    // Key codes go to the stage, whatever has the focus: the board's keys listen there.
    auto toStage = [this](notice::Notice& n) {
        if (auto* key = dynamic_cast<notice::KeyCodeNotice*>(&n)) {
            notice::KeyCodeNotice copy = *key;
            _stage->dispatchNotice(copy);
        }
    };
    _keyCodeDownListener = _platform->addNoticeListener(notice::KeyCodeNotice::KEY_CODE_DOWN, toStage);
    _keyCodeUpListener = _platform->addNoticeListener(notice::KeyCodeNotice::KEY_CODE_UP, toStage);
    _activateListener = _platform->addNoticeListener(notice::Notice::ACTIVATE, [this](notice::Notice&) {
        if (_suspendOnDeactivate) {
            start();
        }
    });
    _deactivateListener = _platform->addNoticeListener(notice::Notice::DEACTIVATE, [this](notice::Notice&) {
        // Touches are ended whether or not the engine suspends. It happens before `stop`, as no
        // later frame is sure to come and end them.
        _touchProcessor->endTouches(_time);
        if (_suspendOnDeactivate) {
            stop(true);
        }
    });
    _resizeListener = _platform->addNoticeListener(notice::Notice::RESIZE, [this](notice::Notice& e) {
        auto* resize = dynamic_cast<notice::ResizeNotice*>(&e);
        if (!resize) {
            return;
        }
        // The scale is brought up to date first, so "resize" listeners on the stage read the new
        // one.
        updateNativeScale();
        notice::ResizeNotice onStage(resize->width(), resize->height());
        _stage->dispatchNotice(onStage);
    });
    // Frames are wanted from here on, even before `start`: an engine that is not started still
    // draws its stage.
    updateFramesWanted();
}

Engine::~Engine() {
    dispose();
}

Engine::RootFactory Engine::rootFactoryOf(const runtime::ClassInfo& rootClass) {
    if (!rootClass.isSubclassOf(displaylist::DisplayObject::staticClass())) {
        throw runtime::error::ArgumentError("root class is no display object class: " + rootClass.qualifiedName());
    }
    if (!rootClass.canCreate()) {
        throw runtime::error::ArgumentError("root class cannot be made without arguments: " +
                                            rootClass.qualifiedName());
    }
    // The factory keeps a pointer to the class info, which must therefore outlive it. If the
    // created object is no display object the cast gives null, which `createRoot` turns into a
    // type error.
    const runtime::ClassInfo* cls = &rootClass;
    return [cls]() -> displaylist::DisplayObjectPtr {
        return std::dynamic_pointer_cast<displaylist::DisplayObject>(cls->create());
    };
}

void Engine::start() {
    if (_disposed) {
        return;
    }
    // The clock restarts only on the change from stopped to started. A second `start` on a running
    // engine would otherwise discard the time since the last frame.
    if (!_started) {
        _started = true;
        _platform->restartFrameClock();
    }
    _renderingSuspended = false;
    updateFramesWanted();
}

void Engine::stop(bool suspendRendering) {
    if (_disposed) {
        return;
    }
    _started = false;
    _renderingSuspended = suspendRendering;
    updateFramesWanted();
}

void Engine::setViewPort(const Rectangle& viewPort) {
    _stage->setViewPort(viewPort);
}

void Engine::setMultitouchEnabled(bool value) noexcept {
    _multitouchEnabled = value;
    _touchProcessor->setMultitouch(value);
}

void Engine::setSupportHighResolutions(bool value) {
    _supportHighResolutions = value;
    updateNativeScale();
}

Engine::ListenerId Engine::addFrameListener(FrameListener listener) {
    if (!listener) {
        throw runtime::error::ArgumentError("listener must not be empty");
    }
    // Frame listeners are ordinary listeners for the engine's own "enterFrame", which is why their
    // ids can be removed through `removeNoticeListener`.
    return addNoticeListener(notice::Notice::ENTER_FRAME, [fn = std::move(listener)](notice::Notice& e) {
        if (auto* frame = dynamic_cast<notice::EnterFrameNotice*>(&e)) {
            fn(frame->passedTime());
        }
    });
}

// Each step that runs application code may dispose the engine, so the flag is read again after it
// and the rest of the frame is skipped. A plain `stop` during the frame does not cut the remaining
// steps short; it takes effect from the next frame.
void Engine::onFrame(double dt) {
    if (_disposed) {
        return;
    }
    if (_started) {
        if (!_root) {
            createRoot();
        }
        // A "rootCreated" listener may have stopped or disposed the engine.
        if (_disposed) {
            return;
        }
        if (_started) {
            ++_frameCount;
            // Time moves on before the touches are processed, so they carry this frame's time:
            // with 2.0 seconds so far and a dt of 0.5, they are stamped 2.5.
            _time += dt;
            _platform->takePointerEvents(_pointers);
            if (!_pointers.empty()) {
                _touchProcessor->process(_pointers, _stage->viewPort(), _time);
                if (_disposed) {
                    return;
                }
            }
            animation::AnimationClock::main().advanceTime(dt);
            if (_disposed) {
                return;
            }
            notice::EnterFrameNotice frame(dt);
            dispatchNotice(frame);
            if (_disposed) {
                return;
            }
            // The stage gets a notice of its own, separate from the one the engine's listeners
            // have just handled.
            notice::EnterFrameNotice onStage(dt);
            _stage->broadcastNotice(onStage);
            if (_disposed) {
                return;
            }
        }
    }
    // Read after the listeners have run, so one that stops the engine with rendering suspended
    // also prevents this frame's drawing.
    if (!_renderingSuspended) {
        render();
        _platform->present();
    }
}

void Engine::createRoot() {
    displaylist::DisplayObjectPtr root = _rootFactory();
    if (!root) {
        throw runtime::error::TypeError("the root factory made no display object");
    }
    // The root is stored before it is announced, so "rootCreated" listeners can read it and the
    // next frame does not make another. When the factory fails, the field stays null and the next
    // started frame tries again.
    _root = root;
    _stage->addChildAt(root, 0);
    notice::Notice created(notice::Notice::ROOT_CREATED);
    dispatchNotice(created);
}

void Engine::render() {
    render::Renderer& renderer = _platform->renderer();
    double factor = _platform->contentScaleFactor();
    const Rectangle& vp = _stage->viewPort();
    // The viewport is in window units and the renderer takes pixels: a viewport of 640 by 480 at
    // factor 2 becomes 1280 by 960.
    render::PixelRect pixels{toPixels(vp.x, factor), toPixels(vp.y, factor), toPixels(vp.width, factor),
                             toPixels(vp.height, factor)};
    renderer.beginFrame(_platform->drawableWidth(), _platform->drawableHeight(), pixels, _stage->color());
    // Made at the first drawing and kept for later ones. It is built on this renderer, so the
    // platform has to go on returning the same one.
    if (!_renderState) {
        _renderState = std::make_unique<render::RenderState>(renderer);
    }
    _renderState->nextFrame(_stage->stageWidth(), _stage->stageHeight(), pixels);
    _stage->render(*_renderState, 1.0);
    // The open batch is finished before the draw calls are read, so that its quads are part of the
    // count.
    _renderState->finishQuadBatch();
    _lastDrawCalls = renderer.drawCalls();
    renderer.endFrame();
}

void Engine::dispose() {
    if (_disposed) {
        return;
    }
    // Set first, so a call that comes back here during the detaching returns at once, and
    // `updateFramesWanted` can no longer ask for frames.
    _disposed = true;
    _started = false;
    _platform->setFrameHandler(nullptr);
    _platform->removeNoticeListener(_activateListener);
    _platform->removeNoticeListener(_deactivateListener);
    _platform->removeNoticeListener(_resizeListener);
    _platform->removeNoticeListener(_textListener);
    _platform->removeNoticeListener(_keyListener);
    _platform->removeNoticeListener(_keyCodeDownListener);
    _platform->removeNoticeListener(_keyCodeUpListener);
    // The stage is shared and may outlive the engine, so its focus handler must not keep pointing
    // here.
    _stage->setFocusHandler(nullptr);
    _platform->setFramesWanted(false);
}

void Engine::updateNativeScale() {
    _stage->setNativeContentScaleFactor(_supportHighResolutions ? _platform->contentScaleFactor() : 1.0);
}

void Engine::updateFramesWanted() {
    // Being stopped does not matter here: a stopped engine still draws, so only suspended
    // rendering or disposal ends the frames.
    _platform->setFramesWanted(!_disposed && !_renderingSuspended);
}

}  // namespace engine::core
