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
    // One entry of the load queue: a file or a folder, with the sound kind
    // of its sounds and, for a picture of its own, the texture's name (empty:
    // the file's name without folder and extension) and scale.
    struct QueuedAsset {
        std::string path;
        audio::SoundKind soundKind = audio::SoundKind::Effect;
        std::string textureName;
        double textureScale = 1;
    };

    // `scaleFactor`: the scale of pictures queued without one; `useMipMaps`
    // for the textures the queue makes.
    explicit AssetStore(double scaleFactor = 1, bool useMipMaps = false);
    ~AssetStore() override;

    double scaleFactor() const noexcept { return _scaleFactor; }
    bool useMipMaps() const noexcept { return _useMipMaps; }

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

    // A queue of folders and files loaded in order (atlases, fonts, sounds
    // and PNG pictures by their extension; a folder of sounds as by
    // loadSoundFolder, any other as by loadScaleFolder), reporting after each
    // the share done (0 … 1) of what was queued since the queue was last
    // empty. An asset that does not exist is the input-output error "the
    // asset <path> does not exist"; an error stops the load with that entry
    // dropped, the rest still queued and what was loaded kept.
    void enqueue(const std::string& path, audio::SoundKind soundKind = audio::SoundKind::Effect);
    // A picture registered as a texture of that name and scale.
    void enqueueTexture(const std::string& path, const std::string& name, double scale);
    // Loads the whole queue now.
    void loadQueue(const std::function<void(double)>& progress = {});
    // Loads the next entry (for loads spread over frames); false when the
    // queue was empty.
    bool loadNext(const std::function<void(double)>& progress = {});
    size_t queued() const noexcept { return _queue.size() - _next; }
    // The share of the queue loaded, 1 when it is empty.
    double queueProgress() const noexcept;

protected:
    // The step that loads one entry; a subclass may take some kinds of file
    // itself and leave the others to this one.
    virtual void loadQueuedAsset(const QueuedAsset& asset);

private:
    using NameOrder = texture::TextureAtlas::NameOrder;
    std::shared_ptr<audio::AudioDevice> _device;
    std::map<std::string, texture::TexturePtr, NameOrder> _textures;
    std::map<std::string, texture::TextureAtlasPtr, NameOrder> _atlases;
    std::map<std::string, text::BitmapFontPtr, NameOrder> _fonts;
    std::map<std::string, audio::SoundPtr, NameOrder> _sounds;
    double _scaleFactor;
    bool _useMipMaps;
    std::vector<QueuedAsset> _queue;
    size_t _next = 0;
};

using AssetStorePtr = std::shared_ptr<AssetStore>;

}  // namespace engine::assets
