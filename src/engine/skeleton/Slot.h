#pragma once

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Rgba.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SlotData.h"

namespace engine::skeleton {

// A slot of a skeleton: the bone it follows, its current colour and the
// attachment it shows now (null: nothing).
class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : _data(&data), _bone(&bone) {}

    const SlotData& data() const noexcept { return *_data; }
    const std::string& name() const noexcept { return _data->name; }
    Bone& bone() const noexcept { return *_bone; }

    Rgba color;

    const AttachmentPtr& attachment() const noexcept { return _attachment; }
    void setAttachment(AttachmentPtr attachment) noexcept { _attachment = std::move(attachment); }

private:
    const SlotData* _data;
    Bone* _bone;
    AttachmentPtr _attachment;
};

}  // namespace engine::skeleton
