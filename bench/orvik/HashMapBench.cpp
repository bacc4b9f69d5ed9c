/*
 * Times HashMap put, get and entry iteration with integer, text and enumeration keys. The key
 * builders make the vectors, and putAll and getAll hold the timing loops that the small benchmark
 * functions share, so the key types differ only in the keys passed in. Shade supplies the
 * enumeration keys, eight constants kept in one static table.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/HashMap.h"
#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

using orvik::collection::HashMap;
using runtime::Value;

namespace bench_hash {

// An enumeration like the model's small ones (seat colours, resources).
class Shade : public orvik::enum_::Enum {
    ORVIK_CLASS(Shade)
public:
    Shade() = default;
    static const std::vector<std::shared_ptr<Shade>>& all();
};

namespace {
const orvik::enum_::EnumTable<Shade>& table() {
    // A function-local static is built on the first call and only once, so the table is ready for
    // whichever caller comes first.
    static const orvik::enum_::EnumTable<Shade> t{
        {"Red", std::make_shared<Shade>()},    {"Green", std::make_shared<Shade>()},
        {"Blue", std::make_shared<Shade>()},   {"Yellow", std::make_shared<Shade>()},
        {"Black", std::make_shared<Shade>()},  {"White", std::make_shared<Shade>()},
        {"Purple", std::make_shared<Shade>()}, {"Orange", std::make_shared<Shade>()},
    };
    return t;
}
}  // namespace

// The static-init hook and Shade::all() both go through table(), so either may run first and both
// see the same eight constants.
ORVIK_DEFINE_CLASS(Shade, "bench.hash::Shade", orvik::enum_::Enum, .staticInit([] { table(); }))

const std::vector<std::shared_ptr<Shade>>& Shade::all() {
    return table().all();
}

}  // namespace bench_hash

namespace {

constexpr int kKeys = 10000;

std::vector<Value> integerKeys() {
    std::vector<Value> keys;
    // Distinct keys with gaps between them, from 0 to 69,993.
    for (int i = 0; i < kKeys; ++i) keys.emplace_back(i * 7);
    return keys;
}

std::vector<Value> textKeys() {
    std::vector<Value> keys;
    for (int i = 0; i < kKeys; ++i) keys.emplace_back("sector-" + std::to_string(i));
    return keys;
}

std::vector<Value> enumKeys() {
    std::vector<Value> keys;
    for (const auto& shade : bench_hash::Shade::all()) keys.emplace_back(shade);
    return keys;
}

// Each pass starts from an empty map, so the time includes the map's growth and its release. The
// keys exist before the loop and are not timed.
void putAll(benchmark::State& state, const std::vector<Value>& keys) {
    for (auto _ : state) {
        auto map = HashMap::create();
        for (size_t i = 0; i < keys.size(); ++i) map->put(keys[i], static_cast<double>(i));
        benchmark::DoNotOptimize(map->size());
    }
    // Counts by the size of the key vector instead of kKeys, because the enumeration case has 8
    // keys and not 10,000.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

// Fills the map once, outside the timing, and looks up the very keys that were put in, so every
// lookup is a hit.
void getAll(benchmark::State& state, const std::vector<Value>& keys) {
    auto map = HashMap::create();
    for (size_t i = 0; i < keys.size(); ++i) map->put(keys[i], static_cast<double>(i));
    for (auto _ : state) {
        double sum = 0;
        // Adding up the numbers makes each lookup's result count, so none can be optimized away.
        for (const Value& k : keys) sum += map->get(k).number();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

}  // namespace

// The temporary key vector lives until putAll returns, so the reference stays valid for the whole
// run.
static void BM_HashMapPutInteger(benchmark::State& state) { putAll(state, integerKeys()); }
BENCHMARK(BM_HashMapPutInteger);

static void BM_HashMapGetInteger(benchmark::State& state) { getAll(state, integerKeys()); }
BENCHMARK(BM_HashMapGetInteger);

static void BM_HashMapPutText(benchmark::State& state) { putAll(state, textKeys()); }
BENCHMARK(BM_HashMapPutText);

static void BM_HashMapGetText(benchmark::State& state) { getAll(state, textKeys()); }
BENCHMARK(BM_HashMapGetText);

// Eight constants, as small model maps are keyed.
static void BM_HashMapPutEnumeration(benchmark::State& state) { putAll(state, enumKeys()); }
BENCHMARK(BM_HashMapPutEnumeration);

static void BM_HashMapGetEnumeration(benchmark::State& state) { getAll(state, enumKeys()); }
BENCHMARK(BM_HashMapGetEnumeration);

static void BM_HashMapIterateEntries(benchmark::State& state) {
    auto map = HashMap::create();
    // Consecutive integers serve as both key and value here, unlike the spaced keys of
    // integerKeys.
    for (int i = 0; i < kKeys; ++i) map->put(i, i);
    for (auto _ : state) {
        int64_t n = 0;
        for (const Value& e : *map->entrySet()) n += e.isObject();
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_HashMapIterateEntries);
