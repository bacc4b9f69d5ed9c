#pragma once

#include <cstdint>
#include <string>

namespace engine::skeleton {

// A bone's setup pose, relative to its parent: position, rotation (degrees,
// clockwise: y points down), scale and length (for tools; the runtime only
// keeps it). The parent comes before the bone in the skeleton's bone list.
struct BoneData {
    std::string name;
    int32_t index = 0;
    // -1 for a root bone.
    int32_t parent = -1;
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double length = 0;
};

}  // namespace engine::skeleton
