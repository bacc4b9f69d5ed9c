#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

namespace engine::skeleton {

// One posable instance of skeleton data: its bones and slots (in the data's
// order; slots are drawn in that order), a colour that tints the whole
// skeleton and the default skin's attachments. Made in the setup pose with
// fresh world transformations.
class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonDataPtr& data() const noexcept { return _data; }
    std::vector<Bone>& bones() noexcept { return _bones; }
    const std::vector<Bone>& bones() const noexcept { return _bones; }
    std::vector<Slot>& slots() noexcept { return _slots; }
    const std::vector<Slot>& slots() const noexcept { return _slots; }
    // The first bone (the root of a well-formed skeleton); null without bones.
    Bone* rootBone() noexcept { return _bones.empty() ? nullptr : &_bones.front(); }

    // Null when there is none of that name.
    Bone* findBone(std::string_view name) noexcept;
    Slot* findSlot(std::string_view name) noexcept;

    Rgba color;

    // The default skin's attachment of a slot (by index or name); null when none.
    const AttachmentPtr& attachment(int32_t slot, std::string_view name) const noexcept;
    const AttachmentPtr& attachment(std::string_view slot, std::string_view name) const noexcept;
    // Shows an attachment of the default skin in a slot, or nothing for no
    // name; false (and no change) when the slot or the attachment is unknown.
    bool setAttachment(std::string_view slot, std::optional<std::string_view> name);

    void setToSetupPose();
    void setBonesToSetupPose() noexcept;
    // Every slot's setup colour and attachment.
    void setSlotsToSetupPose();
    // Every bone's world transformation, parents first.
    void updateWorldTransform() noexcept;

private:
    SkeletonDataPtr _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
};

}  // namespace engine::skeleton
