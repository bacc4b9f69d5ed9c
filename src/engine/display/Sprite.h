#pragma once

#include <memory>

#include "engine/display/DisplayObjectContainer.h"

namespace engine::display {

// The plain container that display classes derive from.
class Sprite : public DisplayObjectContainer {
    ORVIK_CLASS(Sprite)
public:
    Sprite() = default;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine::display
