#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace engine::audio {

// Named sounds and the two ways the application plays them: effects, once
// each at the effects volume and only while effects are on, and one music
// track, looping at the music volume while music is on. Switching music off
// pauses the current track and on again resumes it; the music volume applies
// to the current track at once, the effects volume to later plays. A name
// without a sound plays nothing.
class SoundManager : public runtime::Object {
    ORVIK_CLASS(SoundManager)
public:
    // An argument error for a null device.
    explicit SoundManager(std::shared_ptr<AudioDevice> device);
    ~SoundManager() override;

    const std::shared_ptr<AudioDevice>& device() const noexcept { return _device; }

    // Registers (or replaces) a sound under a name; an argument error for null.
    void addSound(const std::string& name, SoundPtr sound);
    // Loads a file and registers it (IO errors as Sound's).
    SoundPtr loadSound(const std::string& name, const std::string& path, SoundKind kind);
    bool removeSound(const std::string& name);
    // The sound of a name, or null.
    SoundPtr sound(std::string_view name) const;
    // In name order.
    std::vector<std::string> soundNames() const;

    bool effectsEnabled() const noexcept { return _effectsEnabled; }
    void setEffectsEnabled(bool value) noexcept { _effectsEnabled = value; }
    double effectsVolume() const noexcept { return _effectsVolume; }
    void setEffectsVolume(double volume) noexcept;
    bool musicEnabled() const noexcept { return _musicEnabled; }
    void setMusicEnabled(bool value);
    double musicVolume() const noexcept { return _musicVolume; }
    void setMusicVolume(double volume);

    // Plays an effect once from its start while effects are on; with
    // `allowMultiple` false nothing starts while a play of the same sound
    // still sounds, however it was started: the manager's own play is
    // answered (one started straight from the sound gives null). Null when
    // nothing started.
    SoundInstancePtr playEffect(std::string_view name, bool allowMultiple = true);
    SoundInstancePtr playEffect(const SoundPtr& sound, bool allowMultiple = true);
    // Loops a track while music is on and makes it the current music (the
    // track that played goes on unless stopped first). Null when nothing started.
    SoundInstancePtr playMusic(std::string_view name);
    // On the current music while music is on; nothing otherwise.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    const SoundInstancePtr& currentMusic() const noexcept { return _music; }

private:
    std::shared_ptr<AudioDevice> _device;
    std::map<std::string, SoundPtr, std::less<>> _sounds;
    // The effects it started that may still sound (those that ended are
    // dropped at the next play).
    std::vector<SoundInstancePtr> _effects;
    SoundInstancePtr _music;
    bool _effectsEnabled = true;
    bool _musicEnabled = true;
    double _effectsVolume = 1;
    double _musicVolume = 1;
};

using SoundManagerPtr = std::shared_ptr<SoundManager>;

}  // namespace engine::audio
