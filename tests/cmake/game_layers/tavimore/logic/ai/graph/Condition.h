#pragma once
#include "tavimore/logic/ai/helper/Helper.h"
// A condition that holds a strategy closes the cycle trees <-> strategies.
#include "tavimore/logic/ai/strategies/Strategy.h"
