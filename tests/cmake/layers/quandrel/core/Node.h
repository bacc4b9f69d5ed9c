#pragma once

// Upward: the scene framework's core stands below its display part.
#include "quandrel/display/Root.h"
