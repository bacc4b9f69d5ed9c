#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/displaylist/DisplayObjectContainer.h"

namespace engine::ui {

// A button whose whole look is one display object (its skin), or one skin
// per state from a skin function. It is one touch target over its bounds:
// going down makes it "down", moving more than 20 units off it makes it
// "up" again, and going up while down sends "triggered" (bubbling). A
// disabled button takes no touches. The skin's alpha is `downAlpha` while
// down, `disabledAlpha` while disabled, else 1.
class Button : public displaylist::DisplayObjectContainer {
    ORVIK_CLASS(Button)
public:
    enum class State : uint8_t { Up, Down, Disabled };
    static constexpr const char* TRIGGERED = "triggered";
    using SkinFunction = std::function<displaylist::DisplayObjectPtr(State)>;

    // Argument errors for a null skin or skin function ("skin must not be null").
    explicit Button(displaylist::DisplayObjectPtr skin);
    // The skin of each state (a state without one shows the "up" skin).
    explicit Button(SkinFunction skins);
    ~Button() override;

    State state() const noexcept { return _state; }
    // "up", "down", "disabled".
    static const char* stateName(State state) noexcept;
    bool isEnabled() const noexcept { return _state != State::Disabled; }
    void setEnabled(bool value);
    double downAlpha() const noexcept { return _downAlpha; }
    void setDownAlpha(double alpha);
    double disabledAlpha() const noexcept { return _disabledAlpha; }
    void setDisabledAlpha(double alpha);
    const displaylist::DisplayObjectPtr& skin() const noexcept { return _skin; }

    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;

private:
    void listen();
    void setState(State state);
    void updateSkin();

    SkinFunction _skins;
    displaylist::DisplayObjectPtr _skin;
    State _state = State::Up;
    double _downAlpha = 1;
    double _disabledAlpha = 1;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine::ui
