/*
 * Takes over the parsed parts and answers lookups by name with linear searches that return the
 * first match. Bones and slots are reported by their stored index, which must equal their list
 * position because Skeleton uses it as one. A default skin exists from construction on.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

SkeletonData::SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<SlotData> slots,
                           std::vector<std::unique_ptr<Skin>> skins,
                           std::vector<std::unique_ptr<Animation>> animations)
    : _name(std::move(name)),
      _bones(std::move(bones)),
      _slots(std::move(slots)),
      _skins(std::move(skins)),
      _animations(std::move(animations)) {
    // The skins live behind unique_ptr, so this raw pointer holds even if the vector reallocates.
    _defaultSkin = findSkin("default");
    if (!_defaultSkin) {
        // Sized by the member _slots, since the parameter has been moved from.
        _skins.push_back(std::make_unique<Skin>("default", static_cast<int32_t>(_slots.size())));
        _defaultSkin = _skins.back().get();
    }
}

int32_t SkeletonData::findBone(std::string_view name) const noexcept {
    for (const BoneData& bone : _bones) {
        if (bone.name == name) {
            return bone.index;
        }
    }
    return -1;
}

int32_t SkeletonData::findSlot(std::string_view name) const noexcept {
    for (const SlotData& slot : _slots) {
        if (slot.name == name) {
            return slot.index;
        }
    }
    return -1;
}

const Skin* SkeletonData::findSkin(std::string_view name) const noexcept {
    for (const auto& skin : _skins) {
        if (skin->name() == name) {
            return skin.get();
        }
    }
    return nullptr;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const noexcept {
    for (const auto& animation : _animations) {
        if (animation->name() == name) {
            return animation.get();
        }
    }
    return nullptr;
}

}  // namespace engine::skeleton
