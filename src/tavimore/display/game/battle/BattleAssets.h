#pragma once

#include <map>
#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "engine/texture/Texture.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::game::battle {

// What the battle displays draw with: the textures of the asset store and
// the battle's skeletons, each file "<folder>/<name>.json" read once on first
// use and then shared by every display of that name. Skeletons that draw are
// read at scale 0.5 with the atlas "Battle"; layout skeletons (the fleet
// placement) without an atlas, for their bones and boxes alone.
//
// The cache belongs to this object, not to the process: a battle's displays
// share one, and a new asset store (a new graphics context, a test) comes
// with a new one. Main thread only.
class BattleAssets {
public:
    static constexpr double SKELETON_SCALE = 0.5;
    static constexpr const char* SKELETON_ATLAS = "Battle";

    BattleAssets(engine::assets::AssetStore& store, std::string skeletonFolder);
    BattleAssets(const BattleAssets&) = delete;
    BattleAssets& operator=(const BattleAssets&) = delete;

    engine::assets::AssetStore& store() const noexcept { return *_store; }
    const std::string& skeletonFolder() const noexcept { return _folder; }
    // The texture of a name, or null.
    engine::texture::TexturePtr texture(std::string_view name) const;
    // The argument error "no texture <name>" for a texture the store lacks.
    engine::texture::TexturePtr requireTexture(std::string_view name) const;
    // The skeleton's read errors (an IO error for a missing file) on first use.
    engine::skeleton::SkeletonDataPtr skeleton(const std::string& name);
    engine::skeleton::SkeletonDataPtr layoutSkeleton(const std::string& name);
    // How many skeleton files were read so far.
    size_t filesRead() const noexcept { return _filesRead; }

private:
    engine::assets::AssetStore* _store;
    std::string _folder;
    std::map<std::string, engine::skeleton::SkeletonDataPtr, std::less<>> _drawn;
    std::map<std::string, engine::skeleton::SkeletonDataPtr, std::less<>> _layouts;
    size_t _filesRead = 0;
};

}  // namespace tavimore::display::game::battle
