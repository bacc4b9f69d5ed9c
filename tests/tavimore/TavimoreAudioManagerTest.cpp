// The application's sound on a spy device: the switches, the volumes and the
// music's life as the screens drive it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "tavimore/AudioIDs.h"
#include "tavimore/SettingsData.h"
#include "tavimore/TavimoreAudioManager.h"

using engine::audio::RecordingAudioDevice;
using engine::audio::SoundKind;
using tavimore::AudioIDs;
using tavimore::TavimoreAudioManager;

namespace {

using Log = std::vector<std::string>;

// Every test gets a new device and a manager built on it. The fixture keeps its own pointer to the
// device, so a test drives the manager and then reads from the device what reached it.
class TavimoreAudioManagerTest : public ::testing::Test {
protected:
    TavimoreAudioManagerTest() : device(std::make_shared<RecordingAudioDevice>()), audio(device) {
        // Sounds 1 and 2 are the two themes, 3 the click.
        audio.loadSound("menutheme", "music/default/menutheme.ogg", SoundKind::Music);
        audio.loadSound("playtheme", "music/default/playtheme.ogg", SoundKind::Music);
        audio.loadSound("click", "sound/default/click.wav", SoundKind::Effect);
        // Whatever loading wrote to the log is dropped here, so a test's first log() starts with
        // its own calls.
        device->clearLog();
    }
    // Reading empties the log, so two calls in a row compare separate stretches of a test. A bare
    // log() throws away the lines of the set-up steps.
    Log log() {
        Log out = device->log();
        device->clearLog();
        return out;
    }

    // Declared before the manager because members are built in this order and the manager's
    // constructor takes the device.
    std::shared_ptr<RecordingAudioDevice> device;
    TavimoreAudioManager audio;
};

TEST_F(TavimoreAudioManagerTest, StartsWithEverythingOnAtFullVolume) {
    EXPECT_TRUE(audio.musicEnabled());
    EXPECT_TRUE(audio.sfxEnabled());
    EXPECT_EQ(audio.musicVolume(), 1);
    EXPECT_EQ(audio.sfxVolume(), 1);
    EXPECT_EQ(audio.musicInstance(), nullptr);
    EXPECT_STREQ(TavimoreAudioManager::NAME, "AudioManager");
}

TEST_F(TavimoreAudioManagerTest, MusicLoopsAtTheMusicVolumeAndChangesByStopThenPlay) {
    audio.setMusicVolume(0.5);
    auto menu = audio.playMusic(AudioIDs::MENU_THEME_MUSIC_ID);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(audio.musicInstance(), menu);
    EXPECT_EQ(log(), (Log{"play 1 volume=0.5 loop 1"}));
    audio.stopMusic();
    audio.playMusic(AudioIDs::PLAY_THEME_MUSIC_ID);
    // The number after the verb counts plays, and the last one names the sound: the second play is
    // of sound 2, the play theme.
    EXPECT_EQ(log(), (Log{"stop 1", "play 2 volume=0.5 loop 2"}));
    EXPECT_EQ(audio.musicInstance()->sound(), audio.getSound("playtheme"));
}

TEST_F(TavimoreAudioManagerTest, MusicSwitchedOffStartsNothingAndSwitchingItOnStartsNothingEither) {
    audio.setMusicEnabled(false);
    EXPECT_EQ(audio.playMusic(AudioIDs::MENU_THEME_MUSIC_ID), nullptr);
    EXPECT_EQ(audio.musicInstance(), nullptr);
    audio.setMusicEnabled(true);
    EXPECT_EQ(audio.musicInstance(), nullptr);
    EXPECT_TRUE(log().empty());
}

TEST_F(TavimoreAudioManagerTest, SwitchingMusicOffPausesTheTrackAndOnResumesTheSameOne) {
    auto menu = audio.playMusic(AudioIDs::MENU_THEME_MUSIC_ID);
    log();
    audio.setMusicEnabled(false);
    // Here 1 is the first play, not sound 1. The device's queries go by play number.
    EXPECT_TRUE(device->isPaused(1));
    // While music is off the track is neither resumed nor stopped.
    audio.resumeMusic();
    audio.stopMusic();
    EXPECT_TRUE(device->isPaused(1));
    audio.setMusicEnabled(true);
    EXPECT_EQ(log(), (Log{"pause 1", "resume 1"}));
    EXPECT_EQ(audio.musicInstance(), menu);
    EXPECT_FALSE(device->isPaused(1));
}

TEST_F(TavimoreAudioManagerTest, TheMusicVolumeAppliesAtOnceAndTheEffectsVolumeToLaterPlays) {
    audio.playMusic(AudioIDs::MENU_THEME_MUSIC_ID);
    auto click = audio.playSfx(AudioIDs::BUTTON_CLICK_SFX_ID);
    ASSERT_NE(click, nullptr);
    log();
    audio.setMusicVolume(0.25);
    audio.setSfxVolume(0.5);
    EXPECT_EQ(device->volume(1), 0.25);
    // The click was the second play and keeps the volume it started with, although the effects
    // volume is now 0.5.
    EXPECT_EQ(device->volume(2), 1);
    audio.playSfxInstance(audio.getSound(AudioIDs::DROP_SFX_ID));
    // No volume line appears for play 2. The drop effect is the third play, and its trailing 3 is
    // the click's sound.
    EXPECT_EQ(log(), (Log{"volume 1 0.25", "play 3 volume=0.5 once 3"}));
}

TEST_F(TavimoreAudioManagerTest, EffectsSwitchedOffPlayNothingAndLookNothingUp) {
    audio.setSfxEnabled(false);
    EXPECT_EQ(audio.playSfx("click"), nullptr);
    // The sound is found before the call, so the null result comes from the switch and not from a
    // missing sound.
    EXPECT_EQ(audio.playSfxInstance(audio.getSound("click")), nullptr);
    EXPECT_TRUE(log().empty());
    // Effects already playing go on.
    audio.setSfxEnabled(true);
    audio.playSfx("click");
    audio.setSfxEnabled(false);
    // The two refused plays above took no number, which makes this click play 1 although it is
    // sound 3.
    EXPECT_TRUE(device->isPlaying(1));
}

TEST_F(TavimoreAudioManagerTest, WithoutMusicOrASoundNothingHappens) {
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopMusic();
    EXPECT_EQ(audio.playSfx("no_such_sound"), nullptr);
    EXPECT_EQ(audio.playMusic("no_such_theme"), nullptr);
    EXPECT_EQ(audio.playSfxInstance(nullptr), nullptr);
    // One check covers all six calls: a pause, stop or play sent to the device by one of them
    // would show here.
    EXPECT_TRUE(log().empty());
}

TEST_F(TavimoreAudioManagerTest, TakesTheSwitchesAndVolumesOfTheSettings) {
    tavimore::SettingsData settings;
    settings.setIsMusic(false);
    settings.setMusicVolume(0.3);
    settings.setSfxVolume(0.6);
    audio.applySettings(settings);
    EXPECT_FALSE(audio.musicEnabled());
    // The settings' effects switch was left untouched, so this also pins its default as on.
    EXPECT_TRUE(audio.sfxEnabled());
    // The comparison is exact. A volume narrowed to float on the way would no longer equal the
    // double 0.3.
    EXPECT_EQ(audio.musicVolume(), 0.3);
    EXPECT_EQ(audio.sfxVolume(), 0.6);
}

TEST_F(TavimoreAudioManagerTest, SoundsAreTheAssetsFileNamesSoTheAntimatterShotHasOneT) {
    engine::assets::AssetStore assets;
    assets.setAudioDevice(device);
    assets.loadSound("sound/default/antimatter_cannon.wav", SoundKind::Effect);
    assets.loadSound("sound/default/antimater_cannon.wav", SoundKind::Effect);
    TavimoreAudioManager fresh(device);
    fresh.addSoundsOf(assets);
    // The names come back sorted, not in loading order: they first differ at the eighth letter,
    // where "e" sorts before "t".
    EXPECT_EQ(fresh.soundNames(), (std::vector<std::string>{"antimater_cannon", "antimatter_cannon"}));
    EXPECT_EQ(fresh.getSound(AudioIDs::BATTLE_SHOT_ANTIMATTER_CANNON_SFX_ID)->path(),
              "sound/default/antimater_cannon.wav");
}

}  // namespace
