#pragma once
#include "tavimore/logic/request/check/Check.h"
