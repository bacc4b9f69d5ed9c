/*
 * Plays the running program from inside its own process: input is pushed into SDL's event queue,
 * and passes of the frame loop make the program take it up. Where a target lies, and whether a
 * touch would land on it, is read from the display list. The waits all run on frames(), which also
 * looks at the scene every fourth frame and may keep a picture, so a wait can write files. start()
 * comes first, then taps, drags and keys, then quit(). A condition that does not come in
 * waitFor(), touchPoint() or expectChange() ends in fail(), which throws after trying a last
 * picture.
 */
#include "PersonAtTheScreen.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/displaylist/Stage.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/text/TextField.h"
#include "engine/texture/PngCodec.h"
#include "engine/ui/Button.h"
#include "quandrel/display/DisplayPlugin.h"
#include "quandrel/display/ScreenNode.h"
#include "tavimore/Main.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"

namespace e2e {

using engine::displaylist::DisplayObject;
using engine::displaylist::DisplayObjectContainer;
using runtime::geom::Point;

namespace {

using Clock = std::chrono::steady_clock;

// Whether an object and all its ancestors are shown.
bool shown(const DisplayObject& object) {
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->hasVisibleArea()) return false;
    }
    return object.stage() != nullptr;
}

bool isWithin(const DisplayObject* hit, const DisplayObject& target) {
    for (const DisplayObject* o = hit; o; o = o->parent()) {
        if (o == &target) return true;
    }
    return false;
}

template <class F>
void walk(const DisplayObject& object, const F& visit) {
    // A hidden object cuts off its whole subtree. The visitor cannot end the walk, so callers that
    // want the first match test their own result at the top.
    if (!object.hasVisibleArea()) return;
    visit(object);
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (int32_t i = 0; i < container->numChildren(); ++i) walk(*container->getChildAt(i), visit);
    }
}

// The caption of a button: the first text field in it.
std::string caption(const DisplayObject& button) {
    std::string found;
    walk(button, [&](const DisplayObject& o) {
        if (!found.empty()) return;
        if (const auto* text = dynamic_cast<const engine::text::TextField*>(&o)) found = text->text();
    });
    return found;
}

// A class's own name, without its package.
std::string shortName(const runtime::Object& object) {
    const std::string& name = object.getClass().name();
    const auto cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

// Trace lines that report a fault. The program traces what it loads and
// decides; a fault says "error", "cannot", "does not exist" or "failed".
bool isErrorLine(std::string_view line) {
    for (const char* word : {"rror", "cannot", "does not exist", "failed", "crash", "exception", "Exception"}) {
        if (line.find(word) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

PersonAtTheScreen::PersonAtTheScreen(std::filesystem::path screens, Hands hands)
    : _screens(std::move(screens)), _hands(hands) {
    std::filesystem::create_directories(_screens);
    // The sink goes in before the program is made, so trace lines from its construction are
    // recorded too. The former sink is kept for the destructor.
    _previousSink = runtime::Trace::setSink([this](std::string_view line) { onTrace(line); });
    _program = std::make_unique<tavimore::app::Program>();
}

PersonAtTheScreen::~PersonAtTheScreen() {
    // The program goes first, while the sink can still record its last lines; then the sink, which
    // captures this object, is taken out before the members it writes to are destroyed.
    _program.reset();
    runtime::Trace::setSink(_previousSink);
}

void PersonAtTheScreen::onTrace(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (isErrorLine(line)) _errors.emplace_back(line);
}

engine::displaylist::Stage& PersonAtTheScreen::stage() const {
    return *_program->main().displayPlugin()->engine()->stage();
}

void PersonAtTheScreen::start() {
    _started = Clock::now();
    _program->start();
    waitFor("the program's start-up", [this] { return _program->main().phase() == tavimore::Main::Phase::Running; },
            180);
    settle();
}

void PersonAtTheScreen::quit() {
    const double seconds = std::chrono::duration<double>(Clock::now() - _started).count();
    std::fprintf(stderr, "e2e: %d frames in %.0f s (%.1f a second)\n", _frame, seconds, _frame / seconds);
    SDL_Event ev{};
    ev.type = SDL_QUIT;
    push(&ev);
    // Passes are run directly, since frames() throws when the program ends, which is the wanted
    // outcome here. After at most ten passes stop() is called either way.
    for (int32_t i = 0; i < 10 && _program->pass(); ++i) {
    }
    _program->stop();
}

void PersonAtTheScreen::frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (!_program->pass()) throw std::runtime_error("the program ended");
        ++_frame;
        // lookAround() adds 4 to its count per call, so this interval and that step must change
        // together.
        if (_frame % 4 == 0) lookAround();
        if (_frame % 600 == 0) {
            const double seconds = std::chrono::duration<double>(Clock::now() - _started).count();
            std::fprintf(stderr, "e2e: frame %d at %.0f s\n", _frame, seconds);
        }
    }
}

void PersonAtTheScreen::waitFor(const std::string& what, const std::function<bool()>& done, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds costs no frame and one
    // met by the last frame still passes after the deadline.
    while (!done()) {
        if (Clock::now() > until) fail("waited in vain for " + what);
        frames(1);
    }
}

void PersonAtTheScreen::settle() {
    auto navigator = _program->main().navigator();
    if (navigator) waitFor("the end of a screen change", [&] { return !navigator->inTransition(); });
    frames(30);
}

Point PersonAtTheScreen::touchPoint(const DisplayObject& target, double seconds, const DisplayObject* orWithin) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    std::string last = "it is not shown";
    for (;;) {
        if (shown(target)) {
            // The bounds are measured again on each round, so a target that slides in is followed.
            // With x 100 and width 40 the touch goes to 120.
            const auto bounds = target.getBounds(&stage());
            const Point at(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
            const DisplayObject* hit = stage().hitTest(at, true);
            // A descendant of the target is accepted, but `orWithin` must be the very object hit.
            // Otherwise the reason is kept for the failure message.
            if (isWithin(hit, target) || (orWithin && hit == orWithin)) return at;
            last = "a touch at (" + std::to_string(static_cast<int>(at.x)) + ", " +
                   std::to_string(static_cast<int>(at.y)) + ") reaches " + (hit ? shortName(*hit) : "nothing");
        }
        if (Clock::now() > until) fail("no free touch on a " + shortName(target) + ": " + last);
        frames(1);
    }
}

bool PersonAtTheScreen::reachable(const DisplayObject& target) const {
    if (!shown(target)) return false;
    const auto bounds = target.getBounds(&stage());
    return isWithin(stage().hitTest(Point(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2), true), target);
}

void PersonAtTheScreen::push(const void* sdlEvent) {
    // SDL takes a pointer it may write to, hence the copy. A return of 0 means an event filter
    // dropped the event and is not a failure here; only a negative value is.
    SDL_Event copy = *static_cast<const SDL_Event*>(sdlEvent);
    if (SDL_PushEvent(&copy) < 0) fail(std::string("SDL refused an event: ") + SDL_GetError());
}

// kind: 0 down, 1 move, 2 up.
void PersonAtTheScreen::pointer(int32_t kind, Point at) {
    SDL_Event ev{};
    if (_hands == Hands::Fingers) {
        ev.type = kind == 0 ? SDL_FINGERDOWN : kind == 1 ? SDL_FINGERMOTION : SDL_FINGERUP;
        ev.tfinger.touchId = 1;
        ev.tfinger.fingerId = _fingerId;
        // SDL gives finger places as fractions of the window, so stage units are divided by the
        // stage's size: x 250 on a stage 1000 wide becomes 0.25.
        ev.tfinger.x = static_cast<float>(at.x / stage().stageWidth());
        ev.tfinger.y = static_cast<float>(at.y / stage().stageHeight());
        ev.tfinger.dx = static_cast<float>((at.x - _mouse.x) / stage().stageWidth());
        ev.tfinger.dy = static_cast<float>((at.y - _mouse.y) / stage().stageHeight());
        ev.tfinger.pressure = kind == 2 ? 0.0F : 1.0F;
        // Down, moves and up share one id; the next touch gets a fresh one.
        if (kind == 2) ++_fingerId;
    } else if (kind == 1) {
        ev.type = SDL_MOUSEMOTION;
        ev.motion.which = 0;
        ev.motion.state = SDL_BUTTON_LMASK;
        ev.motion.x = static_cast<int32_t>(at.x);
        ev.motion.y = static_cast<int32_t>(at.y);
        ev.motion.xrel = static_cast<int32_t>(at.x - _mouse.x);
        ev.motion.yrel = static_cast<int32_t>(at.y - _mouse.y);
    } else {
        ev.type = kind == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        ev.button.which = 0;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = kind == 0 ? SDL_PRESSED : SDL_RELEASED;
        ev.button.clicks = 1;
        ev.button.x = static_cast<int32_t>(at.x);
        ev.button.y = static_cast<int32_t>(at.y);
    }
    _mouse = at;
    push(&ev);
}

void PersonAtTheScreen::tap(Point at) {
    if (_hands == Hands::MouseAndKeys) {
        // The pointer comes to the place first, as a mouse does.
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = static_cast<int32_t>(at.x);
        move.motion.y = static_cast<int32_t>(at.y);
        push(&move);
        _mouse = at;
        frames(1);
    }
    // Held for one frame: with the frame clock sped up (TAVIMORE_TIME_SCALE)
    // on a slow machine, two frames may outlast what counts as a tap.
    pointer(0, at);
    frames(1);
    pointer(2, at);
    frames(2);
}

void PersonAtTheScreen::drag(Point from, Point to, int32_t steps) {
    // Starting the last point at `from` makes the first step's delta the distance from the press,
    // not from wherever the pointer was before.
    _mouse = from;
    pointer(0, from);
    frames(2);
    for (int32_t i = 1; i <= steps; ++i) {
        // The count starts at 1 so the last move lands on `to`: from 0 to 80 in 8 steps gives 10,
        // 20, up to 80. With no steps the pointer is just released at `to`.
        const double f = static_cast<double>(i) / steps;
        pointer(1, Point(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
        frames(1);
    }
    frames(2);
    pointer(2, to);
    frames(2);
}

void PersonAtTheScreen::wheel(Point at, double notches) {
    // The wheel event is given no position, so a move puts the pointer over the place first.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<int32_t>(at.x);
    move.motion.y = static_cast<int32_t>(at.y);
    push(&move);
    _mouse = at;
    SDL_Event ev{};
    ev.type = SDL_MOUSEWHEEL;
    ev.wheel.which = 0;
    ev.wheel.y = static_cast<int32_t>(notches);
    ev.wheel.preciseY = static_cast<float>(notches);
    ev.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(&ev);
    frames(2);
}

void PersonAtTheScreen::key(int32_t sdlKeySymbol) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.state = SDL_PRESSED;
    ev.key.keysym.sym = sdlKeySymbol;
    ev.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKeySymbol);
    push(&ev);
    frames(2);
    ev.type = SDL_KEYUP;
    ev.key.state = SDL_RELEASED;
    push(&ev);
    frames(2);
}

void PersonAtTheScreen::type(const std::string& text) {
    SDL_Event ev{};
    ev.type = SDL_TEXTINPUT;
    // The event holds a fixed buffer, so longer text is cut to fit with its closing null; long
    // input has to be typed in several calls.
    std::snprintf(ev.text.text, sizeof ev.text.text, "%s", text.c_str());
    push(&ev);
    frames(2);
}

std::shared_ptr<engine::ui::Button> PersonAtTheScreen::button(const std::string& wanted) const {
    std::shared_ptr<engine::ui::Button> found;
    walk(stage(), [&](const DisplayObject& o) {
        if (found) return;
        const auto* b = dynamic_cast<const engine::ui::Button*>(&o);
        if (!b || !b->isEnabled() || !b->touchable() || caption(*b) != wanted) return;
        found = b->selfAs<engine::ui::Button>();
    });
    return found;
}

void PersonAtTheScreen::press(const std::string& wanted, double seconds) {
    std::shared_ptr<engine::ui::Button> target;
    waitFor("the button " + wanted, [&] { return (target = button(wanted)) != nullptr; }, seconds);
    const Point at = touchPoint(*target);
    // Taken after touchPoint(), which may run frames: an earlier picture could differ by those
    // frames alone and hide a tap that did nothing.
    const auto before = grab();
    tap(at);
    expectChange(before, "a press of " + wanted);
}

engine::texture::Bitmap PersonAtTheScreen::grab() {
    auto& engine = *_program->main().displayPlugin()->engine();
    // Draws first, so the pixels read are those of the display list as it stands, not of the last
    // pass.
    engine.render();
    auto& platform = _program->platform();
    engine::texture::Bitmap b;
    b.width = platform.drawableWidth();
    b.height = platform.drawableHeight();
    platform.renderer().readPixels(engine::render::PixelRect{0, 0, b.width, b.height}, b.rgba);
    for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
    return b;
}

void PersonAtTheScreen::picture(const std::string& name) {
    // A scene kept while looking around has revealed already; a stuck one is kept as it stands.
    if (!_lookingAround && name != "stuck") waitForPopups();
    // The number is taken after the wait, since frames run there may keep pictures of their own.
    // The second picture, named "stuck", becomes 002-stuck.png.
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", ++_pictures);
    const auto path = _screens / (number + name + ".png");
    engine::texture::PngCodec::writeFile(path.string(), grab());
    std::fprintf(stderr, "e2e: picture %s\n", path.filename().string().c_str());
}

bool PersonAtTheScreen::differ(const engine::texture::Bitmap& a, const engine::texture::Bitmap& b) {
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return true;
    size_t changed = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) {
            // Up to 50 changed pixels count as equal and the 51st settles it; alpha is not
            // compared.
            if (++changed > 50) return true;
        }
    }
    return false;
}

void PersonAtTheScreen::expectChange(const engine::texture::Bitmap& before, const std::string& what, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        frames(3);
        if (differ(before, grab())) return;
        if (Clock::now() > until) fail("the screen stayed unchanged after " + what);
    }
}

bool PersonAtTheScreen::popupsRevealed() const {
    bool revealed = true;
    walk(stage(), [&](const DisplayObject& o) {
        // Once one popup is unrevealed the rest are skipped; otherwise a later, fully shown one
        // would set the result back to true. No popup at all counts as revealed.
        if (!revealed || !dynamic_cast<const tavimore::display::game::ui::PopupDisplay*>(&o)) return;
        // The place that shows it reveals it by its own popup visibility.
        for (const DisplayObject* host = o.parent(); host; host = host->parent()) {
            if (const auto* hud = dynamic_cast<const tavimore::display::game::ui::UILayerDisplay*>(host)) {
                revealed = hud->popupVisibility() >= 1;
                break;
            }
            if (const auto* menus = dynamic_cast<const tavimore::display::navigation::TavimoreScreenNavigatorSprite*>(host)) {
                revealed = menus->popupVisibility() >= 1;
                break;
            }
        }
        if (o.alpha() < 1) revealed = false;
    });
    return revealed;
}

void PersonAtTheScreen::keepScene() {
    const std::string now = scene();
    // The scene is marked before the picture is taken, because picture() may run frames and
    // lookAround() would then keep the same scene twice.
    if (!_kept.insert(now).second) return;
    _scenesMet.push_back(now);
    picture(now);
}

void PersonAtTheScreen::waitForPopups(double seconds) {
    // Running out of time is no failure: the caller goes on with the popups as they are.
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!popupsRevealed() && Clock::now() < until) frames(1);
}

std::string PersonAtTheScreen::scene() const {
    auto navigator = _program->main().navigator();
    if (!navigator) return "StartUp";
    auto screen = navigator->currentScreen();
    std::string name = screen ? shortName(*screen) : "NoScreen";
    walk(stage(), [&](const DisplayObject& o) {
        if (dynamic_cast<const tavimore::display::game::ui::PopupDisplay*>(&o)) name += "+" + shortName(o);
    });
    return name;
}

// A scene kept once it has stood for a while (its reveal is over).
void PersonAtTheScreen::lookAround() {
    auto navigator = _program->main().navigator();
    if (!navigator) return;
    // Not during a wipe: the screen behind it is half drawn.
    if (navigator->inTransition()) {
        // Forgetting the scene makes the count start over once the change is done, even when the
        // same screen returns.
        _lastScene.clear();
        return;
    }
    const std::string now = scene();
    if (now != _lastScene) {
        _lastScene = now;
        _sceneFrames = 0;
        return;
    }
    _sceneFrames += 4;
    // The first sight sets the count to 0 and each later look adds 4, so a scene is due at the
    // sixth look after it, 24 frames on. One whose popups are not ready stays unmarked and is
    // tried again at the next look.
    if (_sceneFrames >= 24 && !_kept.count(now) && popupsRevealed()) {
        _kept.insert(now);
        _scenesMet.push_back(now);
        // The flag stops picture() from waiting for popups, which would run frames() inside
        // frames(). It is cleared on a throw as well, or later pictures would skip that wait.
        _lookingAround = true;
        try {
            picture(now);
        } catch (...) {
            _lookingAround = false;
            throw;
        }
        _lookingAround = false;
    }
}

void PersonAtTheScreen::fail(const std::string& what) {
    std::fprintf(stderr, "e2e: FAILED: %s (scene %s)\n", what.c_str(),
                 _program->main().navigator() ? scene().c_str() : "start-up");
    try {
        picture("stuck");
    } catch (...) {
        // The reason matters more than the picture.
    }
    throw std::runtime_error(what);
}

}  // namespace e2e
