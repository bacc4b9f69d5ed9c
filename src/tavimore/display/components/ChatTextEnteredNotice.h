#pragma once

#include <string>

#include "engine/notice/Notice.h"

namespace tavimore::display::components {

// The chat panel's report of a line the user entered (not bubbling), with
// the text exactly as entered, empty or not.
class ChatTextEnteredNotice : public engine::notice::Notice {
public:
    ChatTextEnteredNotice(std::string type, std::string text) : Notice(std::move(type)), _text(std::move(text)) {}

    const std::string& text() const noexcept { return _text; }

private:
    std::string _text;
};

}  // namespace tavimore::display::components
