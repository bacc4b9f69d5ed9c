#pragma once
#include "tavimore/logic/ai/helper/Helper.h"
// The concurrency that makes a game root closes the cycle roots <-> concurrency.
#include "tavimore/Root.h"
