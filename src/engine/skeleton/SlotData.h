#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/BlendMode.h"
#include "engine/skeleton/Rgba.h"

namespace engine::skeleton {

// A slot's setup: the bone it rides on, its colour, the attachment it shows
// (by name, from the skin) and its blend mode. Slots are drawn in list order.
struct SlotData {
    std::string name;
    int32_t index = 0;
    int32_t bone = 0;
    Rgba color;
    std::optional<std::string> attachment;
    // `Auto`: the mode in force where the skeleton is drawn ("normal" in files).
    render::BlendMode blend = render::BlendMode::Auto;
};

}  // namespace engine::skeleton
