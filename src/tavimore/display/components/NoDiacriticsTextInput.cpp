/*
 * Passes text and prompt through the accent folding before the base entry stores them, so reading
 * the text back gives the folded form; value_or supplies the empty text when folding returns no
 * value.
 */
#include "tavimore/display/components/NoDiacriticsTextInput.h"

#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(NoDiacriticsTextInput, "com.veltrane.display.components::NoDiacriticsTextInput",
                   engine::ui::TextInput)

void NoDiacriticsTextInput::setText(std::optional<std::string_view> text) {
    TextInput::setText(orvik::util::DiacriticsRemove::remove(text).value_or(""));
}

void NoDiacriticsTextInput::setPrompt(std::optional<std::string_view> prompt) {
    TextInput::setPrompt(orvik::util::DiacriticsRemove::remove(prompt).value_or(""));
}

}  // namespace tavimore::display::components
