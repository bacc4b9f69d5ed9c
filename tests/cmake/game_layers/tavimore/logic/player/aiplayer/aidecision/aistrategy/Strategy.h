#pragma once
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/Condition.h"
