// Counts heap allocations while values are made, copied, hashed and compared:
// numbers and booleans must never allocate. Reported as the counter
// "allocs/iter" next to the timing.

#include <benchmark/benchmark.h>

#include <string>

#include "orvik/object/ObjectUtil.h"
#include "runtime/Value.h"
#include "support/AllocationCounter.h"

using orvik::object::ObjectUtil;
using runtime::Value;

namespace {

template <class Body>
void countAllocations(benchmark::State& state, Body body) {
    long before = tavimore::test::allocationCount();
    for (auto _ : state) body();
    long after = tavimore::test::allocationCount();
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
}

void BM_ValueNumber(benchmark::State& state) {
    double x = 1.5;
    countAllocations(state, [&] {
        Value a(x);
        Value b = a;
        Value c(7);
        benchmark::DoNotOptimize(ObjectUtil::hashCode(b));
        benchmark::DoNotOptimize(ObjectUtil::equals(a, c));
        benchmark::DoNotOptimize(ObjectUtil::compare(a, c));
        x += 1;
    });
}
BENCHMARK(BM_ValueNumber);

void BM_ValueBoolean(benchmark::State& state) {
    bool flag = true;
    countAllocations(state, [&] {
        Value a(flag);
        Value b = a;
        benchmark::DoNotOptimize(ObjectUtil::hashCode(b));
        benchmark::DoNotOptimize(ObjectUtil::equals(a, b));
        flag = !flag;
    });
}
BENCHMARK(BM_ValueBoolean);

// For contrast: a text beyond the string's small buffer allocates.
void BM_ValueLongText(benchmark::State& state) {
    std::string text = "a text well beyond the small-string buffer";
    countAllocations(state, [&] {
        Value a(text);
        benchmark::DoNotOptimize(ObjectUtil::hashCode(a));
    });
}
BENCHMARK(BM_ValueLongText);

}  // namespace
