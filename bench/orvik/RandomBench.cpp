/*
 * Times one draw of each kind from Random: unsigned integer, number, integer in a range, number in
 * a range and normal. Each benchmark seeds a generator of its own with the same seed, so none
 * depends on which others ran before. The generator is not reseeded inside the loop, so successive
 * passes take successive draws.
 */
#include <benchmark/benchmark.h>

#include "orvik/random/Random.h"

static void BM_RandomUnsigned(benchmark::State& state) {
    orvik::random::Random r(123456);
    for (auto _ : state) benchmark::DoNotOptimize(r.nextUnsignedInteger());
}
BENCHMARK(BM_RandomUnsigned);

static void BM_RandomNumber(benchmark::State& state) {
    orvik::random::Random r(123456);
    for (auto _ : state) benchmark::DoNotOptimize(r.nextNumber());
}
BENCHMARK(BM_RandomNumber);

static void BM_RandomDie(benchmark::State& state) {
    orvik::random::Random r(123456);
    for (auto _ : state) benchmark::DoNotOptimize(r.nextIntegerInRange(1, 6));
}
BENCHMARK(BM_RandomDie);

static void BM_RandomNumberInRange(benchmark::State& state) {
    orvik::random::Random r(123456);
    for (auto _ : state) benchmark::DoNotOptimize(r.nextNumberInRange(-1, 1));
}
BENCHMARK(BM_RandomNumberInRange);

static void BM_RandomNormal(benchmark::State& state) {
    orvik::random::Random r(123456);
    for (auto _ : state) benchmark::DoNotOptimize(r.nextNormal());
}
BENCHMARK(BM_RandomNormal);
