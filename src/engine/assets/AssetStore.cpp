/*
 * Keeps loaded textures, atlases, fonts and sounds in maps by name and fills them from files,
 * folders or a queue. The load methods build an asset and hand it to the matching add method,
 * which registers it. Queued paths go through loadNext, which takes one entry off and passes it to
 * loadQueuedAsset, where the loader is picked by folder or extension. Atlases must come before the
 * fonts that use them, because loadFont looks its atlas up among those already registered. Errors
 * travel as exceptions, and what was registered before one stays.
 */
#include "engine/assets/AssetStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/texture/ConcreteTexture.h"
#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IOError.h"

namespace engine::assets {

ORVIK_DEFINE_CLASS(AssetStore, "engine.assets::AssetStore", runtime::Object)

namespace fs = std::filesystem;

namespace {

std::string readWholeFile(const std::string& path, const char* what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw runtime::error::IOError(std::string("cannot read the ") + what + " " + path);
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Drops the folder and the last extension only: "ui/click.wav" gives "click", "a.b.png" gives
// "a.b".
std::string stem(const std::string& path) {
    return fs::path(path).stem().string();
}

bool isSoundFile(const fs::path& p) {
    std::string e = p.extension().string();
    return e == ".wav" || e == ".ogg" || e == ".mp3" || e == ".flac";
}

// The files of a folder with one of the extensions, in name order.
std::vector<std::string> filesOf(const std::string& folder, const std::function<bool(const fs::path&)>& wanted) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        throw runtime::error::IOError("cannot read the asset folder " + folder);
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && wanted(entry.path())) {
            files.push_back(entry.path().string());
        }
    }
    // A directory iterator has no set order, yet the order decides which asset stays when two
    // share a name. The sort wants a three-way result, so the less-than of NameOrder is asked both
    // ways round, and 0 means neither path goes first.
    orvik::collection::CollectionUtil::sortVector(files, [](const std::string& a, const std::string& b) {
        return texture::TextureAtlas::NameOrder()(a, b) ? -1 : texture::TextureAtlas::NameOrder()(b, a) ? 1 : 0;
    });
    return files;
}

}  // namespace

AssetStore::AssetStore(double scaleFactor, bool useMipMaps) : _scaleFactor(scaleFactor), _useMipMaps(useMipMaps) {}

AssetStore::~AssetStore() = default;

void AssetStore::addTexture(const std::string& name, texture::TexturePtr texture) {
    if (!texture) {
        throw runtime::error::ArgumentError("texture must not be null");
    }
    _textures[name] = std::move(texture);
}

void AssetStore::addAtlas(const std::string& name, texture::TextureAtlasPtr atlas) {
    if (!atlas) {
        throw runtime::error::ArgumentError("atlas must not be null");
    }
    for (const std::string& region : atlas->names()) {
        // emplace leaves a name that is already there, so an earlier atlas or texture keeps it,
        // while addTexture replaces. With "hero" in atlas A and then in atlas B, texture("hero")
        // still answers A's.
        _textures.emplace(region, atlas->texture(region));
    }
    _atlases[name] = std::move(atlas);
}

void AssetStore::addFont(const std::string& name, text::BitmapFontPtr font) {
    if (!font) {
        throw runtime::error::ArgumentError("font must not be null");
    }
    _fonts[name] = std::move(font);
}

void AssetStore::addSound(const std::string& name, audio::SoundPtr sound) {
    if (!sound) {
        throw runtime::error::ArgumentError("sound must not be null");
    }
    _sounds[name] = std::move(sound);
}

texture::TexturePtr AssetStore::texture(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

std::vector<texture::TexturePtr> AssetStore::textures(std::string_view prefix) const {
    std::vector<texture::TexturePtr> out;
    // The whole map is walked because its order folds case while this test does not: "hero_1",
    // "Hero_2" and "hero_3" sort in that order, and the prefix "hero" takes the first and the
    // third. A name shorter than the prefix does not match.
    for (const auto& [name, t] : _textures) {
        if (std::string_view(name).substr(0, prefix.size()) == prefix) {
            out.push_back(t);
        }
    }
    return out;
}

std::vector<std::string> AssetStore::textureNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& [name, t] : _textures) {
        if (std::string_view(name).substr(0, prefix.size()) == prefix) {
            out.push_back(name);
        }
    }
    return out;
}

texture::TextureAtlasPtr AssetStore::atlas(std::string_view name) const {
    auto it = _atlases.find(name);
    return it == _atlases.end() ? nullptr : it->second;
}

// The reference is to the map's own entry, which no method here erases; adding another font under
// the same name changes what it shows.
const text::BitmapFontPtr& AssetStore::font(std::string_view name) const {
    auto it = _fonts.find(name);
    if (it == _fonts.end()) {
        throw runtime::error::ArgumentError("no bitmap font named " + std::string(name));
    }
    return it->second;
}

bool AssetStore::hasFont(std::string_view name) const {
    return _fonts.find(name) != _fonts.end();
}

std::vector<std::string> AssetStore::fontNames() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : _fonts) {
        out.push_back(name);
    }
    return out;
}

audio::SoundPtr AssetStore::sound(std::string_view name) const {
    auto it = _sounds.find(name);
    return it == _sounds.end() ? nullptr : it->second;
}

std::vector<std::string> AssetStore::soundNames() const {
    std::vector<std::string> out;
    for (const auto& [name, s] : _sounds) {
        out.push_back(name);
    }
    return out;
}

texture::TextureAtlasPtr AssetStore::loadAtlas(const std::string& path, bool mipMaps) {
    auto atlas = texture::TextureAtlas::loadFile(path, mipMaps);
    addAtlas(atlas->name(), atlas);
    return atlas;
}

texture::TexturePtr AssetStore::loadTexture(const std::string& name, const std::string& path, double scale) {
    texture::TexturePtr t = texture::ConcreteTexture::fromPngFile(path, scale);
    addTexture(name, t);
    return t;
}

text::BitmapFontPtr AssetStore::loadFont(const std::string& path) {
    text::BitmapFont::Descriptor d = text::BitmapFont::parseDescriptor(readWholeFile(path, "font descriptor"), path);
    // The atlas is sought under the name the descriptor gives, before the font is built, so a
    // missing one leaves the store unchanged. The font is registered under the descriptor's name
    // too, not under the file's.
    texture::TextureAtlasPtr a = atlas(d.atlas);
    if (!a) {
        throw runtime::error::ArgumentError("the font " + d.name + " needs the atlas " + d.atlas +
                                            ", which is not loaded");
    }
    auto font = text::BitmapFont::fromDescriptor(d, *a);
    addFont(d.name, font);
    return font;
}

audio::SoundPtr AssetStore::loadSound(const std::string& path, audio::SoundKind kind) {
    if (!_device) {
        throw runtime::error::IOError("cannot load the sound " + path + ": no audio device");
    }
    auto sound = std::make_shared<audio::Sound>(_device, path, kind);
    // Same stem, same name: in a folder with click.ogg and click.wav the .wav is loaded second and
    // replaces the other.
    addSound(stem(path), sound);
    return sound;
}

void AssetStore::loadScaleFolder(const std::string& folder) {
    for (const std::string& f : filesOf(folder, [](const fs::path& p) { return p.extension() == ".atlas"; })) {
        loadAtlas(f);
    }
    for (const std::string& f : filesOf(folder, [](const fs::path& p) { return p.extension() == ".font"; })) {
        loadFont(f);
    }
}

void AssetStore::loadSoundFolder(const std::string& folder, audio::SoundKind kind) {
    for (const std::string& f : filesOf(folder, isSoundFile)) {
        loadSound(f, kind);
    }
}

void AssetStore::enqueue(const std::string& path, audio::SoundKind soundKind) {
    _queue.push_back(QueuedAsset{path, soundKind, {}, _scaleFactor});
}

void AssetStore::enqueueTexture(const std::string& path, const std::string& name, double scale) {
    // The sound kind is a filler here: it counts only if the path turns out to be a sound or a
    // folder of sounds, and name and scale are then ignored.
    _queue.push_back(QueuedAsset{path, audio::SoundKind::Effect, name, scale});
}

double AssetStore::queueProgress() const noexcept {
    return _queue.empty() ? 1 : static_cast<double>(_next) / static_cast<double>(_queue.size());
}

void AssetStore::loadQueue(const std::function<void(double)>& progress) {
    // Entries queued by a step or by the progress callback while this runs are loaded too, since
    // each round looks at the queue afresh.
    while (loadNext(progress)) {
    }
}

bool AssetStore::loadNext(const std::function<void(double)>& progress) {
    if (_next >= _queue.size()) {
        return false;
    }
    // A copy: the step may queue more (a later wave) or fail.
    const QueuedAsset asset = _queue[_next++];
    // Taken before the step, which may add entries: with four queued the first call reports 1/4
    // even if its step queues two more, and the next call then reports 2/6.
    const double done = queueProgress();
    // The last entry empties the queue before it is loaded. If it fails, nothing is left behind,
    // and anything it queues starts a new count from zero.
    if (_next == _queue.size()) {
        _queue.clear();
        _next = 0;
    }
    loadQueuedAsset(asset);
    if (progress) {
        progress(done);
    }
    return true;
}

void AssetStore::loadQueuedAsset(const QueuedAsset& asset) {
    const std::string& path = asset.path;
    fs::path p(path);
    std::error_code ec;
    const bool folder = fs::is_directory(p, ec);
    const std::string extension = p.extension().string();
    const bool known = extension == ".atlas" || extension == ".font" || extension == ".png" || isSoundFile(p);
    // A path without extension may name a folder that is missing.
    if (!folder && !known && !extension.empty()) {
        throw runtime::error::ArgumentError("unknown kind of asset: " + path);
    }
    if (!fs::exists(p, ec)) {
        throw runtime::error::IOError("the asset " + path + " does not exist");
    }
    // What is left for this test is an existing file without extension. Other unknown kinds were
    // caught before the look at the disk: a missing "a.xyz" is an unknown kind, a missing "ui" an
    // asset that does not exist.
    if (!folder && !known) {
        throw runtime::error::ArgumentError("unknown kind of asset: " + path);
    }
    if (folder) {
        // One sound file directly in the folder is enough to make it a sound folder; its atlases
        // and fonts are then not loaded.
        if (!filesOf(path, isSoundFile).empty()) {
            loadSoundFolder(path, asset.soundKind);
        } else {
            loadScaleFolder(path);
        }
    } else if (extension == ".atlas") {
        loadAtlas(path, _useMipMaps);
    } else if (extension == ".font") {
        loadFont(path);
    } else if (extension == ".png") {
        texture::TexturePtr t = texture::ConcreteTexture::fromPngFile(path, asset.textureScale, _useMipMaps);
        addTexture(asset.textureName.empty() ? stem(path) : asset.textureName, t);
    } else {
        loadSound(path, asset.soundKind);
    }
}

}  // namespace engine::assets
