/*
 * Opens an arena sized from this thread's last one plus an eighth (80,000 bytes used gives
 * 90,000), and closes it at scope end.
 */
#include "orvik/memory/ArenaScope.h"

#include <algorithm>
#include <cstddef>

namespace orvik::memory {

namespace {
constexpr std::size_t MIN_FIRST_CHUNK = 4 * 1024;
constexpr std::size_t MAX_FIRST_CHUNK = 4 * 1024 * 1024;
// What the last arena this thread closed had used.
thread_local std::size_t lastUsed = 0;
}  // namespace

ArenaScope::ArenaScope()
    : _arena(std::make_unique<Arena>(Arena::Key{},
                                     std::clamp(lastUsed + lastUsed / 8, MIN_FIRST_CHUNK, MAX_FIRST_CHUNK))),
      _previous(Arena::_current) {
    Arena::_current = _arena.get();
}

ArenaScope::~ArenaScope() {
    Arena::_current = _previous;
    // Read before close, which may free the arena at once.
    lastUsed = _arena->used();
    Arena::close(std::move(_arena));
}

}  // namespace orvik::memory
