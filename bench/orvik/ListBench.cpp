/*
 * Compares the basic costs of ArrayList and LinkedList with 10,000 numbers each. ArrayList is
 * timed for adding, reading by index, walking with an iterator and walking with a range-for;
 * LinkedList for a fill-and-drain cycle and an iterator walk. The read benchmarks fill their list
 * before the loop, while the adding ones build a new list in every pass.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/LinkedList.h"

using orvik::collection::ArrayList;
using orvik::collection::LinkedList;
using runtime::Value;

namespace {

constexpr int kElements = 10000;

std::shared_ptr<ArrayList> filledArrayList() {
    auto list = ArrayList::create();
    for (int i = 0; i < kElements; ++i) list->add(i);
    return list;
}

}  // namespace

static void BM_ArrayListAdd(benchmark::State& state) {
    for (auto _ : state) {
        // A new empty list per pass keeps the adds from piling up over the passes, and puts the
        // list's growth and release into the measured time.
        auto list = ArrayList::create();
        for (int i = 0; i < kElements; ++i) list->add(i);
        benchmark::DoNotOptimize(list->size());
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ArrayListAdd);

static void BM_ArrayListGet(benchmark::State& state) {
    auto list = filledArrayList();
    for (auto _ : state) {
        double sum = 0;
        // The sum, 49,995,000, fits a double exactly. It is there so that the reads have a result
        // that must be computed.
        for (int i = 0; i < kElements; ++i) sum += list->get(i).number();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ArrayListGet);

static void BM_ArrayListIterate(benchmark::State& state) {
    auto list = filledArrayList();
    for (auto _ : state) {
        double sum = 0;
        // An iterator is used up after one walk, so each pass needs its own and its creation is
        // part of the time.
        auto it = list->iterator();
        while (it->hasNext()) sum += it->next().number();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ArrayListIterate);

static void BM_ArrayListRangeFor(benchmark::State& state) {
    auto list = filledArrayList();
    for (auto _ : state) {
        double sum = 0;
        // Goes through the list's own begin and end, without the hasNext and next calls of the
        // walk above.
        for (const Value& v : *list) sum += v.number();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ArrayListRangeFor);

static void BM_LinkedListAddAndRemoveFirst(benchmark::State& state) {
    for (auto _ : state) {
        auto list = LinkedList::create();
        for (int i = 0; i < kElements; ++i) list->add(i);
        // The list is drained from the front until empty, so one processed item stands for an add
        // plus a removal.
        double sum = 0;
        while (!list->isEmpty()) sum += list->removeFirst().number();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_LinkedListAddAndRemoveFirst);

static void BM_LinkedListIterate(benchmark::State& state) {
    auto list = LinkedList::create();
    for (int i = 0; i < kElements; ++i) list->add(i);
    for (auto _ : state) {
        double sum = 0;
        auto it = list->iterator();
        while (it->hasNext()) sum += it->next().number();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_LinkedListIterate);
