/*
 * Checks that bubbling an event through ten nested nodes makes no memory allocation after a first
 * dispatch has warmed things up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "support/AllocationCounter.h"

// A dispatch in the steady state allocates nothing.
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::event::Event;
using quandrel::event::Listener;

namespace {
// Two member functions are needed because the same function of the same object would be listed
// only once.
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
    // Walks from the innermost node up to the root, so each of the ten nodes gets three listeners.
    for (ContainerNode* n = at.get(); n; n = n->parentNode()) {
        n->addEventListener("ping", Listener::of(sink.get(), &Sink::onEvent));
        n->addEventListener("ping", Listener::of(sink.get(), &Sink::onOther));
        n->addEventListener("ping", Listener::keyed(n, [s = sink.get()](Event&) { ++s->calls; }));
    }
    auto event = std::make_shared<Event>("ping", true);
    at->dispatchEvent(event->reset());  // warms the thread's pool

    // Read after the warming dispatch, so its allocations are not counted.
    const long before = tavimore::test::allocationCount();
    for (int i = 0; i < 100; ++i) {
        at->dispatchEvent(event->reset());
    }
    EXPECT_EQ(tavimore::test::allocationCount() - before, 0);
    // One warming dispatch and 100 counted ones, each calling 3 listeners on 10 nodes: 101 * 30 =
    // 3030.
    EXPECT_EQ(sink->calls, 101 * 30);
}
