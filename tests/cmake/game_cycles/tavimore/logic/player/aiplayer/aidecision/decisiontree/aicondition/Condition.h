#pragma once

#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/Node.h"
// Back up: a condition of the layer reaching for a tree built of conditions.
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/Tree.h"
