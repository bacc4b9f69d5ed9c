#pragma once

#include <cstdint>

#include "engine/skeleton/CurveTimeline.h"

namespace engine::skeleton {

// A bone's rotation (degrees added to the setup rotation; one value per
// key), translation (added to the setup position; x, y) or scale (times the
// setup scale; x, y).
class BoneTimeline : public CurveTimeline {
public:
    enum class Property { Rotate, Translate, Scale };

    BoneTimeline(int32_t bone, Property property, std::vector<Key> keys)
        : CurveTimeline(std::move(keys)), _bone(bone), _property(property) {}

    int32_t bone() const noexcept { return _bone; }
    Property property() const noexcept { return _property; }
    void apply(Skeleton& skeleton, double time, double alpha) const override;

private:
    int32_t _bone;
    Property _property;
};

}  // namespace engine::skeleton
