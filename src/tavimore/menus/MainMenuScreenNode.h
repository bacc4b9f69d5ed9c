#pragma once

#include <memory>

#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenNode.h"

namespace tavimore::menus {

// The first screen and the bottom of the navigator's stack: PLAY, RULES,
// SETTINGS and CREDITS, each pushing its screen (RULES and CREDITS by name,
// ScreenNames). No BACK. Making it starts the menu music.
class MainMenuScreenNode : public display::navigation::screens::menu::ButtonsMenuScreenNode {
    ORVIK_CLASS(MainMenuScreenNode)
public:
    MainMenuScreenNode(double maxScale, double maxGameUIScale,
                       std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~MainMenuScreenNode() override;

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;
};

}  // namespace tavimore::menus
