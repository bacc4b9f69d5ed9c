#pragma once

#include <cstdint>

#include "tavimore/logic/player/human/plugin/ReturnedPopulationData.h"

namespace tavimore::logic::player::human::plugin::action {

// A sector the influence action takes its disc from on the UI clone, with
// the cubes its population sent back to the tracks and what the rules left
// to place by choice (the clean-up the influence state will ask for).
struct RemovedInfluenceData : ReturnedPopulationData {
    using ReturnedPopulationData::ReturnedPopulationData;

    int32_t populationPlaces = 0;
    int32_t orbitals = 0;
};

}  // namespace tavimore::logic::player::human::plugin::action
