#pragma once

#include "tavimore/logic/player/aiplayer/aihelper/AIConfig.h"

namespace tavimore::logic::player::aiplayer::aidecision {

// The configuration belongs to the helper's package, the lowest of the
// computer opponents, so the helper never reaches up to the decisions for
// it; the decisions, strategies and trees name it as their own.
using aihelper::AIConfig;

}  // namespace tavimore::logic::player::aiplayer::aidecision
