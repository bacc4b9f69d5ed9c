/*
 * Feeds the engine's sound manager from two sources: the switches and volumes of a settings
 * record, and the sounds of an asset store. Both are read at the moment of the call, so later
 * changes to either need another call.
 */
#include "tavimore/TavimoreAudioManager.h"

#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/SettingsData.h"

namespace tavimore {

ORVIK_DEFINE_CLASS(TavimoreAudioManager, "com.veltrane::TavimoreAudioManager", engine::audio::SoundManager)

TavimoreAudioManager::TavimoreAudioManager(std::shared_ptr<engine::audio::AudioDevice> device)
    : SoundManager(std::move(device)) {}

void TavimoreAudioManager::applySettings(const SettingsData& settings) {
    setMusicEnabled(settings.isMusic());
    setSfxEnabled(settings.isSfx());
    setMusicVolume(settings.musicVolume());
    setSfxVolume(settings.sfxVolume());
}

void TavimoreAudioManager::addSoundsOf(const engine::assets::AssetStore& assets) {
    for (const std::string& name : assets.soundNames()) {
        addSound(name, assets.sound(name));
    }
}

}  // namespace tavimore
