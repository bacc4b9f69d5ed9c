/*
 * Resets a bone to its setup pose and derives its matrices, each world matrix building on the
 * parent's stored one.
 */
#include "engine/skeleton/Bone.h"

#include <numbers>

namespace engine::skeleton {

void Bone::setToSetupPose() noexcept {
    x = _data->x;
    y = _data->y;
    rotation = _data->rotation;
    scaleX = _data->scaleX;
    scaleY = _data->scaleY;
}

runtime::geom::Matrix Bone::localMatrix() const noexcept {
    // Rotation is kept in degrees, while compose is given radians.
    return runtime::geom::Matrix::compose(x, y, scaleX, scaleY, rotation * std::numbers::pi / 180, 0, 0);
}

void Bone::updateWorldTransform() noexcept {
    // The local matrix applies first; a root bone's world matrix is its local one.
    _world = _parent ? localMatrix().then(_parent->_world) : localMatrix();
}

runtime::geom::Point Bone::worldToLocal(double wx, double wy) const noexcept {
    runtime::geom::Matrix inverse = _world.inverted();
    return runtime::geom::Point(inverse.transformX(wx, wy), inverse.transformY(wx, wy));
}

}  // namespace engine::skeleton
