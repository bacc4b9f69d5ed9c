#pragma once
// The answer check stands below the seats.
#include "tavimore/logic/player/Seat.h"
#include "tavimore/logic/state/Phase.h"
