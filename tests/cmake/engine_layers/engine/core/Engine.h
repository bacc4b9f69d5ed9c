#pragma once

#include "engine/input/Touch.h"
#include "engine/displaylist/QuadBatch.h"
