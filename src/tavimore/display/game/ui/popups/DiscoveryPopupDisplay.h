#pragma once

#include <memory>
#include <string>

#include "engine/text/TextField.h"
#include "tavimore/display/components/GlowFrameIconButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace engine::animation {
class AnimationClock;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// A discovery tile taken: 2 victory points or the discovery's bonus. The
// same popup replays a computer's or a remote seat's choice by flashing the
// chosen button on the clock its host passes in; a flash neither disables
// the buttons nor blocks their events, and ends with the button at full
// alpha and one FLASHING_FINISHED_EVENT.
class DiscoveryPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(DiscoveryPopupDisplay)
public:
    static constexpr double WIDTH = 340;
    static constexpr double HEIGHT = 255;
    // Seconds, and dims per flash sequence.
    static constexpr double FLASH_ANIM_DURATION = 2;
    static constexpr int32_t FLASH_COUNT = 5;
    static constexpr double FLASH_ALPHA = 0.4;
    static constexpr const char* VP_TRIGGERED_EVENT = "vpTriggeredDiscoveryPopupDisplayEvent";
    static constexpr const char* BONUS_TRIGGERED_EVENT = "bonusTriggeredDiscoveryPopupDisplayEvent";
    static constexpr const char* FLASHING_FINISHED_EVENT = "flashingFinishedDiscoveryPopupDisplayEvent";
    static constexpr const char* VP_TEXTURE = "ui/popup/discovery/vp";
    static constexpr double BUTTON_TOP = 85;
    static constexpr double CAPTION_TOP = 180;

    // The discovery's text and icon are the host's choice by kind of
    // discovery. Argument errors for a null icon, store or locale service
    // and for missing art.
    DiscoveryPopupDisplay(const std::string& discoveryText, engine::displaylist::DisplayObjectPtr discoveryIcon,
                          std::shared_ptr<engine::assets::AssetStore> assets,
                          std::shared_ptr<const locale::LocaleService> texts);

    // The bonus button's enabled flag; the VP button is always enabled.
    bool isBonusEnabled() const noexcept { return _bonusButton->isEnabled(); }
    void setBonusEnabled(bool enabled) { _bonusButton->setEnabled(enabled); }

    void flashVPButton(engine::animation::AnimationClock& clock) { flash(_vpButton, clock); }
    void flashDiscoveryButton(engine::animation::AnimationClock& clock) { flash(_bonusButton, clock); }

    const std::shared_ptr<components::GlowFrameIconButton>& vpButton() const noexcept { return _vpButton; }
    const std::shared_ptr<components::GlowFrameIconButton>& bonusButton() const noexcept { return _bonusButton; }

private:
    void flash(const std::shared_ptr<components::GlowFrameIconButton>& button,
               engine::animation::AnimationClock& clock);

    std::shared_ptr<components::GlowFrameIconButton> _vpButton;
    std::shared_ptr<components::GlowFrameIconButton> _bonusButton;
};

}  // namespace tavimore::display::game::ui::popups
