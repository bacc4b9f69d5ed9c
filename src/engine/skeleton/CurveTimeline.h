#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/skeleton/Curve.h"
#include "engine/skeleton/Timeline.h"

namespace engine::skeleton {

// A timeline of up to four numbers per key, interpolated along each key's curve.
class CurveTimeline : public Timeline {
public:
    struct Key {
        double time = 0;
        std::array<double, 4> values{};
        Curve curve;
    };

    explicit CurveTimeline(std::vector<Key> keys) : _keys(std::move(keys)) {}

    const std::vector<Key>& keys() const noexcept { return _keys; }
    double lastKeyTime() const noexcept override { return _keys.empty() ? 0 : _keys.back().time; }
    // The interpolated values at a time; false without keys.
    bool valuesAt(double time, std::array<double, 4>& out) const noexcept;

private:
    std::vector<Key> _keys;
};

}  // namespace engine::skeleton
