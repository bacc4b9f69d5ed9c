/*
 * Turns touches into the states up, down and disabled, and into a TRIGGERED notice when a press
 * ends on or near the button. The touch listener and setEnabled both go through setState, which
 * calls updateSkin when the state really changes. That swaps the skin child if a skin function is
 * in use, and sets its alpha.
 */
#include "engine/ui/Button.h"

#include "engine/input/TouchNotice.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace engine::ui {

ORVIK_DEFINE_CLASS(Button, "engine.ui::Button", displaylist::DisplayObjectContainer)

namespace {

constexpr double kMaxDragDistance = 20;

}  // namespace

Button::Button(displaylist::DisplayObjectPtr skin) {
    if (!skin) {
        throw runtime::error::ArgumentError("skin must not be null");
    }
    _skin = std::move(skin);
    addChild(_skin);
    listen();
}

Button::Button(SkinFunction skins) : _skins(std::move(skins)) {
    if (!_skins) {
        throw runtime::error::ArgumentError("skin must not be null");
    }
    // Asks for the Up skin before listening, so a function that gives none is refused here and a
    // touch always finds a skin in place.
    updateSkin();
    if (!_skin) {
        throw runtime::error::ArgumentError("skin must not be null");
    }
    listen();
}

Button::~Button() = default;

const char* Button::stateName(State state) noexcept {
    switch (state) {
        case State::Up: return "up";
        case State::Down: return "down";
        case State::Disabled: return "disabled";
    }
    return "?";
}

void Button::listen() {
    addNoticeListener(input::TouchNotice::TOUCH, [this](notice::Notice& n) {
        auto* touches = dynamic_cast<input::TouchNotice*>(&n);
        if (!touches || _state == State::Disabled) {
            return;
        }
        input::Touch* touch = touches->touch(*this);
        if (!touch) {
            return;
        }
        if (touch->phase() == input::TouchPhase::Began) {
            setState(State::Down);
            return;
        }
        runtime::geom::Rectangle b = getBounds(this);
        runtime::geom::Point p = touch->location(this);
        // The margin lets a finger slip a little. With bounds from 0 to 100, x = 115 still counts
        // as near and x = 125 does not; moving back presses the button again.
        bool near = p.x >= b.x - kMaxDragDistance && p.y >= b.y - kMaxDragDistance &&
                    p.x <= b.x + b.width + kMaxDragDistance && p.y <= b.y + b.height + kMaxDragDistance;
        if (touch->phase() == input::TouchPhase::Moved) {
            setState(near ? State::Down : State::Up);
        } else if (touch->phase() == input::TouchPhase::Ended) {
            // Read before setState overwrites it. The state is Up again before the notice goes
            // out, so a listener may disable the button without that being undone here.
            bool wasDown = _state == State::Down;
            setState(State::Up);
            if (wasDown && near) {
                notice::Notice triggered(TRIGGERED, true);
                dispatchNotice(triggered);
            }
        }
    });
}

void Button::setEnabled(bool value) {
    if (value == isEnabled()) {
        return;
    }
    setState(value ? State::Up : State::Disabled);
}

void Button::setDownAlpha(double alpha) {
    _downAlpha = alpha;
    updateSkin();
}

void Button::setDisabledAlpha(double alpha) {
    _disabledAlpha = alpha;
    updateSkin();
}

void Button::setState(State state) {
    if (state != _state) {
        _state = state;
        updateSkin();
    }
}

void Button::updateSkin() {
    if (_skins) {
        displaylist::DisplayObjectPtr next = _skins(_state);
        if (!next) {
            // A state without a skin of its own borrows the Up skin; if that is null too, the
            // current skin stays.
            next = _skins(State::Up);
        }
        if (next && next != _skin) {
            if (_skin) {
                removeChild(_skin);
            }
            _skin = next;
            addChild(_skin);
        }
    }
    if (_skin) {
        // Set after the swap so that a new skin gets it too, and back to 1 for Up, since one skin
        // may serve several states.
        _skin->setAlpha(_state == State::Down ? _downAlpha : _state == State::Disabled ? _disabledAlpha : 1);
    }
}

displaylist::DisplayObject* Button::hitTest(const runtime::geom::Point& p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    runtime::geom::Rectangle b = getBounds(this);
    // The button answers for its whole rectangle, not its skin's children. Right and bottom edges
    // are outside, so of two buttons side by side only one is hit on the shared edge.
    return p.x >= b.x && p.y >= b.y && p.x < b.x + b.width && p.y < b.y + b.height ? this : nullptr;
}

}  // namespace engine::ui
