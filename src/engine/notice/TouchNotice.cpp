/*
 * Searches the notice's changed touches in stored order and returns the first that isTouching
 * accepts, in one overload also matching the phase; the returned pointer stays owned by the
 * notice's list.
 */
#include "engine/notice/TouchNotice.h"

namespace engine::notice {

input::Touch* TouchNotice::touch(const displaylist::DisplayObject& object) const noexcept {
    for (const auto& t : _touches) {
        if (t->isTouching(object)) {
            return t.get();
        }
    }
    return nullptr;
}

input::Touch* TouchNotice::touch(const displaylist::DisplayObject& object, input::TouchPhase phase) const noexcept {
    for (const auto& t : _touches) {
        if (t->phase() == phase && t->isTouching(object)) {
            return t.get();
        }
    }
    return nullptr;
}

}  // namespace engine::notice
