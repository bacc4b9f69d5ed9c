#pragma once
#include "tavimore/concurrency/Provider.h"
