#pragma once

namespace tavimore::test {

// The number of allocations this program has made so far: the program's
// global operator new counts them, so tests and benchmarks can show that a
// steady-state path allocates nothing. Link tests/support/AllocationCounter.cpp
// into the program once.
long allocationCount() noexcept;
// The bytes those allocations asked for.
long allocatedBytes() noexcept;

}  // namespace tavimore::test
