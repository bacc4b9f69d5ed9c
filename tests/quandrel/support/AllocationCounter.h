#pragma once

namespace quandrel::tests {

// The number of allocations this test program has made so far: the
// program's global operator new counts them, so tests can show that a
// steady-state path allocates nothing.
long allocationCount() noexcept;

}  // namespace quandrel::tests
