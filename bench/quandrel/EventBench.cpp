/*
 * Times the dispatch of one event from the innermost node of a ten-container chain, once bubbling
 * and once not. Each benchmark builds its own Chain, whose listeners all bump one shared counter,
 * and then sends the same Event again and again, reset before each dispatch. The bubbling
 * benchmark dispatches once before it samples the allocation counter, so that first-use
 * allocations stay out of allocs/dispatch.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "support/AllocationCounter.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"

// A warm dispatch allocates nothing (see the allocs counter).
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
        // Hangs n1 to n9 one below the other under n0, so leaf ends at n9.
        for (int i = 1; i < 10; ++i) {
            auto next = Node::create<ContainerNode>(std::string("n").append(std::to_string(i)));
            leaf->addNode(next);
            leaf = next;
        }
        // Climbs from the leaf until the root has no parent: 10 nodes with 3 listeners each make
        // 30 registrations.
        for (ContainerNode* n = leaf.get(); n; n = n->parentNode()) {
            n->addEventListener("ping", Listener::of(counter.get(), &Counter::onEvent));
            n->addEventListener("ping", Listener::of(counter.get(), &Counter::onBare));
            // The lambda holds a bare pointer, so the chain's counter must outlive the dispatches.
            n->addEventListener("ping", Listener::keyed(n, [c = counter.get()](Event&) { ++c->calls; }));
        }
    }
};

void BM_BubblingDispatchTenDeep(benchmark::State& state) {
    Chain chain;
    auto event = std::make_shared<Event>("ping", true);
    chain.leaf->dispatchEvent(event->reset());
    const long before = tavimore::test::allocationCount();
    for (auto _ : state) {
        chain.leaf->dispatchEvent(event->reset());
    }
    state.counters["allocs/dispatch"] =
        benchmark::Counter(static_cast<double>(tavimore::test::allocationCount() - before), benchmark::Counter::kAvgIterations);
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
