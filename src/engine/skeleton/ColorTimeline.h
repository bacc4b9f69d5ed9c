#pragma once

#include <cstdint>

#include "engine/skeleton/CurveTimeline.h"

namespace engine::skeleton {

// A slot's colour (red, green, blue and alpha per key, 0 … 1).
class ColorTimeline : public CurveTimeline {
public:
    ColorTimeline(int32_t slot, std::vector<Key> keys) : CurveTimeline(std::move(keys)), _slot(slot) {}

    int32_t slot() const noexcept { return _slot; }
    void apply(Skeleton& skeleton, double time, double alpha) const override;

private:
    int32_t _slot;
};

}  // namespace engine::skeleton
