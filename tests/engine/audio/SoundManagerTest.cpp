/*
 * Drives the sound manager against a device that records commands as text, so that a test can
 * compare the whole exchange at its end. The fixture registers two effects and two music tracks,
 * which get the sound numbers 1 to 4 in that order, and then clears the log. Plays are counted
 * separately from 1: "play 2 volume=0.25 once 3" is the third play, of sound 2. One last test runs
 * the manager on the real mixer with its dummy driver and the built sound files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "runtime/error/Error.h"

using engine::audio::RecordingAudioDevice;
using engine::audio::SoundKind;
using engine::audio::SoundManager;

namespace {

struct Fixture {
    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
    // Must stay declared after device: members are initialised in declaration order, and the
    // manager is built from the device.
    SoundManager manager{device};
    Fixture() {
        manager.loadSound("click", "sound/click.wav", SoundKind::Effect);
        manager.loadSound("panel", "sound/panel.wav", SoundKind::Effect);
        manager.loadSound("menutheme", "music/menutheme.wav", SoundKind::Music);
        manager.loadSound("playtheme", "music/playtheme.wav", SoundKind::Music);
        // Empties the log, so that the expected logs start with the first play whatever loading
        // wrote.
        device->clearLog();
    }
};

}  // namespace

TEST(SoundManager, EffectsPlayOnceAtTheEffectsVolumeWhileEffectsAreOn) {
    Fixture f;
    f.manager.setEffectsVolume(0.5);
    auto click = f.manager.playEffect("click");
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->isPlaying());
    f.manager.playEffect("click");  // plays overlap
    f.manager.setEffectsVolume(0.25);  // later plays only
    // Play 1 keeps the 0.5 it started with, because an effect takes its volume when it starts.
    // Music differs: its volume changes while it plays.
    EXPECT_EQ(f.device->volume(1), 0.5);
    // An unknown name gives null and no error, the same answer as for effects that are switched
    // off.
    EXPECT_EQ(f.manager.playEffect("nothing"), nullptr);
    f.manager.setEffectsEnabled(false);
    EXPECT_EQ(f.manager.playEffect("click"), nullptr);
    f.manager.setEffectsEnabled(true);
    // Without overlap a play that still sounds is kept.
    auto panel = f.manager.playEffect("panel", false);
    EXPECT_EQ(f.manager.playEffect("panel", false), panel);
    // 3 is the play number of the panel sound: the two clicks took 1 and 2, and refused calls use
    // up no number. finish() stands for a sound that reached its end by itself.
    f.device->finish(3);
    EXPECT_NE(f.manager.playEffect("panel", false), panel);
    // Seven playEffect calls leave four lines. The unknown name, the call while effects were off
    // and the play that was kept do not reach the device.
    EXPECT_EQ(f.device->log(), (std::vector<std::string>{"play 1 volume=0.5 once 1", "play 1 volume=0.5 once 2",
                                                          "play 2 volume=0.25 once 3", "play 2 volume=0.25 once 4"}));
}

// Without overlap a play never starts over one of the same sound that still
// sounds, whether that one was started with overlap, without, or straight
// from the sound.
TEST(SoundManager, APlayWithoutOverlapWaitsForEveryPlayOfItsSound) {
    Fixture f;
    auto overlapping = f.manager.playEffect("click");
    ASSERT_NE(overlapping, nullptr);
    // The play still sounding is handed back, although it was started with overlap allowed.
    EXPECT_EQ(f.manager.playEffect("click", false), overlapping);
    f.device->finish(1);
    auto direct = f.manager.sound("panel")->play();
    ASSERT_NE(direct, nullptr);
    // The panel play was started on the sound itself, so the manager has no play of its own to
    // hand back. It answers null and starts nothing over the one that sounds.
    EXPECT_EQ(f.manager.playEffect("panel", false), nullptr);
    direct->stop();
    auto single = f.manager.playEffect("panel", false);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(f.manager.playEffect("panel", false), single);
    EXPECT_EQ(f.device->log(), (std::vector<std::string>{"play 1 volume=1 once 1", "play 2 volume=1 once 2",
                                                          "stop 2", "play 2 volume=1 once 3"}));
}

TEST(SoundManager, MusicLoopsWithItsOwnVolumeAndSwitch) {
    Fixture f;
    f.manager.setMusicVolume(0.8);
    auto track = f.manager.playMusic("menutheme");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(f.manager.currentMusic(), track);
    f.manager.setMusicVolume(0.4);  // at once, on the playing track
    EXPECT_EQ(f.device->volume(1), 0.4);
    f.manager.setMusicEnabled(false);  // pauses
    EXPECT_TRUE(f.device->isPaused(1));
    // While music is off a new track is refused, and the paused one stays in place, as the resume
    // of play 1 below shows.
    EXPECT_EQ(f.manager.playMusic("playtheme"), nullptr);
    // The track is already paused by the switch, so this adds no second "pause 1" to the log.
    f.manager.pauseMusic();
    f.manager.setMusicEnabled(true);  // the same track goes on
    EXPECT_FALSE(f.device->isPaused(1));
    f.manager.stopMusic();
    EXPECT_EQ(f.manager.currentMusic(), nullptr);
    f.manager.resumeMusic();  // nothing to resume
    // Starts at 0.4, since the volume set during the first track carries over to the next.
    f.manager.playMusic("playtheme");
    EXPECT_EQ(f.device->log(), (std::vector<std::string>{"play 3 volume=0.8 loop 1", "volume 1 0.4", "pause 1",
                                                          "resume 1", "stop 1", "play 4 volume=0.4 loop 2"}));
}

TEST(SoundManager, TheMixerPlaysOurSoundsThroughTheDummyDriver) {
    std::shared_ptr<engine::audio::MixerAudioDevice> device;
    // Creating the device throws where no output can be opened. That says nothing about the
    // manager, so the test is skipped and does not fail.
    try {
        device = std::make_shared<engine::audio::MixerAudioDevice>("dummy");
    } catch (const runtime::error::Error& e) {
        GTEST_SKIP() << "no audio output here: " << e.message();
    }
    EXPECT_EQ(device->driver(), "dummy");
    SoundManager manager(device);
    const std::string built = TAVIMORE_BUILT_ASSETS_DIR;
    manager.loadSound("click", built + "/sound/default/click.wav", SoundKind::Effect);
    manager.loadSound("menutheme", built + "/music/default/menutheme.wav", SoundKind::Music);
    auto click = manager.playEffect("click");
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->isPlaying());
    click->setVolume(0.3);
    click->stop();
    EXPECT_FALSE(click->isPlaying());
    auto music = manager.playMusic("menutheme");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    manager.setMusicEnabled(false);
    // Switching music off pauses the track and does not stop it, which is why switching it on
    // again can carry on with the same play.
    EXPECT_TRUE(music->isPaused());
    manager.setMusicEnabled(true);
    manager.stopMusic();
    EXPECT_FALSE(music->isPlaying());
    // A missing file is reported when the sound is loaded, not later at its first play.
    EXPECT_THROW(manager.loadSound("none", built + "/sound/default/none.wav", SoundKind::Effect),
                 runtime::error::Error);
}
