#pragma once
// The helper that reads a condition closes the cycle helper <-> trees.
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/Condition.h"
