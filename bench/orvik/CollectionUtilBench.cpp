/*
 * Times CollectionUtil::sort on lists of 10,000 elements: numbers in natural order, numbers under
 * a comparator with many ties, and texts. Each pass sorts a fresh clone of an unsorted source,
 * because sorting happens in place and a second pass over the same list would meet sorted input.
 * The cloning is done with the timer paused.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/random/Random.h"

using orvik::collection::ArrayList;
using orvik::collection::CollectionUtil;
using runtime::Value;

namespace {

constexpr int kElements = 10000;

std::shared_ptr<ArrayList> shuffledNumbers() {
    auto list = ArrayList::create();
    for (int i = 0; i < kElements; ++i) list->add(i);
    // The fixed seed gives both number benchmarks the same permutation in every run.
    orvik::random::Random rnd(42);
    CollectionUtil::shuffle(*list, &rnd);
    return list;
}

}  // namespace

// Natural order of numbers through compare of ObjectUtil.
static void BM_CollectionUtilSortNumbers(benchmark::State& state) {
    auto source = shuffledNumbers();
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::static_pointer_cast<ArrayList>(source->clone());
        state.ResumeTiming();
        CollectionUtil::sort(*list);
        benchmark::DoNotOptimize(list->get(0));
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_CollectionUtilSortNumbers);

// Many ties, as rule comparators give (players with equal points).
static void BM_CollectionUtilSortTies(benchmark::State& state) {
    auto source = shuffledNumbers();
    // Integer division puts 0 to 9999 into ten groups of 1000 equal elements: 1000 and 1999
    // compare as 0, 2000 and 1999 as 1.
    CollectionUtil::CompareFunction byTens = [](const Value& a, const Value& b) {
        return static_cast<int32_t>(a.number()) / 1000 - static_cast<int32_t>(b.number()) / 1000;
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::static_pointer_cast<ArrayList>(source->clone());
        state.ResumeTiming();
        CollectionUtil::sort(*list, byTens);
        benchmark::DoNotOptimize(list->get(0));
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_CollectionUtilSortTies);

static void BM_CollectionUtilSortTexts(benchmark::State& state) {
    auto source = ArrayList::create();
    // 7919 and 10,000 share no factor, so the remainders take each value from 0 to 9999 exactly
    // once in a scattered order: i = 1 gives 7919 and i = 2 gives 5838.
    for (int i = 0; i < kElements; ++i) source->add("name-" + std::to_string((i * 7919) % kElements));
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::static_pointer_cast<ArrayList>(source->clone());
        state.ResumeTiming();
        CollectionUtil::sort(*list);
        benchmark::DoNotOptimize(list->get(0));
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_CollectionUtilSortTexts);
