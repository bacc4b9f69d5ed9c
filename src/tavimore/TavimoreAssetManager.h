#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/texture/Bitmap.h"
#include "runtime/ClassDecl.h"

namespace tavimore {

// The application's asset loader: the engine's asset store (queues of files
// and folders with their progress; textures, atlases, fonts and sounds by
// name), registered on the scene as "AssetManager". Pictures queued without
// a scale of their own are made at the game scale it is built with.
//
// Its one step of its own is a picture whose path ends in ".webp" (lower
// case only): it goes to the WebP decoder, if the build installs one, and
// the bitmap decoded becomes the texture; any failure is "WebP error: " and
// the decoder's text. Our pictures are PNG, so no build installs a decoder
// yet and a WebP picture is that error. Everything else is the store's.
class TavimoreAssetManager : public engine::assets::AssetStore {
    ORVIK_CLASS(TavimoreAssetManager)
public:
    static constexpr const char* NAME = "AssetManager";

    // Decodes a picture file, throwing a runtime error with the decoder's text.
    using Decoder = std::function<engine::texture::Bitmap(const std::string& path)>;

    explicit TavimoreAssetManager(double scaleFactor = 1, bool useMipMaps = false);

    void setWebPDecoder(Decoder decoder) { _webPDecoder = std::move(decoder); }
    bool hasWebPDecoder() const noexcept { return static_cast<bool>(_webPDecoder); }

protected:
    void loadQueuedAsset(const QueuedAsset& asset) override;

private:
    Decoder _webPDecoder;
};

using TavimoreAssetManagerPtr = std::shared_ptr<TavimoreAssetManager>;

}  // namespace tavimore
