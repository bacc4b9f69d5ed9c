/*
 * Works out a textured rectangle's four corners once, in the bone's space, so that placing it
 * later takes one matrix transformation per corner.
 */
#include "engine/skeleton/RegionAttachment.h"

#include <numbers>

namespace engine::skeleton {

RegionAttachment::RegionAttachment(std::string name, Setup setup, texture::TexturePtr texture)
    : Attachment(std::move(name), Kind::Region), _setup(std::move(setup)), _texture(std::move(texture)) {
    // The setup's rotation is in degrees and becomes radians here, 90 giving about 1.571.
    runtime::geom::Matrix m = runtime::geom::Matrix::compose(_setup.x, _setup.y, _setup.scaleX, _setup.scaleY,
                                                             _setup.rotation * std::numbers::pi / 180, 0, 0);
    double hw = _setup.width / 2;
    double hh = _setup.height / 2;
    // Width 20 and height 10 give (-10, -5), (10, -5), (-10, 5) and (10, 5).
    const double corners[8] = {-hw, -hh, hw, -hh, -hw, hh, hw, hh};
    for (int i = 0; i < 8; i += 2) {
        _offsets[i] = m.transformX(corners[i], corners[i + 1]);
        _offsets[i + 1] = m.transformY(corners[i], corners[i + 1]);
    }
}

void RegionAttachment::computeWorldVertices(const runtime::geom::Matrix& w, std::array<double, 8>& out) const noexcept {
    for (int i = 0; i < 8; i += 2) {
        out[i] = w.transformX(_offsets[i], _offsets[i + 1]);
        out[i + 1] = w.transformY(_offsets[i], _offsets[i + 1]);
    }
}

}  // namespace engine::skeleton
