#pragma once

#include "engine/render/Renderer.h"
