#pragma once

#include "tavimore/logic/player/human/plugin/ReturnedPopulationData.h"

namespace tavimore::logic::player::human::plugin::action {

// A sector the influence action takes its disc from on the UI clone, with
// the cubes its population sent back to the tracks.
struct RemovedInfluenceData : ReturnedPopulationData {
    using ReturnedPopulationData::ReturnedPopulationData;
};

}  // namespace tavimore::logic::player::human::plugin::action
