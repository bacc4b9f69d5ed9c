#pragma once

namespace runtime {

// Bounds the nesting of the walks that follow a value into the values it
// holds (text forms, equality, hashing, ordering, copies). A graph that
// holds itself, or one deeper than any stored document can describe (a
// chain of arrays built one inside the next), fails with the range error
// "value graph nested deeper than 1024 levels" instead of exhausting the
// stack. The count is per thread.
class WalkGuard {
public:
    static constexpr int kMaxDepth = 1024;

    WalkGuard();
    ~WalkGuard();
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
};

}  // namespace runtime
