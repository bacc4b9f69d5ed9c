/*
 * Ties Sprite to its runtime class name, with DisplayObjectContainer as base.
 */
#include "engine/display/Sprite.h"

#include "runtime/ClassBuilder.h"

namespace engine::display {

ORVIK_DEFINE_CLASS(Sprite, "engine.display::Sprite", DisplayObjectContainer)

}  // namespace engine::display
