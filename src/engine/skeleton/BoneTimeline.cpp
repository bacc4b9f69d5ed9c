/*
 * Blends one property of a bone towards its keyed value, taken relative to the setup pose.
 */
#include "engine/skeleton/BoneTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

void BoneTimeline::apply(Skeleton& skeleton, double time, double alpha) const {
    std::array<double, 4> v;
    // Without values for this time the bone keeps its pose.
    if (!valuesAt(time, v)) {
        return;
    }
    Bone& bone = skeleton.bones()[static_cast<size_t>(_bone)];
    const BoneData& setup = bone.data();
    // Mixes from the current pose, not the setup one: 10 towards 30 at alpha 0.5 gives 20.
    auto mix = [alpha](double& current, double target) { current += (target - current) * alpha; };
    switch (_property) {
        case Property::Rotate:
            mix(bone.rotation, setup.rotation + v[0]);
            break;
        case Property::Translate:
            mix(bone.x, setup.x + v[0]);
            mix(bone.y, setup.y + v[1]);
            break;
        case Property::Scale:
            mix(bone.scaleX, setup.scaleX * v[0]);
            mix(bone.scaleY, setup.scaleY * v[1]);
            break;
    }
}

}  // namespace engine::skeleton
