#pragma once
#include "tavimore/logic/player/aiplayer/aihelper/Helper.h"
// A condition that holds a strategy closes the cycle trees <-> strategies.
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/Strategy.h"
