#include <benchmark/benchmark.h>

#include "orvik/object/CloningType.h"
#include "orvik/object/ObjectUtil.h"

using orvik::object::ObjectUtil;
using runtime::Value;

static void BM_HashNumber(benchmark::State& state) {
    Value v(12345.0);
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::hashCode(v));
}
BENCHMARK(BM_HashNumber);

static void BM_HashShortText(benchmark::State& state) {
    Value v("plasma-cannon");
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::hashCode(v));
}
BENCHMARK(BM_HashShortText);

static void BM_HashEnum(benchmark::State& state) {
    Value v(orvik::object::CloningType::DeepClone());
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::hashCode(v));
}
BENCHMARK(BM_HashEnum);

static void BM_EqualsNumber(benchmark::State& state) {
    Value a(5.0), b(5);
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::equals(a, b));
}
BENCHMARK(BM_EqualsNumber);

static void BM_EqualsShortText(benchmark::State& state) {
    Value a("plasma-cannon"), b("plasma-cannon");
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::equals(a, b));
}
BENCHMARK(BM_EqualsShortText);

static void BM_EqualsEnum(benchmark::State& state) {
    Value a(orvik::object::CloningType::DeepClone()), b(orvik::object::CloningType::NullClone());
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::equals(a, b));
}
BENCHMARK(BM_EqualsEnum);
