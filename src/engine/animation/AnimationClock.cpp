/*
 * Steps a list of shared animated objects while letting them add or remove entries in the middle
 * of a step. Removal only empties a slot and sets _holes; compact closes the gaps once _advancing
 * is back to zero, so indices stay valid during a step.
 */
#include "engine/animation/AnimationClock.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "runtime/error/ArgumentError.h"

namespace engine::animation {

// Created on a thread's first call; another thread gets a separate clock.
AnimationClock& AnimationClock::main() {
    thread_local AnimationClock clock;
    return clock;
}

void AnimationClock::add(std::shared_ptr<Animated> object) {
    if (!object) {
        throw runtime::error::ArgumentError("object must not be null");
    }
    if (!contains(object.get())) {
        _objects.push_back(std::move(object));
    }
}

void AnimationClock::remove(const Animated* object) {
    for (auto& held : _objects) {
        if (held.get() == object && object) {
            held.reset();
            _holes = true;
        }
    }
    // Erasing during a step would shift later objects under the running index, and one would be
    // missed.
    if (_advancing == 0) {
        compact();
    }
}

bool AnimationClock::contains(const Animated* object) const noexcept {
    return object && std::any_of(_objects.begin(), _objects.end(),
                                 [object](const std::shared_ptr<Animated>& held) { return held.get() == object; });
}

void AnimationClock::removeTweens(const void* target) {
    for (auto& held : _objects) {
        auto* tween = dynamic_cast<Tween*>(held.get());
        if (tween && tween->target() == target) {
            held.reset();
            _holes = true;
        }
    }
    if (_advancing == 0) {
        compact();
    }
}

bool AnimationClock::containsTweens(const void* target) const noexcept {
    return std::any_of(_objects.begin(), _objects.end(), [target](const std::shared_ptr<Animated>& held) {
        auto* tween = dynamic_cast<Tween*>(held.get());
        return tween && tween->target() == target;
    });
}

void AnimationClock::purge() {
    for (auto& held : _objects) {
        held.reset();
    }
    _holes = true;
    if (_advancing == 0) {
        compact();
    }
}

// Emptied slots awaiting compaction are not counted.
size_t AnimationClock::size() const noexcept {
    return static_cast<size_t>(
        std::count_if(_objects.begin(), _objects.end(), [](const std::shared_ptr<Animated>& held) { return !!held; }));
}

void AnimationClock::advanceTime(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        return;
    }
    _elapsedTime += seconds;
    // Fixes the end of this step. With [A, B, C], if A removes B and adds D, the list is [A, null,
    // C, D]: C still moves, D waits, and compacting leaves [A, C, D].
    const size_t count = _objects.size();
    ++_advancing;
    try {
        for (size_t i = 0; i < count; ++i) {
            // Held through its own step, which may remove it from this clock.
            std::shared_ptr<Animated> object = _objects[i];
            if (!object) {
                continue;
            }
            object->advanceTime(seconds);
            // The slot is compared again because the object may have removed itself and been added
            // anew at the end; that new entry must stay.
            if (object->isComplete() && _objects[i] == object) {
                _objects[i].reset();
                _holes = true;
            }
        }
    } catch (...) {
        // Without this the count would never return to zero and gaps would stay for good; _holes
        // remains set for the next compaction.
        --_advancing;
        throw;
    }
    if (--_advancing == 0) {
        compact();
    }
}

void AnimationClock::compact() {
    if (_holes) {
        _objects.erase(std::remove(_objects.begin(), _objects.end(), nullptr), _objects.end());
        _holes = false;
    }
}

}  // namespace engine::animation
