/*
 * Runs the platform on an SDL window with an OpenGL ES 2.0 context, or with a recording renderer
 * when an invisible window has no GL. The constructor starts video, opens the window and picks the
 * renderer; run then repeats runOnce, which drains SDL's events through handle, delivers at most
 * one frame and waits out the rest of the frame period. Events become calls to the base class,
 * which queues pointer changes and sends notices. The SDL resources sit in one Impl, whose
 * destructor also cleans up after a failed construction.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "engine/notice/KeyCodeNotice.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/RecordingRenderer.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"

namespace engine::platform {

ORVIK_DEFINE_CLASS(SdlPlatform, "engine.platform::SdlPlatform", Platform)

namespace {

// SDL's video system and event queue are one per process.
std::atomic<bool> gSdlPlatformAlive{false};

// Starts SDL's video system, with the given driver or SDL's own choice
// (which follows SDL_VIDEODRIVER). True when it runs.
bool startVideo(const char* driver) {
    // The hint is set for this one start and reset afterwards, so a failed attempt with one driver
    // does not steer a later attempt.
    if (driver) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    }
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (driver) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    return ok;
}

}  // namespace

// Owns the window, context, renderer and input state. The constructor fills it step by step, and
// each handle stays null or false until its step has succeeded.
struct SdlPlatform::Impl {
    Options options;
    std::string driver;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<render::Renderer> backend;
    bool videoStarted = false;
    // The context is gone and could not be made again: nothing more can be drawn.
    bool graphicsLost = false;
    bool focused = true;
    bool minimized = false;
    // Ticks per second of SDL's performance counter, the unit in which lastFrame is kept.
    uint64_t frequency = 1;
    uint64_t lastFrame = 0;
    bool mouseDown = false;
    // Where the mouse is (window units), for the wheel's turns.
    double mouseX = 0;
    double mouseY = 0;
    // Fingers down, by SDL's id; a finger's pointer id is 1 + its place here.
    std::vector<SDL_FingerID> fingers;

    ~Impl() {
        // Teardown runs against the order of construction: the renderer goes while its context
        // still exists, then the context, its window and last the video system. Each step tests
        // its own member, so a half-built Impl is released correctly.
        backend.reset();
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    }
};

SdlPlatform::SdlPlatform(const Options& options) {
    // Claims the single place atomically, outside the try block: a refused second platform must
    // not reach the catch below, which would clear the flag that the living one holds.
    if (gSdlPlatformAlive.exchange(true)) {
        throw runtime::error::IllegalOperationError("only one SDL platform can exist at a time");
    }
    try {
        _impl = std::make_unique<Impl>();
        _impl->options = options;
        if (options.headless) {
            // The dummy driver is tried only when offscreen fails to start.
            _impl->videoStarted = startVideo("offscreen") || startVideo("dummy");
        } else {
            _impl->videoStarted = startVideo(nullptr);
        }
        if (!_impl->videoStarted) {
            throw runtime::error::Error(std::string("cannot start the video system: ") + SDL_GetError());
        }
        const char* current = SDL_GetCurrentVideoDriver();
        _impl->driver = current ? current : "?";
        // For example, with SDL_VIDEODRIVER unset and offscreen chosen by SDL this throws, while
        // SDL_VIDEODRIVER=dummy with dummy running is accepted.
        if (!options.headless && (_impl->driver == "offscreen" || _impl->driver == "dummy")) {
            // SDL falls back to an invisible window when there is no display;
            // a window nobody can see is only right when asked for by name.
            const char* asked = SDL_getenv("SDL_VIDEODRIVER");
            if (!asked || _impl->driver != asked) {
                throw runtime::error::Error("cannot open a window: no display found (SDL chose the " +
                                            _impl->driver + " video driver)");
            }
        }

        // These attributes have to be set before the window is created, since SDL chooses the
        // window's pixel format from them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        // Nothing draws through a depth buffer; masks draw through the stencil buffer when asked for.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.stencil ? 8 : 0);

        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
        // A zero or negative size in the options falls back to 1280 by 800.
        int w = options.width > 0 ? options.width : 1280;
        int h = options.height > 0 ? options.height : 800;
        _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                         flags | SDL_WINDOW_OPENGL);
        // A window without GL shows nothing: only invisible ones may go without
        // (headless runs, and SDL's "dummy" driver, which has no GL at all).
        const bool drawsWithoutGl = options.headless || _impl->driver == "dummy";
        if (!_impl->window) {
            const std::string why = SDL_GetError();
            if (!drawsWithoutGl) {
                throw runtime::error::Error("cannot make the GPU context (OpenGL ES 2.0) of the window: " + why);
            }
            // A driver without GL (dummy) still runs frames.
            _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                             h, flags);
        } else {
            // In a headless or dummy run a null context is accepted here and leads to the
            // recording renderer below.
            _impl->context = SDL_GL_CreateContext(_impl->window);
            if (!_impl->context && !drawsWithoutGl) {
                throw runtime::error::Error(std::string("cannot make the GPU context (OpenGL ES 2.0) of the window: ") +
                                            SDL_GetError());
            }
        }
        if (!_impl->window) {
            throw runtime::error::Error(std::string("cannot open the window: ") + SDL_GetError());
        }
        if (_impl->context) {
            // The context is made current before the swap interval is set and the renderer built,
            // as both work on the calling thread's current context.
            SDL_GL_MakeCurrent(_impl->window, _impl->context);
            SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
            _impl->backend = std::make_unique<render::GlesRenderer>(&SDL_GL_GetProcAddress);
        } else {
            // Frames run and nothing is drawn.
            _impl->backend = std::make_unique<render::RecordingRenderer>(false, false);
        }
        // Desktop SDL starts with text input on; the engine turns it on for a focused text field.
        SDL_StopTextInput();
        // The clock starts here, so unless it is restarted the first frame's dt covers the time
        // since construction.
        _impl->frequency = SDL_GetPerformanceFrequency();
        _impl->lastFrame = SDL_GetPerformanceCounter();
        // Records the first size silently: no listener can be attached before the constructor
        // ends.
        updateSize(false);
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the same two steps are done
        // here, in the same order, before the error travels on.
        _impl.reset();
        gSdlPlatformAlive = false;
        throw;
    }
}

SdlPlatform::~SdlPlatform() {
    // SDL is shut down before the flag is cleared; otherwise a new platform could start the video
    // system while this one is still stopping it.
    _impl.reset();
    gSdlPlatformAlive = false;
}

const std::string& SdlPlatform::videoDriver() const noexcept {
    return _impl->driver;
}

bool SdlPlatform::hasGraphics() const noexcept {
    // False with the recording renderer, and also after recreateGraphicsContext has failed,
    // because the context is null then.
    return _impl->context != nullptr;
}

bool SdlPlatform::graphicsLost() const noexcept {
    return _impl->graphicsLost;
}

render::Renderer& SdlPlatform::renderer() {
    return *_impl->backend;
}

void SdlPlatform::setTextInputActive(bool active) {
    // Compares with the base class's value, which must therefore be updated last; SDL is called
    // only on a real change.
    if (active != textInputActive()) {
        if (active) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    Platform::setTextInputActive(active);
}

void SdlPlatform::recreateGraphicsContext() {
    if (!_impl->context) {
        return;
    }
    // The old context is released from the thread before it is deleted. The renderer is told only
    // at the end, when the new context is current and it can make its GPU objects again.
    SDL_GL_MakeCurrent(_impl->window, nullptr);
    SDL_GL_DeleteContext(_impl->context);
    _impl->context = SDL_GL_CreateContext(_impl->window);
    if (!_impl->context) {
        _impl->graphicsLost = true;
        throw runtime::error::Error(std::string("the GPU context was lost and no new one could be made: ") +
                                    SDL_GetError());
    }
    SDL_GL_MakeCurrent(_impl->window, _impl->context);
    SDL_GL_SetSwapInterval(_impl->options.vsync ? 1 : 0);
    _impl->backend->contextRecreated();
}

void SdlPlatform::present() {
    // Without a context there are no buffers to swap, and the frame simply passes.
    if (_impl->context) {
        SDL_GL_SwapWindow(_impl->window);
    }
}

void SdlPlatform::restartFrameClock() {
    // Called after a pause, this keeps the idle time out of the next dt, because runOnce measures
    // from lastFrame.
    _impl->lastFrame = SDL_GetPerformanceCounter();
}

void SdlPlatform::updateSize(bool notify) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_impl->window, &w, &h);
    if (_impl->context) {
        SDL_GL_GetDrawableSize(_impl->window, &pw, &ph);
    } else {
        SDL_GetWindowSizeInPixels(_impl->window, &pw, &ph);
    }
    if (w <= 0 || h <= 0) {
        // Minimised windows may report no size; keep the last one.
        return;
    }
    // The factor comes from the widths alone: 2560 pixels over 1280 units give 2. The check above
    // also keeps a zero width out of the division.
    setSize(w, h, pw, ph, static_cast<double>(pw) / w, notify);
}

void SdlPlatform::updateActive() {
    // Both conditions feed one state, and setActive ignores repeats: minimising a window that then
    // loses focus sends a single "deactivate", and restoring it sends "activate" only once it has
    // focus as well.
    setActive(_impl->focused && !_impl->minimized);
}

void SdlPlatform::handle(const void* sdlEvent) {
    // The argument must point to an SDL_Event; the cast has no way to check it.
    const SDL_Event& ev = *static_cast<const SDL_Event*>(sdlEvent);
    switch (ev.type) {
        case SDL_QUIT:
            requestQuit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events; SDL's mouse copies of them are passed over.
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) {
                _impl->mouseDown = ev.type == SDL_MOUSEBUTTONDOWN;
                _impl->mouseX = ev.button.x;
                _impl->mouseY = ev.button.y;
                queuePointer({_impl->mouseDown ? input::PointerEvent::Kind::Down : input::PointerEvent::Kind::Up, 0,
                              double(ev.button.x), double(ev.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID) {
                // The position is kept even with no button down, since wheel events take it from
                // here; a Move is queued only during a press.
                _impl->mouseX = ev.motion.x;
                _impl->mouseY = ev.motion.y;
                if (_impl->mouseDown) {
                    queuePointer({input::PointerEvent::Kind::Move, 0, double(ev.motion.x), double(ev.motion.y)});
                }
            }
            break;
        case SDL_MOUSEWHEEL:
            if (ev.wheel.which != SDL_TOUCH_MOUSEID) {
                // "Natural" scrolling reports flipped turns; undo that so a positive y always means away from the user.
                const double flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                queuePointer({input::PointerEvent::Kind::Wheel, 0, _impl->mouseX, _impl->mouseY,
                              flip * double(ev.wheel.preciseX), flip * double(ev.wheel.preciseY)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Gives each finger a small, steady pointer id, with 0 left to the mouse. Fingers A
            // and B get 1 and 2; when A lifts, its place becomes -1 and the next finger down takes
            // id 1 while B keeps 2. Erasing the entry instead would renumber B in mid-touch.
            auto& fingers = _impl->fingers;
            size_t slot = 0;
            while (slot < fingers.size() && fingers[slot] != ev.tfinger.fingerId) {
                ++slot;
            }
            if (slot == fingers.size()) {
                // A move or lift from a finger whose press was not seen has no pointer id and is
                // dropped.
                if (ev.type != SDL_FINGERDOWN) {
                    break;
                }
                size_t free = 0;
                while (free < fingers.size() && fingers[free] != -1) {
                    ++free;
                }
                if (free == fingers.size()) {
                    fingers.push_back(ev.tfinger.fingerId);
                } else {
                    fingers[free] = ev.tfinger.fingerId;
                }
                slot = free;
            }
            input::PointerEvent::Kind kind = ev.type == SDL_FINGERDOWN   ? input::PointerEvent::Kind::Down
                                             : ev.type == SDL_FINGERUP ? input::PointerEvent::Kind::Up
                                                                       : input::PointerEvent::Kind::Move;
            // SDL reports finger positions as fractions of the window, so x = 0.5 on a stage 1280
            // units wide becomes 640.
            queuePointer({kind, static_cast<int32_t>(slot) + 1, ev.tfinger.x * stageWidth(),
                          ev.tfinger.y * stageHeight()});
            if (kind == input::PointerEvent::Kind::Up) {
                // The place is freed only after the Up event has been queued with its id.
                fingers[slot] = -1;
            }
            break;
        }
        case SDL_TEXTINPUT:
            sendText(ev.text.text);
            break;
        case SDL_KEYUP:
            // Releases are sent even during text input, so a key held down while a field takes the
            // focus still gets its "up".
            if (const int32_t code = boardKeyCode(ev.key.keysym.sym)) sendKeyCode(code, false);
            break;
        case SDL_KEYDOWN: {
            // Not while typing, so that text typed into a field does not move the board.
            if (const int32_t code = boardKeyCode(ev.key.keysym.sym); code && !ev.key.repeat && !textInputActive()) {
                sendKeyCode(code, true);
            }
            input::Key key = input::Key::Other;
            switch (ev.key.keysym.sym) {
                case SDLK_BACKSPACE: key = input::Key::Backspace; break;
                case SDLK_DELETE: key = input::Key::Delete; break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: key = input::Key::Enter; break;
                case SDLK_ESCAPE: key = input::Key::Escape; break;
                case SDLK_LEFT: key = input::Key::Left; break;
                case SDLK_RIGHT: key = input::Key::Right; break;
                case SDLK_HOME: key = input::Key::Home; break;
                case SDLK_END: key = input::Key::End; break;
                case SDLK_AC_BACK: key = input::Key::Back; break;
                default: break;
            }
            if (key != input::Key::Other) {
                sendKey(key);
            }
            break;
        }
        case SDL_RENDER_DEVICE_RESET:
            // SDL made a new GL context after the old one was lost (Android).
            if (_impl->context) {
                // Takes over the context that is current on this thread rather than making
                // another, then has the renderer rebuild for it.
                SDL_GLContext current = SDL_GL_GetCurrentContext();
                if (!current) {
                    _impl->graphicsLost = true;
                    throw runtime::error::Error(std::string("the GPU context was lost and no new one could be made: ") +
                                                SDL_GetError());
                }
                _impl->context = current;
                _impl->backend->contextRecreated();
            }
            break;
        case SDL_WINDOWEVENT:
            // Events for other windows of the process are ignored.
            if (ev.window.windowID != SDL_GetWindowID(_impl->window)) {
                break;
            }
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    requestQuit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    _impl->focused = true;
                    updateActive();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    _impl->focused = false;
                    updateActive();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    _impl->minimized = true;
                    updateActive();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    _impl->minimized = false;
                    updateActive();
                    // The size is read again here because updateSize keeps the old one while a
                    // minimised window reports none; setSize stays silent if nothing changed.
                    updateSize(true);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    updateSize(true);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// One pass of the main loop; false means the run is over. Event handlers and the frame handler run
// inside it, and errors they throw leave through it.
bool SdlPlatform::runOnce() {
    SDL_Event ev;
    if (!framesWanted() && !quitRequested()) {
        // Nothing to draw: sleep until the window has news.
        if (SDL_WaitEventTimeout(&ev, 250)) {
            handle(&ev);
        }
    }
    // Stops as soon as an event asks to quit, leaving later events unhandled and delivering no
    // further frame.
    while (!quitRequested() && SDL_PollEvent(&ev)) {
        handle(&ev);
    }
    if (quitRequested()) {
        return false;
    }
    uint64_t start = SDL_GetPerformanceCounter();
    if (framesWanted() && hasFrameHandler()) {
        // Ticks become seconds: 16,000 ticks at 1,000,000 per second give 0.016, and a timeScale
        // of 2 makes that 0.032. A scale that is zero, negative or not finite leaves dt as
        // measured.
        double dt = static_cast<double>(start - _impl->lastFrame) / static_cast<double>(_impl->frequency);
        const double scale = _impl->options.timeScale;
        if (scale > 0 && std::isfinite(scale)) dt *= scale;
        // Moved on only when a frame is due, so time spent without frames counts into the next dt
        // unless restartFrameClock is called.
        _impl->lastFrame = start;
        deliverFrame(dt);
    }
    // framesWanted is asked again because the handler may just have turned frames off, in which
    // case no delay is needed here.
    if (framesWanted() && _impl->options.frameRate > 0) {
        double period = 1.0 / _impl->options.frameRate;
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(_impl->frequency);
        if (spent < period) {
            // Rounded down so as not to ask for more than the time left: at 60 frames a second the
            // period is about 16.67 ms, and after 4 ms of work the delay is 12 ms.
            SDL_Delay(static_cast<Uint32>(std::floor((period - spent) * 1000.0)));
        }
    }
    // Asked once more, since the frame handler itself may have requested the end.
    return !quitRequested();
}

void SdlPlatform::run() {
    while (runOnce()) {
    }
}

int32_t SdlPlatform::boardKeyCode(int32_t sym) noexcept {
    // Letters map to their upper-case codes whatever the shift state: SDLK_b (98) gives 98 - 97 +
    // 65 = 66, 'B'. Both shift keys share one code, and 0 means the key has none, which the
    // callers test before sending.
    if (sym >= SDLK_a && sym <= SDLK_z) return sym - SDLK_a + 'A';
    if (sym >= SDLK_0 && sym <= SDLK_9) return sym - SDLK_0 + '0';
    if (sym == SDLK_SPACE) return notice::KeyCodeNotice::SPACE;
    if (sym == SDLK_LSHIFT || sym == SDLK_RSHIFT) return notice::KeyCodeNotice::SHIFT;
    return 0;
}

}  // namespace engine::platform
