#pragma once

#include "engine/notice/Notice.h"
#include "engine/render/Renderer.h"
#include "engine/texture/Texture.h"
