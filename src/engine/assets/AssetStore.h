#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/text/BitmapFont.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureAtlas.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace engine::assets {

// The loaded assets by name: textures (the regions of every atlas and
// textures of their own), atlases, bitmap fonts and sounds.
//
// A texture name that is not loaded answers none (empty slots rely on it);
// a font or sound that cannot be loaded, or a font whose atlas lacks a glyph,
// is an error when it is loaded, so that nothing fails later at draw time.
// Names are listed in the engine's name order (ASCII case folded first). A
// texture name held by two atlases answers the one loaded first.
class AssetStore : public runtime::Object {
    ORVIK_CLASS(AssetStore)
public:
    AssetStore();
    ~AssetStore() override;

    // Sounds are decoded by this device (none: sounds cannot be loaded).
    void setAudioDevice(std::shared_ptr<audio::AudioDevice> device) { _device = std::move(device); }

    void addTexture(const std::string& name, texture::TexturePtr texture);
    void addAtlas(const std::string& name, texture::TextureAtlasPtr atlas);
    void addFont(const std::string& name, text::BitmapFontPtr font);
    void addSound(const std::string& name, audio::SoundPtr sound);

    // The texture of a name, or null.
    texture::TexturePtr texture(std::string_view name) const;
    // Every texture whose name begins with the prefix, in name order.
    std::vector<texture::TexturePtr> textures(std::string_view prefix) const;
    std::vector<std::string> textureNames(std::string_view prefix = {}) const;
    texture::TextureAtlasPtr atlas(std::string_view name) const;
    // An argument error "no bitmap font named <name>" for a font not loaded.
    const text::BitmapFontPtr& font(std::string_view name) const;
    bool hasFont(std::string_view name) const;
    std::vector<std::string> fontNames() const;
    // The sound of a name, or null (playing it plays nothing).
    audio::SoundPtr sound(std::string_view name) const;
    std::vector<std::string> soundNames() const;

    // An atlas descriptor and its page (registered under the file's name
    // without folder and extension), a PNG texture under a name, a font
    // descriptor (its atlas must be loaded), a sound file (registered under
    // its name without extension). IO and argument errors as the formats'.
    texture::TextureAtlasPtr loadAtlas(const std::string& path, bool mipMaps = false);
    texture::TexturePtr loadTexture(const std::string& name, const std::string& path, double scale = 1);
    text::BitmapFontPtr loadFont(const std::string& path);
    audio::SoundPtr loadSound(const std::string& path, audio::SoundKind kind);
    // Everything of a folder of one scale: its atlases, then its fonts, in name order.
    void loadScaleFolder(const std::string& folder);
    // Every sound file (.wav, .ogg, .mp3, .flac) of a folder, in name order.
    void loadSoundFolder(const std::string& folder, audio::SoundKind kind);

    // A queue of folders and files loaded in order (atlases, fonts and
    // sounds by their extension; folders as by loadScaleFolder), reporting the
    // share done (0 … 1) after each. An error stops the load; what was loaded stays.
    void enqueue(const std::string& path, audio::SoundKind soundKind = audio::SoundKind::Effect);
    void loadQueue(const std::function<void(double)>& progress = {});
    size_t queued() const noexcept { return _queue.size(); }

private:
    using NameOrder = texture::TextureAtlas::NameOrder;
    std::shared_ptr<audio::AudioDevice> _device;
    std::map<std::string, texture::TexturePtr, NameOrder> _textures;
    std::map<std::string, texture::TextureAtlasPtr, NameOrder> _atlases;
    std::map<std::string, text::BitmapFontPtr, NameOrder> _fonts;
    std::map<std::string, audio::SoundPtr, NameOrder> _sounds;
    std::vector<std::pair<std::string, audio::SoundKind>> _queue;
};

using AssetStorePtr = std::shared_ptr<AssetStore>;

}  // namespace engine::assets
