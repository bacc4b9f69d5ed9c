/*
 * Lets the player step the music and effects volumes down to off and back on. A press changes the
 * audio manager first, then the button's caption is rewritten from the manager's state, and
 * finally that state is copied into the settings and saved. The audio manager is therefore the one
 * source for both the captions and the stored values; this class keeps no volume of its own.
 */
#include "tavimore/menus/SettingsMenuScreenNode.h"

#include <cmath>

#include "engine/audio/SoundManager.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/AudioIDs.h"
#include "tavimore/SettingsData.h"
#include "tavimore/SettingsManager.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/menus/MenuSupport.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(SettingsMenuScreenNode, "com.veltrane.display.navigation.screens.menu::SettingsMenuScreenNode",
                   display::navigation::screens::menu::ButtonsMenuScreenNode)

using display::navigation::screens::menu::ButtonsMenuScreenSprite;
using display::navigation::screens::menu::MenuConst;

SettingsMenuScreenNode::SettingsMenuScreenNode(double maxScale, double maxGameUIScale,
                                               std::shared_ptr<engine::audio::SoundManager> audioManager)
    : ButtonsMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager)) {}

SettingsMenuScreenNode::~SettingsMenuScreenNode() = default;

// Cuts instead of rounding: 0.459 becomes 45.9 and reads "45%".
std::string SettingsMenuScreenNode::percentText(double volume) {
    return std::to_string(static_cast<long long>(std::trunc(volume * 100))) + "%";
}

std::shared_ptr<display::navigation::screens::BaseScreenSprite> SettingsMenuScreenNode::createSprite() {
    auto sprite = std::static_pointer_cast<ButtonsMenuScreenSprite>(ButtonsMenuScreenNode::createSprite());
    // The click that every button plays comes after the press has been
    // applied (the base's listener is attached after these), at the
    // effects volume then in force.
    _music = sprite->addButton("");
    // The button is added with an empty text and captioned here, so the first caption follows the
    // same rules as those after a press.
    refreshMusicButton(*sprite, *_music);
    _music->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) { onMusic(); });
    _sfx = sprite->addButton("");
    refreshSfxButton(*sprite, *_sfx);
    _sfx->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) { onSfx(); });
    sprite->addButton(localeService()->getString(MenuConst::MENU_UI_BUNDLE, MenuConst::BACK_TEXT))
        ->addNoticeListener(engine::ui::Button::TRIGGERED,
                            [this](engine::notice::Notice&) { support::navigatorOf(*this).popScreen(true); });
    return sprite;
}

// One press from 0.5 gives 0.45. A result of one step (0.05) or less is not kept: from 0.08 the
// press would give 0.03, so the volume becomes 0 and music is disabled. The press after that takes
// the first branch and starts again at MUSIC_ON_VOLUME, whatever the volume was before.
void SettingsMenuScreenNode::changeMusicVolume() {
    auto& audio = *audioManager();
    if (!audio.musicEnabled()) {
        audio.setMusicEnabled(true);
        audio.setMusicVolume(MUSIC_ON_VOLUME);
        return;
    }
    const double volume = audio.musicVolume() - MUSIC_VOLUME_STEP;
    if (volume <= MUSIC_VOLUME_STEP) {
        audio.setMusicVolume(0);
        audio.setMusicEnabled(false);
    } else {
        audio.setMusicVolume(volume);
    }
}

// The same cycle as for music with a step of 0.1 and a restart at 1: from 0.15 a press would give
// 0.05, which is not above one step, so effects are switched off.
void SettingsMenuScreenNode::changeSfxVolume() {
    auto& audio = *audioManager();
    if (!audio.effectsEnabled()) {
        audio.setEffectsEnabled(true);
        audio.setEffectsVolume(SFX_ON_VOLUME);
        return;
    }
    const double volume = audio.effectsVolume() - SFX_VOLUME_STEP;
    if (volume <= SFX_VOLUME_STEP) {
        audio.setEffectsVolume(0);
        audio.setEffectsEnabled(false);
    } else {
        audio.setEffectsVolume(volume);
    }
}

// Takes the sprite as a parameter because createSprite calls it before it has returned the sprite;
// onMusic passes the finished one.
void SettingsMenuScreenNode::refreshMusicButton(ButtonsMenuScreenSprite& sprite,
                                                const display::components::PanelButton& button) {
    const auto& texts = *localeService();
    const auto& audio = *audioManager();
    // Doubled for display only: a volume of 0.45 reads "90%". When music is off a separate text
    // without a percentage is shown.
    sprite.changeButtonText(button, audio.musicEnabled()
                                        ? texts.getString(MenuConst::MENU_UI_BUNDLE, MenuConst::MUSIC_TEXT) + " " +
                                              percentText(audio.musicVolume() * 2)
                                        : texts.getString(MenuConst::MENU_UI_BUNDLE, MenuConst::MUSIC_OFF_TEXT));
}

// Effects run up to 1, so the volume is shown undoubled: 0.5 reads "50%".
void SettingsMenuScreenNode::refreshSfxButton(ButtonsMenuScreenSprite& sprite,
                                              const display::components::PanelButton& button) {
    const auto& texts = *localeService();
    const auto& audio = *audioManager();
    sprite.changeButtonText(button, audio.effectsEnabled()
                                        ? texts.getString(MenuConst::MENU_UI_BUNDLE, MenuConst::SFX_TEXT) + " " +
                                              percentText(audio.effectsVolume())
                                        : texts.getString(MenuConst::MENU_UI_BUNDLE, MenuConst::SFX_OFF_TEXT));
}

// The volume changes first, since the caption, the check for starting the theme and the saved
// values all read the audio manager afterwards.
void SettingsMenuScreenNode::onMusic() {
    changeMusicVolume();
    auto sprite = std::static_pointer_cast<ButtonsMenuScreenSprite>(this->sprite());
    refreshMusicButton(*sprite, *_music);
    auto& audio = *audioManager();
    // Music that was off since start-up has no track to resume yet.
    if (!audio.currentMusic() && audio.musicEnabled()) audio.playMusic(AudioIDs::MENU_THEME_MUSIC_ID);
    saveSettings();
}

// Same order as onMusic, with no track to start.
void SettingsMenuScreenNode::onSfx() {
    changeSfxVolume();
    auto sprite = std::static_pointer_cast<ButtonsMenuScreenSprite>(this->sprite());
    refreshSfxButton(*sprite, *_sfx);
    saveSettings();
}

// Stores what the audio manager reports after the change, with the music volume as it is and not
// the doubled figure on the button. Without a settings manager the new volumes still apply but are
// not saved.
void SettingsMenuScreenNode::saveSettings() {
    std::shared_ptr<SettingsManager> settings = support::settingsOf(*this);
    if (!settings) return;
    const auto& audio = *audioManager();
    auto& data = *settings->settingsData();
    data.setIsMusic(audio.musicEnabled());
    data.setMusicVolume(audio.musicVolume());
    data.setIsSfx(audio.effectsEnabled());
    data.setSfxVolume(audio.effectsVolume());
    settings->save();
}

}  // namespace tavimore::menus
