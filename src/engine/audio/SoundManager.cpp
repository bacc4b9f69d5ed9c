/*
 * Maps names to sounds and starts them at the manager's own volumes, holding the instances it has
 * to find again. Effects go into a list that is searched when overlap is not wanted; music has a
 * single slot that the volume, pause, resume and stop calls act on. The two enabled flags are
 * checked before a play, so a disabled kind returns null without reaching the device.
 */
#include "engine/audio/SoundManager.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace engine::audio {

ORVIK_DEFINE_CLASS(SoundManager, "engine.audio::SoundManager", runtime::Object)

namespace {

double clamp01(double v) {
    return v >= 1 ? 1 : (v > 0 ? v : 0);
}

}  // namespace

SoundManager::SoundManager(std::shared_ptr<AudioDevice> device) : _device(std::move(device)) {
    if (!_device) {
        throw runtime::error::ArgumentError("audio device must not be null");
    }
}

SoundManager::~SoundManager() = default;

void SoundManager::addSound(const std::string& name, SoundPtr sound) {
    if (!sound) {
        throw runtime::error::ArgumentError("sound must not be null");
    }
    // Replacing or removing a name drops only the manager's hold on the old sound; instances and
    // other holders keep it loaded.
    _sounds[name] = std::move(sound);
}

SoundPtr SoundManager::loadSound(const std::string& name, const std::string& path, SoundKind kind) {
    // The file is loaded before the name is touched, so a failed load leaves an earlier sound of
    // that name registered.
    auto sound = std::make_shared<Sound>(_device, path, kind);
    addSound(name, sound);
    return sound;
}

bool SoundManager::removeSound(const std::string& name) {
    return _sounds.erase(name) > 0;
}

SoundPtr SoundManager::sound(std::string_view name) const {
    auto it = _sounds.find(name);
    return it == _sounds.end() ? nullptr : it->second;
}

std::vector<std::string> SoundManager::soundNames() const {
    std::vector<std::string> out;
    for (const auto& [name, s] : _sounds) {
        out.push_back(name);
    }
    return out;
}

void SoundManager::setEffectsVolume(double volume) noexcept {
    _effectsVolume = clamp01(volume);
}

void SoundManager::setMusicEnabled(bool value) {
    _musicEnabled = value;
    // The slot is kept while music is off, so switching it on continues the same instance instead
    // of starting the track again.
    if (_music) {
        if (value) {
            _music->resume();
        } else {
            _music->pause();
        }
    }
}

void SoundManager::setMusicVolume(double volume) {
    _musicVolume = clamp01(volume);
    if (_music) {
        _music->setVolume(_musicVolume);
    }
}

SoundInstancePtr SoundManager::playEffect(std::string_view name, bool allowMultiple) {
    if (!_effectsEnabled) {
        return nullptr;
    }
    return playEffect(sound(name), allowMultiple);
}

SoundInstancePtr SoundManager::playEffect(const SoundPtr& sound, bool allowMultiple) {
    // The flag is checked here too, because callers can reach this overload directly with a sound.
    if (!_effectsEnabled || !sound) {
        return nullptr;
    }
    // Plays that ended are forgotten.
    std::erase_if(_effects, [](const SoundInstancePtr& i) { return !i->isPlaying(); });
    if (!allowMultiple) {
        // Any play of the sound that still sounds, with overlap or without.
        for (const auto& i : _effects) {
            // Sounds are compared by pointer: one file loaded twice counts as two sounds, and each
            // may play over the other.
            if (i->sound() == sound) {
                return i;
            }
        }
        // One started straight from the sound: nothing starts over it.
        if (sound->isSounding()) {
            return nullptr;
        }
    }
    SoundInstancePtr instance = sound->play(_effectsVolume, false);
    if (instance) {
        _effects.push_back(instance);
    }
    return instance;
}

SoundInstancePtr SoundManager::playMusic(std::string_view name) {
    if (!_musicEnabled) {
        return nullptr;
    }
    SoundPtr track = sound(name);
    if (!track) {
        return nullptr;
    }
    SoundInstancePtr instance = track->play(_musicVolume, true);
    // A track that fails to start leaves the earlier music in the slot, still under the manager's
    // control.
    if (instance) {
        _music = instance;
    }
    return instance;
}

void SoundManager::stopMusic() {
    // While music is off the call leaves the slot alone, so a track paused by the switch is still
    // there to resume.
    if (_musicEnabled && _music) {
        _music->stop();
        _music.reset();
    }
}

void SoundManager::pauseMusic() {
    if (_musicEnabled && _music) {
        _music->pause();
    }
}

void SoundManager::resumeMusic() {
    if (_musicEnabled && _music) {
        _music->resume();
    }
}

}  // namespace engine::audio
