#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SlotData.h"

namespace engine::skeleton {

// The setup of a skeleton as read from a file (SkeletonJson): bones parents
// first, slots in drawing order, the skins and the animations. Immutable
// once read and shared by every skeleton made from it.
class SkeletonData {
public:
    SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<SlotData> slots,
                 std::vector<std::unique_ptr<Skin>> skins, std::vector<std::unique_ptr<Animation>> animations);

    const std::string& name() const noexcept { return _name; }
    const std::vector<BoneData>& bones() const noexcept { return _bones; }
    const std::vector<SlotData>& slots() const noexcept { return _slots; }
    const std::vector<std::unique_ptr<Skin>>& skins() const noexcept { return _skins; }
    const std::vector<std::unique_ptr<Animation>>& animations() const noexcept { return _animations; }

    // -1 when there is none of that name.
    int32_t findBone(std::string_view name) const noexcept;
    int32_t findSlot(std::string_view name) const noexcept;
    // Null when there is none of that name.
    const Skin* findSkin(std::string_view name) const noexcept;
    const Animation* findAnimation(std::string_view name) const noexcept;
    // The skin "default" (an empty one when the file has none).
    const Skin& defaultSkin() const noexcept { return *_defaultSkin; }

private:
    std::string _name;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<std::unique_ptr<Skin>> _skins;
    std::vector<std::unique_ptr<Animation>> _animations;
    const Skin* _defaultSkin = nullptr;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine::skeleton
