#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine::skeleton {

// What a slot shows: from each key on, the skin's attachment of the key's
// name, or nothing for a key without a name.
class AttachmentTimeline : public Timeline {
public:
    struct Key {
        double time = 0;
        std::optional<std::string> name;
    };

    AttachmentTimeline(int32_t slot, std::vector<Key> keys) : _slot(slot), _keys(std::move(keys)) {}

    int32_t slot() const noexcept { return _slot; }
    const std::vector<Key>& keys() const noexcept { return _keys; }
    double lastKeyTime() const noexcept override { return _keys.empty() ? 0 : _keys.back().time; }
    void apply(Skeleton& skeleton, double time, double alpha) const override;

private:
    int32_t _slot;
    std::vector<Key> _keys;
};

}  // namespace engine::skeleton
