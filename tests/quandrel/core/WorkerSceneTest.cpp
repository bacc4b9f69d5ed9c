/*
 * Runs the same scene workload on a worker thread and on the main thread at the same time and
 * compares both results with fixed totals, so state leaking from one scene into the other can show
 * up as a wrong count. Each run builds its own nodes and counters and hands back just a string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "quandrel/support/Probe.h"

using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::event::Event;
using quandrel::event::Listener;

namespace {

QUANDREL_NODE_PROBE(WorkerModelWatcher, Probe, "GlobalReference", "GameRoot://GameModel")

// Builds a game-shaped scene, replaces its model a number of times and sends
// bubbling events through it; returns what the watcher and listeners saw.
std::string runScene(int rounds) {
    auto scene = Node::create<SceneNode>();
    auto root = Node::create<ContainerNode>("GameRoot");
    auto updaters = Node::create<ContainerNode>("Updaters");
    auto watcher = Node::create<WorkerModelWatcher>("w");
    root->addNode(updaters);
    updaters->addNode(watcher);
    scene->addNode(root);
    long heard = 0;
    scene->addEventListener("ping", Listener::keyed(&heard, [&] { ++heard; }));
    int resolved = 0;
    for (int i = 0; i < rounds; ++i) {
        auto model = Node::create<ContainerNode>("GameModel");
        root->addNode(model);
        // Adds 1 if the watcher already points at the new model, so the reference has to resolve
        // within addNode().
        resolved += watcher->target == model.get();
        Event ping("ping", true);
        // The event climbs from the watcher through its parents to the listener on the scene.
        watcher->dispatchEvent(ping);
        // Without the removal, the next round would add a second node of the same name. The
        // watcher's journal grows by two entries a round, 4000 in 2000 rounds.
        root->removeNode(model);
    }
    return std::to_string(resolved) + "/" + std::to_string(heard) + "/" + std::to_string(watcher->journal.size());
}

}  // namespace

TEST(WorkerScene, TwoScenesOnTwoThreadsKeepTheirOwnState) {
    std::string onWorker;
    std::thread worker([&] { onWorker = runScene(2000); });
    std::string onMain = runScene(2000);
    // Joining first makes the worker's result readable here.
    worker.join();
    EXPECT_EQ(onMain, "2000/2000/4000");
    EXPECT_EQ(onWorker, "2000/2000/4000");
}
