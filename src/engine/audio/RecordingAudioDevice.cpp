/*
 * Keeps the state of a sound device in two maps, loaded sounds and sounding instances, and writes
 * a line of text for calls that take effect. `load` hands out the ids that `play` looks up, and
 * `play` hands out the ids that the instance calls look up. Both counters start at 1, so 0 is left
 * to mean that nothing started. Controls for an instance that is not in the map change and log
 * nothing.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>

#include "runtime/Number.h"
#include "runtime/error/IOError.h"

namespace engine::audio {

// A line that cannot be stored is dropped, since an exception leaving a noexcept function would
// end the program.
void RecordingAudioDevice::note(std::string line) noexcept {
    try {
        _log.push_back(std::move(line));
    } catch (...) {
    }
}

uint32_t RecordingAudioDevice::load(const std::string& path, SoundKind kind) {
    if (std::find(_refused.begin(), _refused.end(), path) != _refused.end()) {
        throw runtime::error::IOError("cannot load the sound " + path + ": refused");
    }
    uint32_t id = _nextSound++;
    _sounds[id] = kind;
    // The log gets the file name alone: "sfx/ui/click.wav" becomes "click.wav", and a path without
    // a slash stays whole.
    size_t slash = path.find_last_of('/');
    note("load " + (slash == std::string::npos ? path : path.substr(slash + 1)) +
         (kind == SoundKind::Music ? " music " : " effect ") + std::to_string(id));
    return id;
}

void RecordingAudioDevice::unload(uint32_t sound) noexcept {
    // Instances already started from the sound keep their entries in `_playing`; only later plays
    // of the id give 0.
    _sounds.erase(sound);
}

uint32_t RecordingAudioDevice::play(uint32_t sound, double volume, bool loop) {
    auto s = _sounds.find(sound);
    if (s == _sounds.end()) {
        return 0;
    }
    bool music = s->second == SoundKind::Music;
    if (music) {
        // `erase` returns the following iterator, so the loop steps by itself only past entries it
        // keeps. The replaced music gets no "stop" line.
        for (auto it = _playing.begin(); it != _playing.end();) {
            it = it->second.music ? _playing.erase(it) : std::next(it);
        }
    }
    uint32_t id = _nextInstance++;
    _playing[id] = Instance{sound, volume, false, music};
    note("play " + std::to_string(sound) + " volume=" + runtime::Number::toString(volume) +
         (loop ? " loop " : " once ") + std::to_string(id));
    return id;
}

void RecordingAudioDevice::setVolume(uint32_t instance, double volume) noexcept {
    auto it = _playing.find(instance);
    if (it != _playing.end()) {
        it->second.volume = volume;
        note("volume " + std::to_string(instance) + " " + runtime::Number::toString(volume));
    }
}

void RecordingAudioDevice::pause(uint32_t instance) noexcept {
    auto it = _playing.find(instance);
    if (it != _playing.end()) {
        it->second.paused = true;
        note("pause " + std::to_string(instance));
    }
}

void RecordingAudioDevice::resume(uint32_t instance) noexcept {
    auto it = _playing.find(instance);
    if (it != _playing.end()) {
        it->second.paused = false;
        note("resume " + std::to_string(instance));
    }
}

void RecordingAudioDevice::stop(uint32_t instance) noexcept {
    if (_playing.erase(instance)) {
        note("stop " + std::to_string(instance));
    }
}

bool RecordingAudioDevice::isPlaying(uint32_t instance) const noexcept {
    return _playing.count(instance) > 0;
}

void RecordingAudioDevice::finish(uint32_t instance) noexcept {
    _playing.erase(instance);
}

double RecordingAudioDevice::volume(uint32_t instance) const noexcept {
    auto it = _playing.find(instance);
    return it == _playing.end() ? -1 : it->second.volume;
}

bool RecordingAudioDevice::isPaused(uint32_t instance) const noexcept {
    auto it = _playing.find(instance);
    return it != _playing.end() && it->second.paused;
}

}  // namespace engine::audio
