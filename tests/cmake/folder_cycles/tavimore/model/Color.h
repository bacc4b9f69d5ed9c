#pragma once

// The model's own files are the common ground of its folders: they include
// any folder and any folder includes them, without a cycle between folders.
#include "tavimore/model/board/Hex.h"
