/*
 * Turns a wave number and two scales into the list of asset paths to load, and queues those that
 * exist. scaleFolder() first settles which scale folder serves each group, wave() joins the file
 * names to those folders, and enqueue() sorts the results into the store or the caller's list of
 * missing paths. Nothing is cached, so the folders are looked up on disk at each call.
 */
#include "tavimore/AssetWaves.h"

#include <cmath>
#include <initializer_list>

#include "runtime/Number.h"
#include "runtime/error/RangeError.h"

namespace tavimore {

namespace fs = std::filesystem;
using Queued = engine::assets::AssetStore::QueuedAsset;

namespace {

constexpr double kScales[] = {1, 1.4, 1.75, 2};

fs::path folderOf(const fs::path& assetFolder, double scale) {
    // Number::toString gives the short form the folders use, "1.4x", where std::to_string would
    // give "1.400000x".
    return assetFolder / (runtime::Number::toString(scale) + "x");
}

bool isFolder(const fs::path& path) {
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as no folder instead of
    // throwing.
    return fs::is_directory(path, ec);
}

}  // namespace

fs::path AssetWaves::scaleFolder(const fs::path& assetFolder, double scale) {
    const fs::path own = folderOf(assetFolder, scale);
    if (isFolder(own)) return own;
    const double* best = nullptr;
    // Iterates by reference because best keeps the address of an entry in kScales; the address of
    // a loop copy would dangle.
    for (const double& s : kScales) {
        if (!isFolder(folderOf(assetFolder, s))) continue;
        // Larger beats smaller; nearer beats farther within each.
        const bool larger = s > scale;
        // The first larger scale replaces any smaller one, after which just a nearer larger one
        // can win. For 1.5 with all four folders present, best goes 1, 1.4, 1.75 and stays there,
        // as 2 is farther away.
        if (!best || (larger && !(*best > scale)) ||
            (larger == (*best > scale) && std::abs(s - scale) < std::abs(*best - scale))) {
            best = &s;
        }
    }
    // With no folder at all the wanted path is returned anyway, so enqueue() reports its files as
    // missing under the scale that was asked for.
    return best ? folderOf(assetFolder, *best) : own;
}

std::vector<Queued> AssetWaves::wave(int number, const fs::path& assetFolder, double gameScale,
                                     double uiAssetScale) {
    const fs::path game = scaleFolder(assetFolder, gameScale);
    const fs::path ui = scaleFolder(assetFolder, uiAssetScale);
    // Looked up separately under "pages", so the pages may fall back to a different scale than the
    // rest of the UI.
    const fs::path pages = scaleFolder(assetFolder / "pages", uiAssetScale);
    auto at = [](const fs::path& folder, const std::string& file,
                 engine::audio::SoundKind kind = engine::audio::SoundKind::Effect) {
        return Queued{(folder / file).string(), kind, {}, 1};
    };
    switch (number) {
        case 1:
            // The build packs each atlas with the fonts drawn on its page, so
            // the fonts' own files (wave 3) only name their glyph regions.
            return {at(game, "Background.atlas"), at(ui, "Battle.atlas"), at(ui, "Menu.atlas")};
        case 2:
            // The pages' fonts (the manual, the tutorial, the credits) are
            // drawn by our own HTML view, so they load with the UI's scale.
            return {at(game, "Game.atlas"), at(ui, "UI.atlas"), at(pages, "Pages.atlas")};
        case 3: {
            std::vector<Queued> entries;
            for (const char* font : {"board_hero_glow_11pt", "board_hero_glow_14pt", "board_hero_glow_18pt"}) {
                entries.push_back(at(game, std::string(font) + ".font"));
            }
            for (const char* font :
                 {"tavimore_18pt", "tavimore_23pt", "tavimore_blue_gradient_14pt", "tavimore_blue_gradient_26pt",
                  "hero_digits_11pt", "hero_glow_digits_11pt", "hero_9pt", "hero_11pt", "hero_18pt", "hero_24pt",
                  "hero_glow_9pt", "hero_glow_11pt", "hero_glow_14pt", "hero_glow_16pt", "hero_glow_18pt",
                  "hero_glow_30pt"}) {
                entries.push_back(at(ui, std::string(font) + ".font"));
            }
            for (const char* font :
                 {"page_sans_13pt", "page_sans_15pt", "page_sans_bold_13pt", "page_sans_bold_15pt",
                  "page_sans_bold_18pt", "page_sans_bold_italic_15pt", "page_sans_italic_15pt",
                  "page_serif_bold_22pt", "page_serif_bold_28pt"}) {
                entries.push_back(at(pages, std::string(font) + ".font"));
            }
            // These three are whole folders directly under the asset folder, independent of scale;
            // the music folder needs its kind spelled out because at() defaults to Effect.
            entries.push_back(at(assetFolder, "skeletons"));
            entries.push_back(at(assetFolder, "sound/default"));
            entries.push_back(at(assetFolder, "music/default", engine::audio::SoundKind::Music));
            return entries;
        }
        default:
            throw runtime::error::RangeError("there is no asset wave " + std::to_string(number));
    }
}

void AssetWaves::enqueue(int number, engine::assets::AssetStore& store, const fs::path& assetFolder,
                         double gameScale, double uiAssetScale, std::vector<std::string>& missing) {
    for (const Queued& asset : wave(number, assetFolder, gameScale, uiAssetScale)) {
        std::error_code ec;
        // A failed check also yields false, so an unreadable path is listed as missing and the
        // rest of the wave is still queued.
        if (!fs::exists(asset.path, ec)) {
            missing.push_back(asset.path);
        } else {
            store.enqueue(asset.path, asset.soundKind);
        }
    }
}

}  // namespace tavimore
