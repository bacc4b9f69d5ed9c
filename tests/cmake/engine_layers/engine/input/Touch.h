#pragma once

#include "engine/displaylist/QuadBatch.h"
#include "engine/notice/Notice.h"
