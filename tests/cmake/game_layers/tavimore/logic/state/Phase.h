#pragma once
#include "tavimore/logic/request/action/Answer.h"
