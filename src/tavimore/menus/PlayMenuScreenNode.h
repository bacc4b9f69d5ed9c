#pragma once

#include <memory>
#include <string>

#include "runtime/Value.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenNode.h"

namespace quandrel::core {
class Node;
}

namespace tavimore::display::components {
class PanelButton;
}

namespace tavimore::menus {

class IOnlineStatus;

// The way into games: RESUME (only while a saved local game exists when the
// display is made), LOCAL GAME (the tutorial the very first time, the local
// set-up afterwards), ONLINE GAME and ONLINE ACCOUNT (their screens by name;
// ONLINE GAME is enabled only while the node "Backend" has a player signed
// in, and follows its sign-ins and losses while this menu is shown) and BACK.
//
// A saved game that cannot be resumed (damaged, or written by a newer
// version) is refused: the game root keeps both files aside beside the save
// ("<file>.bad"), this menu says so in a message popup, RESUME is dimmed, and
// everything else goes on working.
class PlayMenuScreenNode : public display::navigation::screens::menu::ButtonsMenuScreenNode {
    ORVIK_CLASS(PlayMenuScreenNode)
public:
    PlayMenuScreenNode(double maxScale, double maxGameUIScale,
                       std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~PlayMenuScreenNode() override;

    // The buttons, once the display is made (RESUME null without a save).
    const std::shared_ptr<display::components::PanelButton>& resumeButton() const noexcept { return _resume; }
    const std::shared_ptr<display::components::PanelButton>& localGameButton() const noexcept { return _local; }
    const std::shared_ptr<display::components::PanelButton>& onlineGameButton() const noexcept { return _online; }
    // The text of the last refusal of a saved game, "" when none.
    const std::string& refusal() const noexcept { return _refusal; }

    void onResume();
    void onLocalGame();

    // The reference "Backend" (its framework accessors).
    void setBackendValue(const runtime::Value& value);
    runtime::Value backendValue() const;
    // ONLINE GAME's state from the back-end's now.
    void refreshOnlineButton();

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;
    void onDeactivated() override;
    void onActivated() override;

private:
    void listenToBackend(bool listen);

    void refuseSavedGame(const std::string& reason);
    void onMessageClosed();
    void stopListeningToMessage();

    std::shared_ptr<display::components::PanelButton> _resume;
    std::shared_ptr<display::components::PanelButton> _local;
    std::shared_ptr<display::components::PanelButton> _online;
    std::string _refusal;
    bool _messageShown = false;
    std::weak_ptr<quandrel::core::Node> _backendNode;
    IOnlineStatus* _backendStatus = nullptr;
    // The node the listeners are on.
    std::shared_ptr<quandrel::core::Node> _listenedBackend;
};

}  // namespace tavimore::menus
