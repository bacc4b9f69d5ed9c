/*
 * Registers Sprite with DisplayObjectContainer as its base class.
 */
#include "engine/displaylist/Sprite.h"

#include "runtime/ClassBuilder.h"

namespace engine::displaylist {

ORVIK_DEFINE_CLASS(Sprite, "engine.display::Sprite", DisplayObjectContainer)

}  // namespace engine::displaylist
