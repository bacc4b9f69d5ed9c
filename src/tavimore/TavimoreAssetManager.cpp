/*
 * Loads queued pictures ending in ".webp" through an installable decoder and leaves every other
 * asset to the engine's store. The file's existence is checked first and the decoder's presence
 * second; only then is the bitmap decoded and added as a texture. Each of these steps throws when
 * it fails.
 */
#include "tavimore/TavimoreAssetManager.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/texture/ConcreteTexture.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "runtime/error/IOError.h"

namespace tavimore {

ORVIK_DEFINE_CLASS(TavimoreAssetManager, "com.veltrane::TavimoreAssetManager", engine::assets::AssetStore)

TavimoreAssetManager::TavimoreAssetManager(double scaleFactor, bool useMipMaps)
    : AssetStore(scaleFactor, useMipMaps) {}

void TavimoreAssetManager::loadQueuedAsset(const QueuedAsset& asset) {
    const std::string_view path = asset.path;
    // The length test must come first: on a shorter path size() - 5 would wrap round and substr
    // would throw std::out_of_range.
    if (path.size() < 5 || path.substr(path.size() - 5) != ".webp") {
        AssetStore::loadQueuedAsset(asset);
        return;
    }
    std::error_code ec;
    if (!std::filesystem::exists(asset.path, ec)) {
        throw runtime::error::IOError("the asset " + asset.path + " does not exist");
    }
    if (!_webPDecoder) {
        throw runtime::error::Error("WebP error: this build decodes no WebP pictures (" + asset.path + ")");
    }
    engine::texture::Bitmap pixels;
    try {
        pixels = _webPDecoder(asset.path);
    } catch (const runtime::error::Error& e) {
        throw runtime::error::Error("WebP error: " + e.message());
    }
    // Without a texture name in the queue entry the file's stem is used: "art/ship.webp" becomes
    // "ship".
    const std::string name =
        asset.textureName.empty() ? std::filesystem::path(asset.path).stem().string() : asset.textureName;
    addTexture(name, std::make_shared<engine::texture::ConcreteTexture>(std::move(pixels), asset.textureScale,
                                                                        useMipMaps(), asset.path));
}

}  // namespace tavimore
