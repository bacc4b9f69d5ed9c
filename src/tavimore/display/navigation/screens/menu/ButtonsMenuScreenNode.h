#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"

namespace tavimore::display::components {
class PanelButton;
}

namespace tavimore::display::navigation::screens::menu {

class ButtonsMenuScreenSprite;

// The base of the menus that are a column of big buttons (main, play,
// rules, settings, account): every one is named "MainMenuScreen". While its
// display is set up every press of any of its buttons also plays the click.
class ButtonsMenuScreenNode : public BaseMenuScreenNode {
    ORVIK_CLASS(ButtonsMenuScreenNode)
public:
    static constexpr const char* NODE_NAME = "MainMenuScreen";

    ButtonsMenuScreenNode(double maxScale, double maxGameUIScale,
                          std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~ButtonsMenuScreenNode() override;

    // The base's, then the click on every button.
    void setUpDisplay(double width, double height) override;
    // The click off every button, then the base's.
    void cleanUpDisplay() override;

protected:
    // A buttons sprite with maxScale, the asset store and the texts;
    // subclasses add their buttons to it, attach their actions and return it.
    std::shared_ptr<BaseScreenSprite> createSprite() override;

private:
    void detachClicks();

    std::vector<std::pair<std::weak_ptr<components::PanelButton>, engine::notice::NoticeDispatcher::ListenerId>>
        _clicks;
};

}  // namespace tavimore::display::navigation::screens::menu
