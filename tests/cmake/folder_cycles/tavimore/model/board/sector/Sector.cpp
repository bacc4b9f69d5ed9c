#include "tavimore/model/board/sector/Sector.h"

// The board's sector reaches the seats' folder...
#include "tavimore/model/player/Seat.h"
