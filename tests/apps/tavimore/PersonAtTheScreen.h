#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Program.h"
#include "engine/texture/Bitmap.h"
#include "runtime/Trace.h"
#include "runtime/geom/Point.h"

namespace engine::displaylist {
class DisplayObject;
class DisplayObjectContainer;
class Stage;
}  // namespace engine::displaylist
namespace engine::ui {
class Button;
}

namespace e2e {

// A person at the real program's window: starts the program (the same
// Program the game's `main` runs), and acts only through SDL's input events
// (mouse or fingers, the wheel, keys, typed text) pushed into SDL's queue, at
// the places the display list gives for what the person means to touch. It
// keeps a picture of every screen and popup it meets, and records every
// trace line of the program; a line that reports an error is a failure.
//
// Each method that waits fails (a plain error naming what it waited for)
// when its condition does not come within its time, with a picture
// "stuck-<what>.png" of the screen as it stood.
class PersonAtTheScreen {
public:
    enum class Hands : uint8_t { MouseAndKeys, Fingers };

    PersonAtTheScreen(std::filesystem::path screens, Hands hands);
    ~PersonAtTheScreen();

    // The program's start-up, until its main menu is shown.
    void start();
    // Closes the window as the person would and lets the program end.
    void quit();

    tavimore::app::Program& program() const { return *_program; }
    engine::displaylist::Stage& stage() const;

    // Passes of the program's frame loop; each one looks whether a new
    // screen or popup has come (and keeps its picture once it has settled).
    void frames(int32_t count = 1);
    // Frames until `done` holds; a failure after `seconds` of the program's
    // frames (wall time, so that slow builds wait as long as they must).
    void waitFor(const std::string& what, const std::function<bool()>& done, double seconds = 60);
    // Frames until the navigator's screen change has ended and a few more.
    void settle();

    // The centre of an object in the stage's space; a failure when the
    // person could not touch it there (the stage's touch hit test reaches
    // another object), after waiting up to `seconds` for it to come free.
    // `orWithin` also takes a hit on that ancestor (a container that answers
    // touches for the items it draws, as the action bar does).
    runtime::geom::Point touchPoint(const engine::displaylist::DisplayObject& target, double seconds = 10,
                                    const engine::displaylist::DisplayObject* orWithin = nullptr);
    // Whether a touch at the object's centre would reach it now.
    bool reachable(const engine::displaylist::DisplayObject& target) const;
    // A press and release at a point (a tap of a finger with Fingers).
    void tap(runtime::geom::Point at);
    void tap(const engine::displaylist::DisplayObject& target) { tap(touchPoint(target)); }
    // A press at `from`, moves in steps to `to`, a release there.
    void drag(runtime::geom::Point from, runtime::geom::Point to, int32_t steps = 8);
    // Mouse wheel turns (notches, positive away from the person) over a point.
    void wheel(runtime::geom::Point at, double notches);
    // A key press and release (SDL key symbol).
    void key(int32_t sdlKeySymbol);
    // Typed text (SDL's text input event).
    void type(const std::string& text);

    // A visible, enabled button on the stage whose caption reads `caption`
    // (null when none is there now).
    std::shared_ptr<engine::ui::Button> button(const std::string& caption) const;
    // Waits for that button, taps it and waits until the screen has changed.
    void press(const std::string& caption, double seconds = 60);

    // The screen as drawn now.
    engine::texture::Bitmap grab();
    // Keeps the screen as "<nn>-<name>.png", once the popups shown have
    // revealed (or after a few seconds, so that a stuck screen is kept too).
    void picture(const std::string& name);
    // Keeps a picture of the scene as it stands unless one was kept already.
    void keepScene();
    // Whether every popup shown stands fully revealed (its place's reveal
    // and its own fade have ended).
    bool popupsRevealed() const;
    // Frames until popupsRevealed(), for up to `seconds`.
    void waitForPopups(double seconds = 5);
    // Whether two pictures differ in more than a few pixels.
    static bool differ(const engine::texture::Bitmap& a, const engine::texture::Bitmap& b);
    // Waits until the screen differs from `before`: a failure otherwise.
    void expectChange(const engine::texture::Bitmap& before, const std::string& what, double seconds = 20);

    // What the person sees: the navigator's screen and the popups over it,
    // by class ("MainMenuScreenNode", "GameScreenNode+NewRoundPopupDisplay").
    std::string scene() const;
    // Every scene met, in order.
    const std::vector<std::string>& scenesMet() const noexcept { return _scenesMet; }
    // Trace lines that report an error (an empty list: none).
    const std::vector<std::string>& errorLines() const noexcept { return _errors; }
    const std::filesystem::path& screens() const noexcept { return _screens; }
    Hands hands() const noexcept { return _hands; }

    // A failure with a picture of the screen.
    [[noreturn]] void fail(const std::string& what);

private:
    void onTrace(std::string_view line);
    void push(const void* sdlEvent);
    void pointer(int32_t kind, runtime::geom::Point at);
    void lookAround();

    std::filesystem::path _screens;
    Hands _hands;
    std::unique_ptr<tavimore::app::Program> _program;
    runtime::Trace::Sink _previousSink;
    std::vector<std::string> _errors;
    std::set<std::string> _kept;
    std::vector<std::string> _scenesMet;
    std::string _lastScene;
    int32_t _sceneFrames = 0;
    bool _lookingAround = false;
    int32_t _pictures = 0;
    int32_t _frame = 0;
    int64_t _fingerId = 1;
    runtime::geom::Point _mouse;
    std::chrono::steady_clock::time_point _started;
};

}  // namespace e2e
