#pragma once

namespace quandrel::tests {

// The number of allocations this test program has made so far (its global
// operator new is replaced to count them), to show that steady-state frame
// work allocates nothing.
long allocationCount() noexcept;

}  // namespace quandrel::tests
