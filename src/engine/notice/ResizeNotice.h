#pragma once

#include "engine/notice/Notice.h"

namespace engine::notice {

// The runtime stage's new size, in window units (not pixels).
class ResizeNotice : public Notice {
public:
    ResizeNotice(double width, double height) : Notice(RESIZE), _width(width), _height(height) {}
    double width() const noexcept { return _width; }
    double height() const noexcept { return _height; }

private:
    double _width;
    double _height;
};

}  // namespace engine::notice
