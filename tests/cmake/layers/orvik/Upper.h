#pragma once

// Downward: allowed.
#include "runtime/Base.h"
