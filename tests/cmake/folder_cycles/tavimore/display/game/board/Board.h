#pragma once

// The game display still holds cycles between its folders and is left out.
#include "tavimore/display/navigation/Screen.h"
