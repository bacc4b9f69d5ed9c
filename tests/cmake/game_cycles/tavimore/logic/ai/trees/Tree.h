#pragma once

#include "tavimore/logic/ai/graph/Node.h"
#include "tavimore/logic/ai/conditions/Condition.h"
