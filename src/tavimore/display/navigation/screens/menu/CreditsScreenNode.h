#pragma once

#include "tavimore/display/navigation/screens/menu/PagePanelScreenNode.h"

namespace tavimore::display::navigation::screens::menu {

// The screen "CreditsScreen": the application's credits: the free libraries and fonts it is made with and their licences, with BACK.
class CreditsScreenNode : public PagePanelScreenNode {
    ORVIK_CLASS(CreditsScreenNode)
public:
    static constexpr const char* NODE_NAME = "CreditsScreen";

    CreditsScreenNode(double maxScale, double maxGameUIScale, std::shared_ptr<engine::audio::SoundManager> audioManager,
            std::filesystem::path storageFolder);

protected:
    std::shared_ptr<BaseScreenSprite> createSprite() override;
};

}  // namespace tavimore::display::navigation::screens::menu
