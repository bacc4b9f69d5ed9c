/*
 * Checks how events print, which strings name their types, which class names the runtime registry
 * resolves, and what a reset clears or keeps. The reset test sends one event object through two
 * dispatchers in turn, so a flag left over from the first dispatch would show up in the second.
 * The other tests build their objects afresh and share no state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "quandrel/core/SceneEvent.h"
#include "quandrel/core/SceneObjectEvent.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/core/plugin/ScenePluginEvent.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/EventDispatcher.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

using quandrel::event::Event;
using quandrel::event::EventDispatcher;
using quandrel::event::Listener;

// The word after the bracket follows the concrete class, while the rest has one shape for them
// all. Leaving out the second constructor argument gives bubbles=false.
TEST(Event, TextForms) {
    EXPECT_EQ(Event("t").toString(), "[Event type=\"t\" bubbles=false]");
    EXPECT_EQ(Event("addedToParentNode", true).toString(), "[Event type=\"addedToParentNode\" bubbles=true]");
    EXPECT_EQ(quandrel::core::SceneStepEvent().toString(), "[SceneStepEvent type=\"step\" bubbles=false]");
    EXPECT_EQ(quandrel::core::SceneEvent("sceneStarted").toString(), "[SceneEvent type=\"sceneStarted\" bubbles=false]");
}

// The text of a constant can differ from its name, as with ADDED_TO_PARENT and
// "addedToParentNode", so the characters themselves are pinned here. EXPECT_STREQ compares
// contents, not pointers.
TEST(Event, TypeConstants) {
    EXPECT_STREQ(Event::ADDED_TO_PARENT, "addedToParentNode");
    EXPECT_STREQ(Event::REMOVED_FROM_PARENT, "removedFromParentNode");
    EXPECT_STREQ(Event::ADDED_TO_SCENE, "addedToSceneNode");
    EXPECT_STREQ(Event::REMOVED_FROM_SCENE, "removedFromSceneNode");
    EXPECT_STREQ(quandrel::core::SceneEvent::SCENE_STARTED, "sceneStarted");
    EXPECT_STREQ(quandrel::core::SceneStepEvent::STEP, "step");
    EXPECT_STREQ(quandrel::core::SceneObjectEvent::OBJECT_ADDED_TO_SCENE, "objectAddedToSceneNode");
    EXPECT_STREQ(quandrel::core::SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, "objectRemovedFromSceneNode");
    EXPECT_STREQ(quandrel::core::plugin::ScenePluginEvent::PLUGIN_ACTIVATED, "pluginActivated");
    EXPECT_STREQ(quandrel::core::plugin::ScenePluginEvent::PLUGIN_DEACTIVATED, "pluginDeactivated");
}

TEST(Event, QualifiedClassNames) {
    const auto& registry = runtime::ClassRegistry::instance();
    // Registry keys separate packages with dots and put "::" before the class name; a lookup needs
    // that exact spelling.
    for (const char* name : {"quandrel.event::Event", "quandrel.event::EventDispatcher", "quandrel.event::IEventDispatcher",
                             "quandrel.core::Node", "quandrel.core::ContainerNode", "quandrel.core::SceneNode",
                             "quandrel.core::SceneEvent", "quandrel.core::SceneObjectEvent",
                             "quandrel.core::SceneStepEvent", "quandrel.core.plugin::ScenePlugin",
                             "quandrel.core.plugin::ScenePluginEvent", "quandrel.core.reference::Reference",
                             "quandrel.core.reference::NodeReference", "quandrel.core.reference::LocalReference",
                             "quandrel.core.reference::GlobalReference", "quandrel.core.reference::ObjectReference"}) {
        // Streaming the name tells which entry of the list failed.
        EXPECT_NE(registry.find(name), nullptr) << name;
    }
    EXPECT_TRUE(EventDispatcher::staticClass().isSubclassOf(quandrel::event::IEventDispatcher::staticClass()));
}

TEST(Event, ResetClearsTargetsAndFlagsOnly) {
    auto d = std::make_shared<EventDispatcher>();
    Event e("t", true);
    // This listener raises the stop flag during the first dispatch; without it, the second half of
    // the test could not show that reset lowers the flag.
    d->addEventListener("t", Listener::keyed(&e, [](Event& ev) { ev.stopImmediatePropagation(); }));
    d->dispatchEvent(e);
    // Both targets stay readable after the dispatch has returned, until reset clears them.
    EXPECT_EQ(e.target(), d.get());
    EXPECT_EQ(e.currentTarget(), d.get());
    Event& same = e.reset();
    EXPECT_EQ(&same, &e);
    EXPECT_EQ(e.target(), nullptr);
    EXPECT_EQ(e.currentTarget(), nullptr);
    EXPECT_EQ(e.type(), "t");
    EXPECT_TRUE(e.bubbles());
    // The flags are clear again: a listener after a non-stopping one runs.
    int calls = 0;
    auto other = std::make_shared<EventDispatcher>();
    other->addEventListener("t", Listener::keyed(&calls, 1, [] {}));
    // A leftover stop flag would end the dispatch after the first listener and leave calls at 0.
    other->addEventListener("t", Listener::keyed(&calls, 2, [&] { ++calls; }));
    other->dispatchEvent(e);
    EXPECT_EQ(calls, 1);
}

TEST(Event, SceneObjectEventResetObjectStoresThePayload) {
    quandrel::core::SceneObjectEvent e(quandrel::core::SceneObjectEvent::OBJECT_ADDED_TO_SCENE);
    // The payload and its name are replaced in place, and the same event comes back for chaining.
    auto& same = e.resetObject(runtime::Value("service"), std::string("AssetManager"));
    EXPECT_EQ(&same, &e);
    EXPECT_EQ(e.object().string(), "service");
    EXPECT_EQ(e.name(), std::optional<std::string>("AssetManager"));
    EXPECT_FALSE(e.bubbles());
}
