#pragma once

#include <string>

#include "engine/input/Touch.h"
#include "engine/notice/Notice.h"

namespace tavimore::display::game::ui::actions::sliders {

// A report of the end-turn slider's knob (not bubbling): the touch that
// drags it, as the engine reports it in that step.
class SliderDragNotice : public engine::notice::Notice {
public:
    SliderDragNotice(std::string type, engine::input::Touch& touch) : Notice(std::move(type)), _touch(&touch) {}

    engine::input::Touch& touch() const noexcept { return *_touch; }

private:
    engine::input::Touch* _touch;
};

}  // namespace tavimore::display::game::ui::actions::sliders
