#pragma once

#include <string>

#include "engine/input/Key.h"
#include "engine/notice/Notice.h"

namespace engine::input {

// Text typed while text input is on ("textInput", UTF-8), or a key pressed ("keyDown").
class TextInputNotice : public notice::Notice {
public:
    static constexpr const char* TEXT_INPUT = "textInput";
    static constexpr const char* KEY_DOWN = "keyDown";

    explicit TextInputNotice(std::string text) : notice::Notice(TEXT_INPUT), _text(std::move(text)) {}
    explicit TextInputNotice(Key key) : notice::Notice(KEY_DOWN), _key(key) {}

    const std::string& text() const noexcept { return _text; }
    Key key() const noexcept { return _key; }

private:
    std::string _text;
    Key _key = Key::Other;
};

}  // namespace engine::input
