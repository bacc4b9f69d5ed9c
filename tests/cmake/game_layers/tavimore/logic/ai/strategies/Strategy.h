#pragma once
#include "tavimore/logic/ai/graph/Condition.h"
