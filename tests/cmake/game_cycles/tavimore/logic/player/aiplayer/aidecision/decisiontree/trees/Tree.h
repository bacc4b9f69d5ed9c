#pragma once

#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/Node.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/Condition.h"
