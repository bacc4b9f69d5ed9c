#pragma once

#include <memory>
#include <string>

#include "tavimore/display/navigation/screens/BaseScreenNode.h"

namespace engine::audio {
class Sound;
class SoundManager;
}  // namespace engine::audio

namespace tavimore::display::navigation::screens::menu {

// The base of every menu screen: built with the largest scale its sprite may
// take, the UI asset scale it hands on to the game roots it creates, and the
// application's sound (the scene object "AudioManager", taken here as the
// engine's sound manager it is). onActivated and onDeactivated run when the
// screen reports its activation and deactivation: menu screens wire their
// controls and listeners there and unwire them.
class BaseMenuScreenNode : public BaseScreenNode {
    ORVIK_CLASS(BaseMenuScreenNode)
public:
    BaseMenuScreenNode(double maxScale, double maxGameUIScale,
                       std::shared_ptr<engine::audio::SoundManager> audioManager, std::string name = "BaseMenuScreen");
    ~BaseMenuScreenNode() override;

    double maxScale() const noexcept { return _maxScale; }
    double maxGameUIScale() const noexcept { return _maxGameUIScale; }
    const std::shared_ptr<engine::audio::SoundManager>& audioManager() const noexcept { return _audioManager; }
    // The "click" sound, or null when none is registered.
    const std::shared_ptr<engine::audio::Sound>& clickSound() const noexcept { return _clickSound; }

    // Overlap allowed; nothing while effects are off.
    void playClickSound();

protected:
    virtual void onActivated() {}
    virtual void onDeactivated() {}

private:
    double _maxScale;
    double _maxGameUIScale;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<engine::audio::Sound> _clickSound;
};

}  // namespace tavimore::display::navigation::screens::menu
