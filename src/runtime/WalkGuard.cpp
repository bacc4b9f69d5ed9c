/*
 * Counts the guards alive on the current thread, up in the constructor and down in the destructor.
 */
#include "runtime/WalkGuard.h"

#include <string>

#include "runtime/error/RangeError.h"

namespace runtime {

namespace {
thread_local int tWalkDepth = 0;
}

WalkGuard::WalkGuard() {
    // The test comes before the increment because a constructor that throws gets no destructor
    // call; counting first would leave the depth one too high.
    if (tWalkDepth >= kMaxDepth) {
        throw error::RangeError("value graph nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    ++tWalkDepth;
}

WalkGuard::~WalkGuard() {
    --tWalkDepth;
}

}  // namespace runtime
