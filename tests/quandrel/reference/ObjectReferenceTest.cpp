/*
 * Attaches probe nodes to a scene, registers objects on that scene under names, and checks what
 * each probe's `object` holds. A probe needs both halves, a place under the scene and a matching
 * registered object; either may come first, and losing either one clears it. The probe's journal
 * records these changes in order as "true:" or "false:" plus the object's text, so the tests can
 * check the sequence as well as the end state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "quandrel/support/Probe.h"

using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using runtime::Value;
using Journal = std::vector<std::string>;

namespace {

// The second argument selects the object: plain text is compared with the registered name, while a
// leading "@" selects by class, written either fully qualified or as the bare class name.
QUANDREL_OBJECT_PROBE(AssetWatcher, "AssetManager")
QUANDREL_OBJECT_PROBE(DisplayRootWatcher, "@quandrel.tests.reference::DisplayRoot")
QUANDREL_OBJECT_PROBE(BareClassWatcher, "@DisplayRoot")

class AssetManager : public runtime::Object {
    ORVIK_CLASS(AssetManager)
public:
    // The label is what toString returns, so it is the part of a journal entry that tells two
    // instances apart.
    explicit AssetManager(std::string label = "assets") : label(std::move(label)) {}
    std::string toString() const override { return label; }
    std::string label;
};
ORVIK_DEFINE_CLASS(AssetManager, "quandrel.tests.reference::AssetManager", runtime::Object)

class DisplayRoot : public runtime::Object {
    ORVIK_CLASS(DisplayRoot)
public:
    std::string toString() const override { return "root"; }
};
ORVIK_DEFINE_CLASS(DisplayRoot, "quandrel.tests.reference::DisplayRoot", runtime::Object)

}  // namespace

TEST(ObjectReference, WaitsForTheSceneAndFollowsIt) {
    auto scene = Node::create<SceneNode>();
    auto assets = std::make_shared<AssetManager>();
    scene->addObject(Value(assets), std::string("AssetManager"));
    auto holder = Node::create<ContainerNode>("holder");
    auto watcher = Node::create<AssetWatcher>("w");
    holder->addNode(watcher);
    // The holder is not under the scene yet, so there is nowhere to look the object up.
    EXPECT_TRUE(watcher->object.isNullish());
    scene->addNode(holder);
    EXPECT_EQ(watcher->object.get(), assets.get());
    // The holder is removed, not the watcher itself; leaving the scene has to reach the nodes
    // below it.
    scene->removeNode(holder);
    EXPECT_TRUE(watcher->object.isNullish());
    scene->addNode(holder);
    EXPECT_EQ(watcher->journal, (Journal{"true:assets", "false:assets", "true:assets"}));
}

TEST(ObjectReference, ResolvesWhenTheObjectIsRegisteredLater) {
    auto scene = Node::create<SceneNode>();
    auto watcher = Node::create<AssetWatcher>("w");
    scene->addNode(watcher);
    // Same class as the wanted object but a different name, so a lookup by name must pass it over.
    scene->addObject(Value(std::make_shared<AssetManager>("audio")), std::string("AudioManager"));
    EXPECT_TRUE(watcher->object.isNullish());
    auto assets = std::make_shared<AssetManager>();
    scene->addObject(Value(assets), std::string("AssetManager"));
    EXPECT_EQ(watcher->object.get(), assets.get());
    scene->removeObject(Value(assets));
    EXPECT_TRUE(watcher->object.isNullish());
    scene->addObject(Value(assets), std::string("AssetManager"));
    EXPECT_EQ(watcher->journal, (Journal{"true:assets", "false:assets", "true:assets"}));
}

TEST(ObjectReference, TwoEntriesUnderOneName) {
    auto scene = Node::create<SceneNode>();
    auto first = std::make_shared<AssetManager>("first");
    auto second = std::make_shared<AssetManager>("second");
    scene->addObject(Value(first), std::string("AssetManager"));
    scene->addObject(Value(second), std::string("AssetManager"));
    auto watcher = Node::create<AssetWatcher>("w");
    scene->addNode(watcher);
    // With two entries under one name, the one registered earlier wins.
    EXPECT_EQ(watcher->object.get(), first.get());
    scene->addObject(Value(std::make_shared<AssetManager>("other")), std::string("Other"));
    // The entries are first, second and Other at indexes 0, 1 and 2, so this takes out Other.
    scene->removeObjectAt(2);  // another object: nothing changes
    scene->removeObject(Value(first));
    EXPECT_EQ(watcher->object.get(), second.get());
    // The move to the second entry passes through a clear of the first, and adding and removing
    // Other leaves no entry.
    EXPECT_EQ(watcher->journal, (Journal{"true:first", "false:first", "true:second"}));
}

TEST(ObjectReference, ClassArgumentMatchesAnyInstanceWhateverItsName) {
    auto scene = Node::create<SceneNode>();
    auto root = std::make_shared<DisplayRoot>();
    // Registered ahead of the root object, so a match that ignored the class would pick this one.
    scene->addObject(Value(std::make_shared<AssetManager>()), std::string("QuandrelRoot"));
    scene->addObject(Value(root), std::string("anything"));
    auto qualified = Node::create<DisplayRootWatcher>("q");
    auto bare = Node::create<BareClassWatcher>("b");
    scene->addNode(qualified);
    scene->addNode(bare);
    EXPECT_EQ(qualified->object.get(), root.get());
    EXPECT_EQ(bare->object.get(), root.get());
}

TEST(ObjectReference, ObjectsAreNotKeptAliveByTheReference) {
    auto scene = Node::create<SceneNode>();
    auto watcher = Node::create<AssetWatcher>("w");
    scene->addNode(watcher);
    std::weak_ptr<AssetManager> gone;
    {
        auto assets = std::make_shared<AssetManager>();
        gone = assets;
        scene->addObject(Value(assets), std::string("AssetManager"));
        scene->removeObject(Value(assets));
    }
    // The watcher is still attached here, so a strong pointer left in it or in the scene would
    // keep the object alive.
    EXPECT_TRUE(gone.expired());
}
