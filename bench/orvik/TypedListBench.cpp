// Typed reads of a list of objects beside a plain walk over the same data.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Object.h"

namespace bench_typed_list {

class Cell : public runtime::Object {
    ORVIK_CLASS(Cell)
public:
    explicit Cell(int value = 0) : value(value) {}
    int value;
};

ORVIK_DEFINE_CLASS(Cell, "bench.typedlist::Cell", runtime::Object)

}  // namespace bench_typed_list

using bench_typed_list::Cell;
using orvik::collection::ArrayList;
using orvik::collection::TypedList;

namespace {

// The same count in all four benchmarks, so their rates can be compared directly.
constexpr int kElements = 1000;

std::vector<std::shared_ptr<Cell>> cells() {
    std::vector<std::shared_ptr<Cell>> out;
    // Each cell is its own heap object holding its index as value, so a walk has to follow one
    // pointer per element, in the vector as well as in the lists.
    for (int i = 0; i < kElements; ++i) out.push_back(std::make_shared<Cell>(i));
    return out;
}

std::shared_ptr<TypedList<Cell>> typedCells() {
    auto list = TypedList<Cell>::create();
    // The temporary vector lives until the loop ends; afterwards the list's own shares keep the
    // cells alive.
    for (const auto& cell : cells()) list->add(cell);
    return list;
}

}  // namespace

// The reference: a walk over a std::vector of shared pointers.
static void BM_VectorOfSharedPtrWalk(benchmark::State& state) {
    auto data = cells();
    for (auto _ : state) {
        long sum = 0;
        // Adds 0 to 999, which makes 499,500 and fits even a 32-bit long. The other benchmarks
        // compute the same sum.
        for (const auto& cell : data) sum += cell->value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_VectorOfSharedPtrWalk);

static void BM_TypedListRangeFor(benchmark::State& state) {
    auto list = typedCells();
    for (auto _ : state) {
        long sum = 0;
        // The elements come out usable as Cell, so no cast is needed at the point of use.
        for (const auto& cell : *list) sum += cell->value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_TypedListRangeFor);

static void BM_TypedListAt(benchmark::State& state) {
    auto list = typedCells();
    for (auto _ : state) {
        long sum = 0;
        // The size is read once before the walk, so each step pays for at(i) and the addition
        // only.
        for (int32_t i = 0, n = list->size(); i < n; ++i) sum += list->at(i)->value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_TypedListAt);

// The untyped read the typed list replaces: a virtual get giving a Value
// copy, then a checked cast.
static void BM_UntypedListGetCast(benchmark::State& state) {
    auto list = ArrayList::create();
    // The list holds plain Values, so the static type Cell is lost here and has to be won back on
    // every read.
    for (const auto& cell : cells()) list->add(cell);
    for (auto _ : state) {
        long sum = 0;
        // Shaped like the at(i) loop of the typed list, so the difference between the two is the
        // cost of get plus the cast.
        for (int32_t i = 0, n = list->size(); i < n; ++i) sum += list->get(i).cast<Cell>()->value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_UntypedListGetCast);
