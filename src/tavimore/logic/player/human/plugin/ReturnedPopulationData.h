#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::logic::player::human::plugin {

// One sector given up on the UI clone and the cubes its population sent
// back to the production tracks, by ResourceType index (Money, Science,
// Materials): those the rules returned by themselves and those the person
// placed in the clean-up popup.
struct ReturnedPopulationData {
    using Counts = std::array<int32_t, 3>;

    explicit ReturnedPopulationData(int32_t idx = 0) : idx(idx) {}

    // Takes one cube back out of the record when the sector is taken back:
    // Materials while any is left, then Money, then Science, the rules'
    // returns before the person's within a type. Null when nothing is left.
    std::shared_ptr<model::ResourceType> removeResource();
    int32_t removedTotal() const noexcept { return removed[0] + removed[1] + removed[2]; }

    int32_t idx;
    Counts initiallyRemoved{};
    Counts removed{};
};

}  // namespace tavimore::logic::player::human::plugin
