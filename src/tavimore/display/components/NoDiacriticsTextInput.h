#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/TextInput.h"

namespace tavimore::display::components {

// The chat's text entry: a text or prompt set by the program is stored with
// its accents folded away (the bitmap fonts show plain Latin only); null is
// stored as the empty text, as the entry has no null text.
class NoDiacriticsTextInput : public engine::ui::TextInput {
    ORVIK_CLASS(NoDiacriticsTextInput)
public:
    using TextInput::TextInput;

    void setText(std::optional<std::string_view> text);
    void setPrompt(std::optional<std::string_view> prompt);
};

}  // namespace tavimore::display::components
