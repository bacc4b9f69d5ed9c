#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/SoundManager.h"
#include "runtime/ClassDecl.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore {

class SettingsData;

// The application's sound: the engine's sound manager under the names the
// screens and controllers use, registered on the scene as "AudioManager".
// It is made once every asset is loaded, set from the settings and given
// every loaded sound, and lives as long as the application.
//
// Effects play once from their start at the effects volume while effects
// are on (with allowMultiple false a play does not overlap one of the same
// sound still sounding: the engine keeps that one). Music loops at the music
// volume while music is on; changing tracks is stopMusic then playMusic
// (playing the current track again restarts it). Switching music off pauses
// the current track and on again resumes it where it stopped; switching it
// on never starts a track by itself. The music volume applies to the
// current track at once, the effects volume to later plays. An identifier
// without a sound plays nothing. Main thread only.
class TavimoreAudioManager : public engine::audio::SoundManager {
    ORVIK_CLASS(TavimoreAudioManager)
public:
    static constexpr const char* NAME = "AudioManager";

    // An argument error for a null device (as the engine's).
    explicit TavimoreAudioManager(std::shared_ptr<engine::audio::AudioDevice> device);

    // The switches and volumes of the settings.
    void applySettings(const SettingsData& settings);
    // Registers every sound of the store under the store's name for it.
    void addSoundsOf(const engine::assets::AssetStore& assets);

    // With effects off nothing is looked up or played.
    engine::audio::SoundInstancePtr playSfx(std::string_view id, bool allowMultiple = true) {
        return playEffect(id, allowMultiple);
    }
    engine::audio::SoundInstancePtr playSfxInstance(const engine::audio::SoundPtr& sound, bool allowMultiple = true) {
        return playEffect(sound, allowMultiple);
    }
    // The sound of an identifier, or null; screens fetch theirs once, when they are set up.
    engine::audio::SoundPtr getSound(std::string_view id) const { return sound(id); }

    bool sfxEnabled() const noexcept { return effectsEnabled(); }
    // Sounds already playing go on.
    void setSfxEnabled(bool value) noexcept { setEffectsEnabled(value); }
    double sfxVolume() const noexcept { return effectsVolume(); }
    void setSfxVolume(double volume) noexcept { setEffectsVolume(volume); }
    // The current music, or null.
    const engine::audio::SoundInstancePtr& musicInstance() const noexcept { return currentMusic(); }
};

using TavimoreAudioManagerPtr = std::shared_ptr<TavimoreAudioManager>;

}  // namespace tavimore
