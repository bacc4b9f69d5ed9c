#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"

// Counts the allocations of this test program, to show that a dispatch in
// the steady state allocates nothing.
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
struct Sink : runtime::Object {
    int calls = 0;
    void onEvent(Event&) { ++calls; }
    void onOther() { ++calls; }
};
}  // namespace

TEST(DispatchAllocation, BubblingThroughTenNodesAllocatesNothingOnceWarm) {
    auto root = Node::create<ContainerNode>("n0");
    std::shared_ptr<ContainerNode> at = root;
    for (int i = 1; i < 10; ++i) {
        auto next = Node::create<ContainerNode>(std::string("n").append(std::to_string(i)));
        at->addNode(next);
        at = next;
    }
    auto sink = std::make_shared<Sink>();
    for (ContainerNode* n = at.get(); n; n = n->parentNode()) {
        n->addEventListener("ping", Listener::of(sink.get(), &Sink::onEvent));
        n->addEventListener("ping", Listener::of(sink.get(), &Sink::onOther));
        n->addEventListener("ping", Listener::keyed(n, [s = sink.get()](Event&) { ++s->calls; }));
    }
    auto event = std::make_shared<Event>("ping", true);
    at->dispatchEvent(event->reset());  // warms the thread's pool

    const long before = gAllocations.load();
    for (int i = 0; i < 100; ++i) {
        at->dispatchEvent(event->reset());
    }
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_EQ(sink->calls, 101 * 30);
}
