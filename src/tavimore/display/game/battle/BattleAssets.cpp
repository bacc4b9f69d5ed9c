/*
 * Looks skeletons up by name and reads the file only on a miss. Drawn and layout skeletons have a
 * map each, because one read without an atlas cannot stand in for one read with it. Both share the
 * count of files read, so a name asked for both ways counts twice.
 */
#include "tavimore/display/game/battle/BattleAssets.h"

#include "engine/assets/AssetStore.h"
#include "engine/skeleton/SkeletonJson.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::game::battle {

BattleAssets::BattleAssets(engine::assets::AssetStore& store, std::string skeletonFolder)
    : _store(&store), _folder(std::move(skeletonFolder)) {}

engine::texture::TexturePtr BattleAssets::texture(std::string_view name) const { return _store->texture(name); }

engine::texture::TexturePtr BattleAssets::requireTexture(std::string_view name) const {
    auto found = _store->texture(name);
    if (!found) {
        throw runtime::error::ArgumentError("no texture " + std::string(name));
    }
    return found;
}

engine::skeleton::SkeletonDataPtr BattleAssets::skeleton(const std::string& name) {
    auto it = _drawn.find(name);
    if (it != _drawn.end()) {
        return it->second;
    }
    // Checked only on a miss and before the read, so a missing atlas leaves the cache and the
    // count unchanged.
    const engine::texture::TextureAtlas* atlas = _store->atlas(SKELETON_ATLAS).get();
    if (!atlas) {
        throw runtime::error::ArgumentError(std::string("no texture atlas ") + SKELETON_ATLAS);
    }
    auto data = engine::skeleton::SkeletonJson::readFile(_folder + "/" + name + ".json", SKELETON_SCALE, atlas);
    // Reached only when the read did not throw, so a failed file is tried again on the next call.
    ++_filesRead;
    _drawn.emplace(name, data);
    return data;
}

engine::skeleton::SkeletonDataPtr BattleAssets::layoutSkeleton(const std::string& name) {
    auto it = _layouts.find(name);
    if (it != _layouts.end()) {
        return it->second;
    }
    auto data = engine::skeleton::SkeletonJson::readFile(_folder + "/" + name + ".json", SKELETON_SCALE);
    ++_filesRead;
    _layouts.emplace(name, data);
    return data;
}

}  // namespace tavimore::display::game::battle
