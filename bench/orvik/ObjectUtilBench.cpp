/*
 * Times single calls of ObjectUtil::hashCode, equals and compare on numbers, short texts,
 * enumeration constants and an array. The operands are built before each loop, so the figures hold
 * the call itself and not the making of a Value. Since the same operands are used in every pass,
 * each benchmark measures one fixed case.
 */
#include <benchmark/benchmark.h>

#include "orvik/object/CloningType.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/Array.h"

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
    // One value is built from a double and the other from an int, so the pair holds the same
    // number from two different C++ types.
    Value a(5.0), b(5);
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::equals(a, b));
}
BENCHMARK(BM_EqualsNumber);

static void BM_EqualsShortText(benchmark::State& state) {
    // Equal texts built separately, so all 13 characters have to match.
    Value a("plasma-cannon"), b("plasma-cannon");
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::equals(a, b));
}
BENCHMARK(BM_EqualsShortText);

static void BM_EqualsEnum(benchmark::State& state) {
    // Two different constants, the unequal case; the next benchmark takes the same constant on
    // both sides.
    Value a(orvik::object::CloningType::DeepClone()), b(orvik::object::CloningType::NullClone());
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::equals(a, b));
}
BENCHMARK(BM_EqualsEnum);

static void BM_EqualsEnumSameConstant(benchmark::State& state) {
    Value a(orvik::object::CloningType::DeepClone()), b(orvik::object::CloningType::DeepClone());
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::equals(a, b));
}
BENCHMARK(BM_EqualsEnumSameConstant);

static void BM_CompareShortText(benchmark::State& state) {
    // The texts share the seven characters of "plasma-" and differ at the eighth, c against m, so
    // the order is decided only after the common prefix.
    Value a("plasma-cannon"), b("plasma-missile");
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::compare(a, b));
}
BENCHMARK(BM_CompareShortText);

static void BM_CompareNumber(benchmark::State& state) {
    Value a(7), b(3.5);
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::compare(a, b));
}
BENCHMARK(BM_CompareNumber);

// An array hashes by its identity text.
static void BM_HashIdentity(benchmark::State& state) {
    Value v(std::make_shared<runtime::Array>());
    for (auto _ : state) benchmark::DoNotOptimize(ObjectUtil::hashCode(v));
}
BENCHMARK(BM_HashIdentity);
