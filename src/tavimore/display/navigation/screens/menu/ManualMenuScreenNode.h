#pragma once

#include "tavimore/display/navigation/screens/menu/PagePanelScreenNode.h"

namespace tavimore::display::navigation::screens::menu {

// The screen "ManualMenuScreen": the game's manual, from its entry page; the pages link to each other inside the web view, with BACK.
class ManualMenuScreenNode : public PagePanelScreenNode {
    ORVIK_CLASS(ManualMenuScreenNode)
public:
    static constexpr const char* NODE_NAME = "ManualMenuScreen";

    ManualMenuScreenNode(double maxScale, double maxGameUIScale, std::shared_ptr<engine::audio::SoundManager> audioManager,
            std::filesystem::path storageFolder);

protected:
    std::shared_ptr<BaseScreenSprite> createSprite() override;
};

}  // namespace tavimore::display::navigation::screens::menu
