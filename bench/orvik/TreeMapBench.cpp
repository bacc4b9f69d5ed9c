/*
 * Times TreeMap put, get, key iteration and removal with 10,000 keys, either numbers or texts. The
 * benchmark bodies take the key list as a parameter, and the captures at the end pair them with
 * numbers() or texts(). Both lists come from one seeded shuffle, so each run inserts in the same
 * order.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TreeMap.h"
#include "orvik/random/Random.h"

using orvik::collection::TreeMap;
using runtime::Value;

namespace {

constexpr int kKeys = 10000;

// The numbers 0 .. kKeys-1 times 7, in a shuffled order, so that puts do
// not always go down the same side of the tree.
std::vector<Value> shuffledKeys() {
    std::vector<Value> keys;
    for (int i = 0; i < kKeys; ++i) keys.emplace_back(i * 7);
    orvik::random::Random rnd(42);
    // Shuffles from the end: i runs from 10,000 down to 2, and slot i - 1 is swapped with a slot
    // from 0 to i - 1, possibly itself. The last slot left needs no swap.
    for (size_t i = keys.size(); i > 1; --i) std::swap(keys[i - 1], keys[rnd.nextUnsignedInteger() % i]);
    return keys;
}

std::vector<Value> textKeys() {
    std::vector<Value> keys = shuffledKeys();
    // The cast to int keeps decimals out of the text: 21 becomes "sector-21", where to_string of
    // the double would give "sector-21.000000".
    for (Value& k : keys) k = Value("sector-" + std::to_string(static_cast<int>(k.number())));
    return keys;
}

std::shared_ptr<TreeMap> filled(const std::vector<Value>& keys) {
    auto map = TreeMap::create();
    for (const Value& k : keys) map->put(k, k);
    return map;
}

void BM_TreeMapPut(benchmark::State& state, const std::vector<Value>& keys) {
    for (auto _ : state) {
        auto map = TreeMap::create();
        for (const Value& k : keys) map->put(k, k);
        benchmark::DoNotOptimize(map->size());
    }
    // Right as long as the list passed in has kKeys entries, which holds for both lists used here.
    state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_TreeMapGet(benchmark::State& state, const std::vector<Value>& keys) {
    auto map = filled(keys);
    for (auto _ : state) {
        for (const Value& k : keys) benchmark::DoNotOptimize(map->get(k));
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_TreeMapIterate(benchmark::State& state, const std::vector<Value>& keys) {
    auto map = filled(keys);
    for (auto _ : state) {
        // The key set and its iterator are made anew in each pass, so their creation counts too.
        auto it = map->keySet()->iterator();
        while (it->hasNext()) benchmark::DoNotOptimize(it->next());
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_TreeMapRemoveAll(benchmark::State& state, const std::vector<Value>& keys) {
    for (auto _ : state) {
        // Removal empties the map, so every pass needs a full one; refilling it is kept out of the
        // time.
        state.PauseTiming();
        auto map = filled(keys);
        state.ResumeTiming();
        for (const Value& k : keys) map->removeKey(k);
        benchmark::DoNotOptimize(map->size());
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}

const std::vector<Value>& numbers() {
    // Built on the first call and then shared, so the number benchmarks all use the same keys in
    // the same order.
    static const std::vector<Value> keys = shuffledKeys();
    return keys;
}

const std::vector<Value>& texts() {
    static const std::vector<Value> keys = textKeys();
    return keys;
}

BENCHMARK_CAPTURE(BM_TreeMapPut, numbers, numbers());
BENCHMARK_CAPTURE(BM_TreeMapPut, texts, texts());
BENCHMARK_CAPTURE(BM_TreeMapGet, numbers, numbers());
BENCHMARK_CAPTURE(BM_TreeMapGet, texts, texts());
BENCHMARK_CAPTURE(BM_TreeMapIterate, numbers, numbers());
BENCHMARK_CAPTURE(BM_TreeMapRemoveAll, numbers, numbers());

}  // namespace
