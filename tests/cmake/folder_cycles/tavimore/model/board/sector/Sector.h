#pragma once

#include "tavimore/model/board/Hex.h"
