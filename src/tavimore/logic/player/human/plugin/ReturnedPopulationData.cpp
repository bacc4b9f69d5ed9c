/*
 * Takes cubes back out of the record one at a time, drawing on two counters for each resource type
 * until both are empty for all three types.
 */
#include "tavimore/logic/player/human/plugin/ReturnedPopulationData.h"

#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::player::human::plugin {

using model::ResourceType;

std::shared_ptr<ResourceType> ReturnedPopulationData::removeResource() {
    for (const auto* type : {&ResourceType::Materials(), &ResourceType::Money(), &ResourceType::Science()}) {
        const auto index = static_cast<size_t>((*type)->index());
        if (initiallyRemoved[index] + removed[index] <= 0) continue;
        if (initiallyRemoved[index] > 0) {
            // With one Money cube in initiallyRemoved and one Materials cube in removed,
            // successive calls return Materials, then Money, then null.
            --initiallyRemoved[index];
        } else {
            --removed[index];
        }
        return *type;
    }
    return nullptr;
}

}  // namespace tavimore::logic::player::human::plugin
