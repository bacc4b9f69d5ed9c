// Upward: the render state stands below the batches and textures it draws.
#include "engine/render/Renderer.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/texture/Texture.h"
