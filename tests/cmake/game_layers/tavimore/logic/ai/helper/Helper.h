#pragma once
// The helper that reads a condition closes the cycle helper <-> trees.
#include "tavimore/logic/ai/graph/Condition.h"
