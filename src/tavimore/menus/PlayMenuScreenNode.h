#pragma once

#include <memory>
#include <string>

#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenNode.h"

namespace tavimore::display::components {
class PanelButton;
}

namespace tavimore::menus {

// The way into games: RESUME (only while a saved local game exists when the
// display is made), LOCAL GAME (the tutorial the very first time, the local
// set-up afterwards), ONLINE GAME and ONLINE ACCOUNT (their screens by name;
// ONLINE GAME stays disabled while this build signs in nowhere) and BACK.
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

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;
    void onDeactivated() override;

private:
    void refuseSavedGame(const std::string& reason);
    void onMessageClosed();
    void stopListeningToMessage();

    std::shared_ptr<display::components::PanelButton> _resume;
    std::shared_ptr<display::components::PanelButton> _local;
    std::shared_ptr<display::components::PanelButton> _online;
    std::string _refusal;
    bool _messageShown = false;
};

}  // namespace tavimore::menus
