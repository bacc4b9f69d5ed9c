#pragma once

#include <functional>
#include <memory>
#include <string>

#include "quandrel/display/ScreenNode.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenNode.h"

namespace tavimore::display::components {
class PanelButton;
}

namespace tavimore::menus {

// The rules menu behind the main menu's RULES: RESUME TUTORIAL (only when a
// tutorial request log is saved when the display is built), TUTORIAL,
// MANUAL, SPECIES (always the Dazero sheet), CONTROLS (the navigator's
// touch-controls help) and BACK, each press with the click.
//
// TUTORIAL marks the tutorial as seen in the settings (saved at once, and
// only when it changes), makes a new tutorial root, saves its players file
// (which drops any saved tutorial), adds it to the scene and pushes the
// tutorial's game screen; RESUME TUTORIAL makes a root that reads the saved
// players file and replays the saved log. The tutorial's game screen is made
// by the factory the application sets (setTutorialScreenFactory): until one
// is set both tutorial buttons are disabled.
class RulesMenuScreenNode : public display::navigation::screens::menu::ButtonsMenuScreenNode {
    ORVIK_CLASS(RulesMenuScreenNode)
public:
    using ScreenFactory = std::function<std::shared_ptr<quandrel::display::ScreenNode>()>;

    // `operatingSystem`: the runtime's system name; on iPhone and iPad the
    // tutorial's computer seats think in place instead of the background worker.
    RulesMenuScreenNode(double maxScale, double maxGameUIScale,
                        std::shared_ptr<engine::audio::SoundManager> audioManager,
                        StorageFolder storage = StorageFolder::application(), std::string operatingSystem = "");
    ~RulesMenuScreenNode() override;

    void setTutorialScreenFactory(ScreenFactory factory) { _tutorialScreen = std::move(factory); }
    // Decided when the display is built.
    bool async() const noexcept { return _async; }
    const StorageFolder& storage() const noexcept { return _storage; }

    // The buttons' actions (public for the application's tests and keys).
    void startTutorial();
    void resumeTutorial();

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;

private:
    void pushTutorialScreen(const std::shared_ptr<quandrel::core::Node>& root);

    StorageFolder _storage;
    std::string _operatingSystem;
    bool _async = true;
    ScreenFactory _tutorialScreen;
};

}  // namespace tavimore::menus
