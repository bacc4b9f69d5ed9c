#pragma once

#include "engine/skeleton/BoneData.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"

namespace engine::skeleton {

// A bone of a skeleton: its local pose (starting as the setup pose, changed
// by animations or by hand) and its world transformation, the parent's world
// transformation after the local one. World means the skeleton's own space
// (the space of the display that draws it). World transformations are only
// as fresh as the skeleton's last updateWorldTransform.
class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : _data(&data), _parent(parent) { setToSetupPose(); }

    const BoneData& data() const noexcept { return *_data; }
    const std::string& name() const noexcept { return _data->name; }
    Bone* parent() const noexcept { return _parent; }

    double x = 0;
    double y = 0;
    // Degrees, clockwise.
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;

    void setToSetupPose() noexcept;
    // The local pose as a matrix (scale, then rotation, then translation).
    runtime::geom::Matrix localMatrix() const noexcept;
    // Recomputes this bone's world transformation from its parent's (which must be fresh).
    void updateWorldTransform() noexcept;

    const runtime::geom::Matrix& world() const noexcept { return _world; }
    double worldX() const noexcept { return _world.tx; }
    double worldY() const noexcept { return _world.ty; }
    runtime::geom::Point localToWorld(double localX, double localY) const noexcept {
        return runtime::geom::Point(_world.transformX(localX, localY), _world.transformY(localX, localY));
    }
    // Non-finite coordinates when the world transformation is singular (a scale of 0).
    runtime::geom::Point worldToLocal(double worldX, double worldY) const noexcept;

private:
    const BoneData* _data;
    Bone* _parent;
    runtime::geom::Matrix _world;
};

}  // namespace engine::skeleton
