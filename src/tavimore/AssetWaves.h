#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"

namespace tavimore {

// The application's assets in the three waves the start-up loads one after
// the other (each once the one before has reached progress 1), with paths
// under the asset folder:
//   1. the atlases shown first: "Background" at the game scale, "Battle"
//      and "Menu" at the UI asset scale;
//   2. the other atlases: "Game" at the game scale and "UI" at the UI asset
//      scale (the build draws each font's glyphs on its atlas's page);
//   3. the bitmap fonts (the board's three at the game scale, the other
//      sixteen at the UI asset scale), the folder "skeletons", and the
//      folders "sound/default" (effects) and "music/default" (music), whose
//      sounds are named by their file names.
// A scale's folder is "<scale>x" ("1x", "1.4x", "1.75x", "2x"); when the
// build made none for that scale, the nearest larger one that exists serves
// (else the nearest smaller), so pictures are shrunk rather than enlarged.
class AssetWaves {
public:
    AssetWaves() = delete;

    static constexpr int COUNT = 3;

    // The folder "<scale>x" under the asset folder, or its stand-in.
    static std::filesystem::path scaleFolder(const std::filesystem::path& assetFolder, double scale);
    // The entries of a wave (1 … COUNT), in the order they load.
    static std::vector<engine::assets::AssetStore::QueuedAsset> wave(int number,
                                                                      const std::filesystem::path& assetFolder,
                                                                      double gameScale, double uiAssetScale);
    // Queues the entries of a wave that exist; the paths of those that do
    // not are added to `missing`.
    static void enqueue(int number, engine::assets::AssetStore& store, const std::filesystem::path& assetFolder,
                        double gameScale, double uiAssetScale, std::vector<std::string>& missing);
};

}  // namespace tavimore
