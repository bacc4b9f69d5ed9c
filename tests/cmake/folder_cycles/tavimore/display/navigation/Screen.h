#pragma once

#include "tavimore/display/game/board/Board.h"
