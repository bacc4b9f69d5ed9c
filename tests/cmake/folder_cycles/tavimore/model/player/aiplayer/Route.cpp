// ...and a file deep in the seats' folder reaches back into the board's.
#include "tavimore/model/board/sector/Sector.h"
