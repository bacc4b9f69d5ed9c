#pragma once

namespace quandrel::bench {

// Allocations made by this benchmark program so far (its global operator new
// is replaced to count them), for the allocs counters.
long allocationCount() noexcept;

}  // namespace quandrel::bench
