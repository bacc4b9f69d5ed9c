/*
 * Sets a slot's attachment from the latest key reached, with no blending between keys.
 */
#include "engine/skeleton/AttachmentTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

void AttachmentTimeline::apply(Skeleton& skeleton, double time, double alpha) const {
    // Attachments cannot be mixed, so a weight below one half leaves the slot alone.
    if (_keys.empty() || alpha < 0.5) {
        return;
    }
    size_t index = 0;
    // Relies on ascending key times.
    while (index + 1 < _keys.size() && _keys[index + 1].time <= time) {
        ++index;
    }
    Slot& slot = skeleton.slots()[static_cast<size_t>(_slot)];
    const std::optional<std::string>& name = _keys[index].name;
    slot.setAttachment(name ? skeleton.attachment(_slot, *name) : AttachmentPtr());
}

}  // namespace engine::skeleton
