#pragma once

#include "engine/notice/Notice.h"

namespace engine::notice {

// One advanced frame: the seconds since the previous advanced frame.
class EnterFrameNotice : public Notice {
public:
    explicit EnterFrameNotice(double passedTime) : Notice(ENTER_FRAME), _passedTime(passedTime) {}
    double passedTime() const noexcept { return _passedTime; }

private:
    double _passedTime;
};

}  // namespace engine::notice
