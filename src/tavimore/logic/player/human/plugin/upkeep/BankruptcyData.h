#pragma once

#include "tavimore/logic/player/human/plugin/ReturnedPopulationData.h"

namespace tavimore::logic::player::human::plugin::upkeep {

// A sector the bankrupt seat gives up on the UI clone, with the cubes its
// population sent back to the tracks.
struct BankruptcyData : ReturnedPopulationData {
    using ReturnedPopulationData::ReturnedPopulationData;
};

}  // namespace tavimore::logic::player::human::plugin::upkeep
