#pragma once
#include "tavimore/logic/player/aiplayer/aihelper/Helper.h"
// The concurrency that makes a game root closes the cycle roots <-> concurrency.
#include "tavimore/Root.h"
