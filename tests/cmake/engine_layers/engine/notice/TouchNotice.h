#pragma once

// Upward: the notices stand below the input whose touches they would carry.
#include "engine/input/Touch.h"
