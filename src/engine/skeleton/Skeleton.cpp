/*
 * Builds a posable instance from shared skeleton data and finds its bones, slots and attachments
 * by name. Bones are given pointers to their parents in the same vector, so that vector must not
 * grow or be reordered after construction. Posing and world matrices are separate steps: after a
 * pose change, updateWorldTransform has to run before the matrices are read.
 */
#include "engine/skeleton/Skeleton.h"

#include "runtime/error/ArgumentError.h"

namespace engine::skeleton {

Skeleton::Skeleton(SkeletonDataPtr data) : _data(std::move(data)) {
    if (!_data) {
        throw runtime::error::ArgumentError("skeleton data must not be null");
    }
    _bones.reserve(_data->bones().size());
    for (const BoneData& bone : _data->bones()) {
        // Parents come first, so the parent's place is taken already and never moves (reserved).
        _bones.emplace_back(bone, bone.parent >= 0 ? &_bones[static_cast<size_t>(bone.parent)] : nullptr);
    }
    _slots.reserve(_data->slots().size());
    for (const SlotData& slot : _data->slots()) {
        // at() throws std::out_of_range when a slot's bone index does not fit the bones.
        _slots.emplace_back(slot, _bones.at(static_cast<size_t>(slot.bone)));
    }
    setSlotsToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) noexcept {
    int32_t index = _data->findBone(name);
    return index < 0 ? nullptr : &_bones[static_cast<size_t>(index)];
}

Slot* Skeleton::findSlot(std::string_view name) noexcept {
    int32_t index = _data->findSlot(name);
    return index < 0 ? nullptr : &_slots[static_cast<size_t>(index)];
}

const AttachmentPtr& Skeleton::attachment(int32_t slot, std::string_view name) const noexcept {
    return _data->defaultSkin().attachment(slot, name);
}

const AttachmentPtr& Skeleton::attachment(std::string_view slot, std::string_view name) const noexcept {
    return attachment(_data->findSlot(slot), name);
}

bool Skeleton::setAttachment(std::string_view slotName, std::optional<std::string_view> name) {
    Slot* slot = findSlot(slotName);
    if (!slot) {
        return false;
    }
    if (!name) {
        slot->setAttachment(nullptr);
        return true;
    }
    // The lookup comes before the change, so an unknown name leaves the slot showing what it had.
    const AttachmentPtr& found = attachment(slot->data().index, *name);
    if (!found) {
        return false;
    }
    slot->setAttachment(found);
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() noexcept {
    for (Bone& bone : _bones) {
        bone.setToSetupPose();
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (Slot& slot : _slots) {
        const SlotData& data = slot.data();
        slot.color = data.color;
        // The setup attachment is looked up by name on each reset; a slot without one is emptied.
        slot.setAttachment(data.attachment ? attachment(data.index, *data.attachment) : AttachmentPtr());
    }
}

void Skeleton::updateWorldTransform() noexcept {
    // One pass is enough because parents precede children, so a parent's turn has passed before
    // its children's.
    for (Bone& bone : _bones) {
        bone.updateWorldTransform();
    }
}

}  // namespace engine::skeleton
