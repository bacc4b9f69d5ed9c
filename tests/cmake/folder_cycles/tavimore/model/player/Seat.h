#pragma once

#include "tavimore/model/Color.h"
#include "tavimore/model/ship/Ship.h"
