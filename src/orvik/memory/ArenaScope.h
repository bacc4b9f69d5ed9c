#pragma once

#include <memory>

#include "orvik/memory/Arena.h"

namespace orvik::memory {

// Opens a new arena as the thread's current one for the scope's lifetime
// and closes it at the end (the previous current arena, if any, comes back):
//
//     ArenaScope scope;   // what is made here lives in one arena
//     auto copy = ...;
//
// The first chunk is as large as the last arena this thread filled, so a
// copy made again and again takes one chunk.
class ArenaScope {
public:
    ArenaScope();
    ~ArenaScope();
    ArenaScope(const ArenaScope&) = delete;
    ArenaScope& operator=(const ArenaScope&) = delete;

    Arena& arena() const noexcept { return *_arena; }

private:
    std::unique_ptr<Arena> _arena;
    Arena* _previous;
};

}  // namespace orvik::memory
