/*
 * Both lookups scan the notice's touches in stored order and return the first match as a raw
 * pointer; to keep a touch longer, copy its shared pointer from touches().
 */
#include "engine/input/TouchNotice.h"

namespace engine::input {

Touch* TouchNotice::touch(const displaylist::DisplayObject& object) const noexcept {
    for (const auto& t : _touches) {
        if (t->isTouching(object)) {
            return t.get();
        }
    }
    return nullptr;
}

Touch* TouchNotice::touch(const displaylist::DisplayObject& object, TouchPhase phase) const noexcept {
    for (const auto& t : _touches) {
        if (t->phase() == phase && t->isTouching(object)) {
            return t.get();
        }
    }
    return nullptr;
}

}  // namespace engine::input
