#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::display::components {

// One name of the chat panel's player list: the lobby passes the back-end's
// players, the game's chat the seats. A player not in the lobby
// (`isInLobby` false) shows dimmed; a missing name shows empty.
class OnlineChatPlayer : public runtime::Object {
    ORVIK_CLASS(OnlineChatPlayer)
public:
    explicit OnlineChatPlayer(std::optional<std::string> displayName, std::optional<bool> isInLobby = std::nullopt)
        : displayName(std::move(displayName)), isInLobby(isInLobby) {}

    const std::optional<std::string> displayName;
    const std::optional<bool> isInLobby;
};

using OnlineChatPlayerPtr = std::shared_ptr<OnlineChatPlayer>;

}  // namespace tavimore::display::components
