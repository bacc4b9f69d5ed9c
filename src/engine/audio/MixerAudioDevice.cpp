/*
 * Plays sounds through SDL_mixer, effects on a fixed set of channels and music on the library's
 * single music stream. load hands out sound ids, and play turns one into an instance number that
 * carries its channel in the low byte and a running serial above it. The other controls first ask
 * current whether that number still owns its channel, so a number that was stopped or replaced has
 * no effect on what plays there now.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>

#include "runtime/error/Error.h"
#include "runtime/error/IOError.h"
#include "runtime/error/IllegalOperationError.h"

namespace engine::audio {

namespace {

std::atomic<bool> gMixerAlive{false};
constexpr int kChannels = 16;

int mixVolume(double v) {
    // Written so that NaN, like zero and negative values, gives silence. Between 0 and 1 the value
    // is rounded: 0.5 gives 64 of SDL_mixer's 128.
    if (!(v > 0)) {
        return 0;
    }
    return v >= 1 ? MIX_MAX_VOLUME : static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioDevice::MixerAudioDevice(const std::string& driver) {
    // exchange sets the flag and tells its old value in one step. A refused second device leaves
    // it set, since it belongs to the first.
    if (gMixerAlive.exchange(true)) {
        throw runtime::error::IllegalOperationError("only one mixer audio device can exist at a time");
    }
    if (!driver.empty()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    }
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The hint is needed only during the init above; resetting it keeps this choice from reaching
    // later ones.
    if (!driver.empty()) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!ok || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied first, as the clean-up may change SDL's error text. The destructor does not run
        // for a constructor that throws, so the subsystem and the flag are released here.
        std::string why = SDL_GetError();
        if (ok) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        gMixerAlive = false;
        throw runtime::error::Error("cannot open the audio output: " + why);
    }
    const char* current = SDL_GetCurrentAudioDriver();
    _driver = current ? current : "?";
    Mix_AllocateChannels(kChannels);
    _channelInstance.assign(kChannels, 0);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback ends before the sounds are freed, because the mixer reads their memory. The flag
    // falls last, once the audio is closed and a new device may open it.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [id, s] : _sounds) {
        if (s.kind == SoundKind::Music) {
            Mix_FreeMusic(static_cast<Mix_Music*>(s.data));
        } else {
            Mix_FreeChunk(static_cast<Mix_Chunk*>(s.data));
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gMixerAlive = false;
}

uint32_t MixerAudioDevice::load(const std::string& path, SoundKind kind) {
    void* data = kind == SoundKind::Music ? static_cast<void*>(Mix_LoadMUS(path.c_str()))
                                          : static_cast<void*>(Mix_LoadWAV(path.c_str()));
    if (!data) {
        throw runtime::error::IOError("cannot load the sound " + path + ": " + Mix_GetError());
    }
    uint32_t id = _nextSound++;
    _sounds[id] = Loaded{data, kind};
    return id;
}

void MixerAudioDevice::unload(uint32_t sound) noexcept {
    auto it = _sounds.find(sound);
    if (it == _sounds.end()) {
        return;
    }
    if (it->second.kind == SoundKind::Music) {
        Mix_HaltMusic();
        Mix_FreeMusic(static_cast<Mix_Music*>(it->second.data));
    } else {
        Mix_Chunk* chunk = static_cast<Mix_Chunk*>(it->second.data);
        // The same effect may sound on several channels, and each must stop before the memory is
        // freed.
        for (int c = 0; c < kChannels; ++c) {
            if (Mix_GetChunk(c) == chunk) {
                Mix_HaltChannel(c);
            }
        }
        Mix_FreeChunk(chunk);
    }
    _sounds.erase(it);
}

uint32_t MixerAudioDevice::play(uint32_t sound, double volume, bool loop) {
    auto it = _sounds.find(sound);
    if (it == _sounds.end()) {
        return 0;
    }
    uint32_t instance = (++_serial << 8);
    if (it->second.kind == SoundKind::Music) {
        Mix_VolumeMusic(mixVolume(volume));
        // Here 1 plays the track once, whereas Mix_PlayChannel below counts extra rounds, so there
        // once is 0.
        if (Mix_PlayMusic(static_cast<Mix_Music*>(it->second.data), loop ? -1 : 1) != 0) {
            return 0;
        }
        _musicInstance = instance | kMusicChannel;
        return _musicInstance;
    }
    int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(it->second.data), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return 0;
    }
    // Set only after the start, since the mixer picks the channel: -1 asks for a free one, and
    // with all 16 busy play gives 0.
    Mix_Volume(channel, mixVolume(volume));
    _channelInstance[static_cast<size_t>(channel)] = instance | static_cast<uint32_t>(channel);
    return _channelInstance[static_cast<size_t>(channel)];
}

bool MixerAudioDevice::current(uint32_t instance, int& channel) const noexcept {
    // A free slot holds 0, so without this test instance 0 would match an idle channel 0.
    if (instance == 0) {
        return false;
    }
    channel = static_cast<int>(instance & 0xFF);
    if (channel == kMusicChannel) {
        return instance == _musicInstance;
    }
    // Serial 3 on channel 5 makes the number 3 × 256 + 5 = 773. Once serial 9 takes that channel
    // the slot holds 2309, and 773 no longer matches.
    return channel < kChannels && _channelInstance[static_cast<size_t>(channel)] == instance;
}

void MixerAudioDevice::setVolume(uint32_t instance, double volume) noexcept {
    int channel;
    if (!current(instance, channel)) {
        return;
    }
    if (channel == kMusicChannel) {
        Mix_VolumeMusic(mixVolume(volume));
    } else {
        Mix_Volume(channel, mixVolume(volume));
    }
}

void MixerAudioDevice::pause(uint32_t instance) noexcept {
    int channel;
    if (current(instance, channel)) {
        channel == kMusicChannel ? Mix_PauseMusic() : Mix_Pause(channel);
    }
}

void MixerAudioDevice::resume(uint32_t instance) noexcept {
    int channel;
    if (current(instance, channel)) {
        channel == kMusicChannel ? Mix_ResumeMusic() : Mix_Resume(channel);
    }
}

void MixerAudioDevice::stop(uint32_t instance) noexcept {
    int channel;
    if (!current(instance, channel)) {
        return;
    }
    if (channel == kMusicChannel) {
        Mix_HaltMusic();
        _musicInstance = 0;
    } else {
        Mix_HaltChannel(channel);
        _channelInstance[static_cast<size_t>(channel)] = 0;
    }
}

bool MixerAudioDevice::isPlaying(uint32_t instance) const noexcept {
    int channel;
    if (!current(instance, channel)) {
        return false;
    }
    // A sound that ended by itself keeps its slot until the next one takes it, so the mixer must
    // be asked; it counts paused sounds as playing.
    return channel == kMusicChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(channel) != 0;
}

}  // namespace engine::audio
