#pragma once

#include "tavimore/model/Color.h"
// One way: the board reaches the ships, which never include the board.
#include "tavimore/model/ship/Ship.h"
