#pragma once
// A request that reads a state closes the cycle requests <-> states.
#include "tavimore/logic/state/Phase.h"
