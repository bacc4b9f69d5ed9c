#pragma once

// ...whose base sits among the action plugins: a cycle two folders deep.
#include "tavimore/logic/player/human/plugin/action/Base.h"
