#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"

// Counts allocations, so the benchmark can report that a warm dispatch makes none.
namespace {
std::atomic<long> gAllocations{0};
}
// GCC cannot see that these replacements pair malloc with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::event::Event;
using quandrel::event::Listener;

namespace {

struct Counter : runtime::Object {
    long calls = 0;
    void onEvent(Event&) { ++calls; }
    void onBare() { ++calls; }
};

// A ten-deep chain of containers, three listeners on each (two member
// functions of a shared-owned object and one keyed callable).
struct Chain {
    std::shared_ptr<ContainerNode> root;
    std::shared_ptr<ContainerNode> leaf;
    std::shared_ptr<Counter> counter = std::make_shared<Counter>();

    Chain() {
        root = Node::create<ContainerNode>("n0");
        leaf = root;
        for (int i = 1; i < 10; ++i) {
            auto next = Node::create<ContainerNode>(std::string("n").append(std::to_string(i)));
            leaf->addNode(next);
            leaf = next;
        }
        for (ContainerNode* n = leaf.get(); n; n = n->parentNode()) {
            n->addEventListener("ping", Listener::of(counter.get(), &Counter::onEvent));
            n->addEventListener("ping", Listener::of(counter.get(), &Counter::onBare));
            n->addEventListener("ping", Listener::keyed(n, [c = counter.get()](Event&) { ++c->calls; }));
        }
    }
};

void BM_BubblingDispatchTenDeep(benchmark::State& state) {
    Chain chain;
    auto event = std::make_shared<Event>("ping", true);
    chain.leaf->dispatchEvent(event->reset());
    const long before = gAllocations.load();
    for (auto _ : state) {
        chain.leaf->dispatchEvent(event->reset());
    }
    state.counters["allocs/dispatch"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(chain.counter->calls);
}
BENCHMARK(BM_BubblingDispatchTenDeep);

void BM_NonBubblingDispatch(benchmark::State& state) {
    Chain chain;
    auto event = std::make_shared<Event>("ping", false);
    for (auto _ : state) {
        chain.leaf->dispatchEvent(event->reset());
    }
    benchmark::DoNotOptimize(chain.counter->calls);
}
BENCHMARK(BM_NonBubblingDispatch);

}  // namespace
