#pragma once

#include "tavimore/logic/ai/graph/Node.h"
// Back up: a condition of the layer reaching for a tree built of conditions.
#include "tavimore/logic/ai/trees/Tree.h"
