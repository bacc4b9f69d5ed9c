#pragma once

#include <memory>

#include "engine/displaylist/DisplayObjectContainer.h"

namespace engine::displaylist {

// The plain container that display classes derive from.
class Sprite : public DisplayObjectContainer {
    ORVIK_CLASS(Sprite)
public:
    Sprite() = default;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine::displaylist
