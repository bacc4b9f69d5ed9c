#pragma once

// Upward: the runtime stands below orvik.
#include "orvik/Upper.h"
