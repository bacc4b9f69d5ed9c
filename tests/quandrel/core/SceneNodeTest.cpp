/*
 * Drives a scene through its start sequence, its plugin bookkeeping and its object registry, and
 * checks mostly by comparing string journals with the expected order of events. A small plugin
 * subclass writes to the journal when it is activated and reports at once or when the test asks,
 * so a test decides when the scene can finish starting. Plugins are registered before start(),
 * because the scene refuses them afterwards. The object tests need no start() and also read the
 * registry from inside listeners, which pins down whether an event fires before or after the
 * change it announces.
 */
#include <gtest/gtest.h>

#include "support/ExpectError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneEvent.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/core/SceneObjectEvent.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/core/plugin/ScenePlugin.h"
#include "quandrel/core/plugin/ScenePluginEvent.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "quandrel/support/EventLog.h"

using quandrel::QuandrelInternal;
using quandrel::core::Node;
using quandrel::core::SceneEvent;
using quandrel::core::SceneNode;
using quandrel::core::SceneObjectEvent;
using quandrel::core::SceneStepEvent;
using quandrel::core::plugin::ScenePlugin;
using quandrel::core::plugin::ScenePluginEvent;
using quandrel::event::Event;
using quandrel::event::Listener;
using runtime::Value;

namespace {

using tavimore::test::errorOf;

// A plugin that reports at once, later (report()), or waits for another
// plugin to be active before it can be activated.
class TestPlugin : public ScenePlugin {
    ORVIK_CLASS(TestPlugin)
public:
    TestPlugin(std::string name, std::vector<std::string>* journal, bool reportsAtOnce = true,
               std::string waitsFor = {})
        : ScenePlugin(std::move(name)), _journal(journal), _atOnce(reportsAtOnce), _waitsFor(std::move(waitsFor)) {}

    // An empty _waitsFor means no dependency. Otherwise the named plugin must be visible to
    // getPluginByName(), which finds a plugin once it has reported, so mere registration of the
    // other plugin is not enough.
    bool canBeActivated(SceneNode& scene) override {
        return _waitsFor.empty() || scene.getPluginByName(_waitsFor) != nullptr;
    }
    void activate() override {
        // Written before report(), because a report can start the scene inside this very call; the
        // activation must come ahead of "started here" in the journal.
        _journal->push_back("activate " + name());
        if (_atOnce) {
            report();
        }
    }
    // Public so that a test can send the report long after activate() has returned. One report per
    // activation is the limit: a plugin that is already active gets an IllegalOperationError.
    void report() { fireActivatedEvent(); }

private:
    // Borrowed from the test, not owned; it must be alive whenever the plugin is activated.
    std::vector<std::string>* _journal;
    bool _atOnce;
    std::string _waitsFor;
};
ORVIK_DEFINE_CLASS(TestPlugin, "quandrel.tests.core::TestPlugin", ScenePlugin)

struct Service : runtime::Object {
    // The class adds no state of its own, so the registry tests tell instances apart by address.
    ORVIK_CLASS(Service)
};
ORVIK_DEFINE_CLASS(Service, "quandrel.tests.core::Service", runtime::Object)

void journalStart(SceneNode& scene, std::vector<std::string>& journal) {
    // The listener keeps references to the scene and the journal, so both must still exist when
    // the scene starts.
    scene.addEventListener(SceneEvent::SCENE_STARTED, Listener::keyed(&journal, 99, [&](Event& e) {
        // "here" confirms that the event carries the scene that was started; another scene would
        // give "?" and fail the comparison.
        journal.push_back(std::string("started ") + (static_cast<SceneEvent&>(e).sceneNode() == &scene ? "here" : "?"));
    }));
}

}  // namespace

TEST(SceneNode, StartsWithinStartWithoutPlugins) {
    auto scene = Node::create<SceneNode>();
    std::vector<std::string> journal;
    journalStart(*scene, journal);
    EXPECT_FALSE(scene->started());
    // With no plugin to wait for, the whole sequence ends before start() returns, so the flag and
    // the journal can be checked straight away.
    scene->start();
    EXPECT_TRUE(scene->started());
    EXPECT_EQ(journal, (std::vector<std::string>{"started here"}));
    // Starting twice is an error and not a silent repeat.
    EXPECT_EQ(errorOf([&] { scene->start(); }), "IllegalOperationError: this scene is already started");
}

TEST(SceneNode, StepDispatchesOnlyAfterTheStart) {
    auto scene = Node::create<SceneNode>();
    std::vector<double> steps;
    scene->addEventListener(SceneStepEvent::STEP, Listener::keyed(&steps, [&](Event& e) {
        auto& step = static_cast<SceneStepEvent&>(e);
        steps.push_back(step.dt());
        EXPECT_EQ(step.sceneNode(), scene.get());
    }));
    // A step before the start is dropped, not queued: 0.5 does not turn up in the final list
    // either.
    QuandrelInternal::step(*scene, 0.5);
    EXPECT_TRUE(steps.empty());
    scene->start();
    QuandrelInternal::step(*scene, 0.016);
    QuandrelInternal::step(*scene, 0.025);
    // Exact comparison of doubles works because the step time is handed through unchanged.
    EXPECT_EQ(steps, (std::vector<double>{0.016, 0.025}));
}

TEST(SceneNode, LateReportingPluginStartsTheSceneFromItsReport) {
    auto scene = Node::create<SceneNode>();
    std::vector<std::string> journal;
    journalStart(*scene, journal);
    auto display = std::make_shared<TestPlugin>("display", &journal, false);
    scene->registerPlugin(display);
    // Activates the plugin and returns with the scene still waiting, since this plugin was built
    // not to report by itself.
    scene->start();
    EXPECT_FALSE(scene->started());
    // An activated plugin already knows its scene, while pluginCount() stays at 0 because it
    // counts plugins that have reported.
    EXPECT_EQ(display->sceneNode(), scene.get());
    EXPECT_EQ(scene->pluginCount(), 0);
    // The last outstanding report starts the scene synchronously, so the started event has been
    // heard by the time this call returns.
    display->report();
    EXPECT_TRUE(scene->started());
    EXPECT_EQ(journal, (std::vector<std::string>{"activate display", "started here"}));
    EXPECT_EQ(scene->getPluginAt(0), display);
}

TEST(SceneNode, PluginWaitingForAnotherIsActivatedInTheNextPass) {
    auto scene = Node::create<SceneNode>();
    std::vector<std::string> journal;
    journalStart(*scene, journal);
    // Registered ahead of the plugin it needs. In the first pass "first" is not yet visible, so
    // this one is passed over; "first" is then activated and reports, and the next pass can
    // activate "second".
    auto second = std::make_shared<TestPlugin>("second", &journal, true, "first");
    auto first = std::make_shared<TestPlugin>("first", &journal, true);
    scene->registerPlugin(second);
    scene->registerPlugin(first);
    scene->registerPlugin(first);  // ignored
    scene->start();
    // If the repeated registration had counted, "activate first" would appear twice and the count
    // below would be 3.
    EXPECT_EQ(journal, (std::vector<std::string>{"activate first", "activate second", "started here"}));
    EXPECT_EQ(scene->pluginCount(), 2);
    EXPECT_EQ(scene->getPluginAt(0), first);
    EXPECT_EQ(scene->getPluginIndex(second.get()), 1);
    EXPECT_EQ(scene->getPluginByName("second"), second);
    // Both plugins are of this class; the one that reported earlier wins.
    EXPECT_EQ(scene->getPluginByClass(TestPlugin::staticClass()), first);
    // The second number in the message is the plugin count, so with two plugins the valid indices
    // are 0 and 1.
    EXPECT_EQ(errorOf([&] { scene->getPluginAt(2); }), "RangeError: Error #1125: The index 2 is out of range 2.");
}

TEST(SceneNode, LookupsSeeOnlyReportedPluginsInReportOrder) {
    auto scene = Node::create<SceneNode>();
    std::vector<std::string> journal;
    auto slow = std::make_shared<TestPlugin>("slow", &journal, false);
    auto quick = std::make_shared<TestPlugin>("quick", &journal, true);
    auto later = std::make_shared<TestPlugin>("later", &journal, false);
    scene->registerPlugin(slow);
    scene->registerPlugin(quick);
    scene->registerPlugin(later);
    // All three can be activated here, but just "quick" reports, which leaves one visible plugin
    // and a scene that has not started.
    scene->start();
    EXPECT_EQ(scene->pluginCount(), 1);
    EXPECT_EQ(scene->getPluginByName("slow"), nullptr);
    // Reporting in the reverse of the registration order shows which of the two orders decides the
    // index: "quick" gets 0, "later" 1 and "slow" 2, although "slow" was registered first.
    later->report();
    slow->report();
    EXPECT_TRUE(scene->started());
    EXPECT_EQ(scene->getPluginAt(0), quick);
    EXPECT_EQ(scene->getPluginAt(1), later);
    EXPECT_EQ(scene->getPluginAt(2), slow);
}

TEST(SceneNode, PluginErrors) {
    auto scene = Node::create<SceneNode>();
    std::vector<std::string> journal;
    auto p = std::make_shared<TestPlugin>("p", &journal, true);
    // The text uses the class name without its package.
    EXPECT_EQ(p->toString(), "[TestPlugin name=\"p\"]");
    EXPECT_EQ(std::make_shared<ScenePlugin>("base")->toString(), "[ScenePlugin name=\"base\"]");
    scene->registerPlugin(p);
    // Before the start, removing a plugin that was never registered does nothing. After the start,
    // unregisterPlugin() raises an error, as checked below.
    scene->unregisterPlugin(std::make_shared<TestPlugin>("never", &journal));  // ignored
    scene->start();
    // The plugin already reported from within activate(), so this is its second report.
    EXPECT_EQ(errorOf([&] { p->report(); }), "IllegalOperationError: plugin already active: [TestPlugin name=\"p\"]");
    EXPECT_EQ(errorOf([&] { scene->registerPlugin(std::make_shared<TestPlugin>("q", &journal)); }),
              "IllegalOperationError: new plugins can be registered only before calling start()");
    EXPECT_EQ(errorOf([&] { scene->unregisterPlugin(p); }),
              "IllegalOperationError: plugins can be unregistered only before calling start()");
}

TEST(SceneNode, UnregisteredPluginIsNotWaitedFor) {
    auto scene = Node::create<SceneNode>();
    std::vector<std::string> journal;
    // This plugin would never report by itself, so the scene could not start if it were still
    // waited for. The empty journal shows that it was not activated either.
    auto p = std::make_shared<TestPlugin>("p", &journal, false);
    scene->registerPlugin(p);
    scene->unregisterPlugin(p);
    scene->start();
    EXPECT_TRUE(scene->started());
    EXPECT_TRUE(journal.empty());
}

TEST(SceneNode, ObjectRegistryEventsAndOrder) {
    auto scene = Node::create<SceneNode>();
    auto assets = std::make_shared<Service>();
    auto root = std::make_shared<Service>();
    std::vector<std::string> journal;
    auto record = [&](const char* what) {
        // Both listeners share the journal as the first part of their key, so the text's address
        // serves as the second part to keep them distinct. The text pointer is captured by copy
        // because the parameter is gone when the listener runs.
        return Listener::keyed(&journal, reinterpret_cast<std::intptr_t>(what), [&, what](Event& e) {
            auto& ev = static_cast<SceneObjectEvent&>(e);
            // Count and index are read during the dispatch, so they show the registry as it stands
            // at that moment. An object registered without a name is written as "-".
            journal.push_back(std::string(what) + " " + ev.name().value_or("-") + " count=" +
                              std::to_string(scene->objectCount()) +
                              " index=" + std::to_string(scene->getObjectIndex(ev.object())));
        });
    };
    scene->addEventListener(SceneObjectEvent::OBJECT_ADDED_TO_SCENE, record("added"));
    scene->addEventListener(SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, record("removed"));
    scene->addObject(Value(assets), std::string("AssetManager"));
    // Inserting at 0 moves the asset object from index 0 to 1, which is the index its removal
    // reports later.
    scene->addObjectAt(Value(root), 0, std::string("QuandrelRoot"));
    scene->addObject(Value("plain text"));
    scene->removeObject(Value(assets));
    scene->removeObject(Value(assets));  // not registered: nothing
    // An addition is announced after the insertion, hence count=1 for the first object. A removal
    // is announced while the object is still registered, hence count=3 and a valid index 1;
    // listeners may rely on finding the object.
    EXPECT_EQ(journal, (std::vector<std::string>{"added AssetManager count=1 index=0", "added QuandrelRoot count=2 index=0",
                                                 "added - count=3 index=2", "removed AssetManager count=3 index=1"}));
    EXPECT_EQ(scene->objectCount(), 2);
    // A newly built Value finds the string entry, which moved from index 2 to 1 when the asset
    // object left.
    EXPECT_EQ(scene->getObjectIndex(Value("plain text")), 1);
    EXPECT_EQ(scene->getObjectNameAt(1), std::nullopt);
    EXPECT_EQ(scene->getObjectByName("QuandrelRoot").get(), root.get());
    // An unknown name gives a null value and no error.
    EXPECT_TRUE(scene->getObjectByName("AssetManager").isNull());
}

TEST(SceneNode, ObjectLookupsAndMoves) {
    auto scene = Node::create<SceneNode>();
    auto a = std::make_shared<Service>();
    auto b = std::make_shared<Service>();
    auto c = std::make_shared<Service>();
    scene->addObject(Value(a), std::string("twin"));
    scene->addObject(Value(7));
    scene->addObject(Value(b), std::string("twin"));
    // Names need not be unique; the lookup returns the first match in registry order. The number 7
    // lies between the two services to show that class lookups skip objects of other types.
    EXPECT_EQ(scene->getObjectByName("twin").get(), a.get());
    EXPECT_EQ(scene->getObjectByClass(Service::staticClass()).get(), a.get());
    EXPECT_EQ(scene->getObjectByClass<Service>(), a);
    std::vector<Value> found = scene->getObjectsByClass(Service::staticClass());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].get(), a.get());
    EXPECT_EQ(found[1].get(), b.get());

    int events = 0;
    // Attached after the additions above, so a count other than 0 could come only from the moves
    // that follow.
    scene->addEventListener(SceneObjectEvent::OBJECT_ADDED_TO_SCENE, Listener::keyed(&events, [&] { ++events; }));
    // An index beyond the end is clamped and not refused: the order a, 7, b becomes 7, b, a.
    scene->setObjectIndex(Value(a), 99);
    EXPECT_EQ(scene->getObjectIndex(Value(a)), 2);
    // From 7, b, a this gives a, b, 7, and the index swap below then gives b, a, 7.
    scene->swapObjects(Value(a), Value(7));
    EXPECT_EQ(scene->getObjectIndex(Value(a)), 0);
    scene->swapObjectsAt(0, 1);
    EXPECT_EQ(scene->getObjectIndex(Value(a)), 1);
    EXPECT_EQ(events, 0);

    // Unlike setObjectIndex(), insertion does not clamp: with three objects, index 4 is an error.
    EXPECT_EQ(errorOf([&] { scene->addObjectAt(Value(c), 4); }), "RangeError: invalid object index");
    EXPECT_EQ(errorOf([&] { scene->removeObjectAt(3); }), "RangeError: invalid object index");
    EXPECT_EQ(errorOf([&] { scene->setObjectIndex(Value(c), 0); }), "ArgumentError: object not added to scene");
    EXPECT_EQ(errorOf([&] { scene->swapObjects(Value(a), Value(c)); }), "ArgumentError: object(s) not added to scene");
    EXPECT_EQ(errorOf([&] { scene->getObjectAt(3); }), "RangeError: Error #1125: The index 3 is out of range 3.");
    scene->removeObjects();
    EXPECT_EQ(scene->objectCount(), 0);
}

TEST(SceneNode, NestedRegistrationKeepsTheOuterPayload) {
    auto scene = Node::create<SceneNode>();
    auto first = std::make_shared<Service>();
    auto second = std::make_shared<Service>();
    std::vector<std::string> seen;
    scene->addEventListener(SceneObjectEvent::OBJECT_ADDED_TO_SCENE, Listener::keyed(&seen, 1, [&](Event& e) {
        // The check on the first object ends the recursion: adding the second one runs this
        // listener again, and that time it does nothing.
        if (static_cast<SceneObjectEvent&>(e).object().get() == first.get()) {
            scene->addObject(Value(second), std::string("second"));
        }
    }));
    scene->addEventListener(SceneObjectEvent::OBJECT_ADDED_TO_SCENE, Listener::keyed(&seen, 2, [&](Event& e) {
        seen.push_back(static_cast<SceneObjectEvent&>(e).name().value_or("-"));
    }));
    scene->addObject(Value(first), std::string("first"));
    // The inner registration reaches both listeners before the outer dispatch goes on, so "second"
    // comes first. The outer event must still carry its own name afterwards; if the nested call
    // overwrote it, "second" would appear twice.
    EXPECT_EQ(seen, (std::vector<std::string>{"second", "first"}));
}
