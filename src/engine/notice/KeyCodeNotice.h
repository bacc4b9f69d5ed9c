#pragma once

#include <cstdint>

#include "engine/notice/Notice.h"

namespace engine::notice {

// A key of the keyboard going down ("keyCodeDown") or up ("keyCodeUp"),
// sent on the platform and, by the engine, on the stage. Codes are the
// upper-case ASCII codes of letters and digits and Space 32, Shift 16
// (either side); other keys are not reported. Holding a key down does not
// repeat it.
class KeyCodeNotice : public Notice {
public:
    static constexpr const char* KEY_CODE_DOWN = "keyCodeDown";
    static constexpr const char* KEY_CODE_UP = "keyCodeUp";
    static constexpr int32_t SHIFT = 16;
    static constexpr int32_t SPACE = 32;

    KeyCodeNotice(int32_t keyCode, bool down) : Notice(down ? KEY_CODE_DOWN : KEY_CODE_UP), _keyCode(keyCode) {}

    int32_t keyCode() const noexcept { return _keyCode; }
    bool down() const noexcept { return type() == KEY_CODE_DOWN; }

private:
    int32_t _keyCode;
};

}  // namespace engine::notice
