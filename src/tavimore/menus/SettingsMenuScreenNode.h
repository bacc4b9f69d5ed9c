#pragma once

#include <memory>
#include <string>

#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenNode.h"

namespace tavimore::display::components {
class PanelButton;
}
namespace tavimore::display::navigation::screens::menu {
class ButtonsMenuScreenSprite;
}

namespace tavimore::menus {

// The music and sound-effect volumes, each stepped down to off and back on
// by its button, applied to the audio manager at once and saved with the
// settings (the scene object "SettingsManager") at each press; and BACK.
// Music shows twice its volume, so its switch-on value 0.5 reads "100%".
// No screen-mode button: on this desktop build the window manager owns
// full screen.
class SettingsMenuScreenNode : public display::navigation::screens::menu::ButtonsMenuScreenNode {
    ORVIK_CLASS(SettingsMenuScreenNode)
public:
    static constexpr double MUSIC_VOLUME_STEP = 0.05;
    static constexpr double SFX_VOLUME_STEP = 0.1;
    static constexpr double MUSIC_ON_VOLUME = 0.5;
    static constexpr double SFX_ON_VOLUME = 1;

    SettingsMenuScreenNode(double maxScale, double maxGameUIScale,
                           std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~SettingsMenuScreenNode() override;

    // A volume as its shown percentage: v × 100 cut toward zero, then "%".
    static std::string percentText(double volume);

    virtual void changeMusicVolume();
    virtual void changeSfxVolume();
    virtual void refreshMusicButton(display::navigation::screens::menu::ButtonsMenuScreenSprite& sprite,
                                    const display::components::PanelButton& button);
    virtual void refreshSfxButton(display::navigation::screens::menu::ButtonsMenuScreenSprite& sprite,
                                  const display::components::PanelButton& button);

    // Once the display is made.
    const std::shared_ptr<display::components::PanelButton>& musicButton() const noexcept { return _music; }
    const std::shared_ptr<display::components::PanelButton>& sfxButton() const noexcept { return _sfx; }

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;

private:
    void onMusic();
    void onSfx();
    void saveSettings();

    std::shared_ptr<display::components::PanelButton> _music;
    std::shared_ptr<display::components::PanelButton> _sfx;
};

}  // namespace tavimore::menus
