#pragma once

// The action phase's colonization extends the upkeep's...
#include "tavimore/logic/player/human/plugin/upkeep/UpkeepColonize.h"
