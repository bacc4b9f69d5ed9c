#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Value.h"
#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::display::navigation::screens::game::updaters {
class PlayerUpdaterNode;
}

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// One status line on the action bar for an answer that changes nothing on
// the board: the game is held while the line slides in, stays in view for
// `delay` seconds and slides out again. No clone of the model is made.
class InfoMessageHandler {
public:
    using ColorPtr = std::shared_ptr<model::PlayerColor>;

    explicit InfoMessageHandler(PlayerUpdaterNode& updater) : _updater(&updater) {}
    virtual ~InfoMessageHandler() = default;
    InfoMessageHandler(const InfoMessageHandler&) = delete;
    InfoMessageHandler& operator=(const InfoMessageHandler&) = delete;

    void showMessage(const std::string& messageID, const std::vector<runtime::Value>& args, double delay,
                     const ColorPtr& firstPlayerColor, const ColorPtr& secondPlayerColor = nullptr);
    // Nothing this handler started acts afterwards.
    void dispose();

protected:
    // Throws when the handler was disposed.
    PlayerUpdaterNode& updater() const;

private:
    void resume();

    PlayerUpdaterNode* _updater;
    OneShotListeners _oneShots;
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
