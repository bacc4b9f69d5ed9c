#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::display::components {

// One line of the chat panel's history. A missing name or text shows empty.
class OnlineChatMessage : public runtime::Object {
    ORVIK_CLASS(OnlineChatMessage)
public:
    OnlineChatMessage(std::optional<std::string> playerName, std::chrono::system_clock::time_point date,
                      std::optional<std::string> text)
        : playerName(std::move(playerName)), date(date), text(std::move(text)) {}

    const std::optional<std::string> playerName;
    const std::chrono::system_clock::time_point date;
    const std::optional<std::string> text;
};

using OnlineChatMessagePtr = std::shared_ptr<OnlineChatMessage>;

}  // namespace tavimore::display::components
