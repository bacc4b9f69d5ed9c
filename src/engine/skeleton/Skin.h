#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Attachment.h"

namespace engine::skeleton {

using AttachmentPtr = std::shared_ptr<const Attachment>;

// The attachments a skeleton can show, by slot and attachment name. A
// skeleton shows the attachments of its data's "default" skin.
class Skin {
public:
    Skin(std::string name, int32_t numSlots) : _name(std::move(name)), _slots(static_cast<size_t>(numSlots)) {}

    const std::string& name() const noexcept { return _name; }
    // Replaces an attachment of the same name; an out-of-range slot is ignored.
    void setAttachment(int32_t slot, const std::string& name, AttachmentPtr attachment) {
        if (slot >= 0 && static_cast<size_t>(slot) < _slots.size()) {
            _slots[static_cast<size_t>(slot)][name] = std::move(attachment);
        }
    }
    // Null when the slot has no attachment of that name.
    const AttachmentPtr& attachment(int32_t slot, std::string_view name) const noexcept {
        static const AttachmentPtr none;
        if (slot < 0 || static_cast<size_t>(slot) >= _slots.size()) {
            return none;
        }
        const auto& entries = _slots[static_cast<size_t>(slot)];
        auto it = entries.find(name);
        return it == entries.end() ? none : it->second;
    }
    // A slot's attachments in name order.
    const std::map<std::string, AttachmentPtr, std::less<>>& attachments(int32_t slot) const {
        return _slots.at(static_cast<size_t>(slot));
    }

private:
    std::string _name;
    std::vector<std::map<std::string, AttachmentPtr, std::less<>>> _slots;
};

}  // namespace engine::skeleton
