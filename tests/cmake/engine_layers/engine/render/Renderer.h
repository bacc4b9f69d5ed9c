#pragma once

#include "engine/notice/Notice.h"
