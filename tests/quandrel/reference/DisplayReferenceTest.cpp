/*
 * Checks that a display reference keeps a node's `target` on the display object that its path
 * finds below the scene's root. Probe node classes bind one path each and write every change to a
 * journal; the tests then change the display tree, the node's place in the scene or the root's
 * registration, and compare target and journal. Tests that need the engine's own root start from
 * Fixture, while others build a QuandrelRoot by hand to choose when it is registered. The
 * reference kind has to be registered before a probe is created, so both ways go through
 * Registration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/DisplayPlugin.h"
#include "quandrel/display/QuandrelRoot.h"
#include "quandrel/reference/DisplayReference.h"
#include "quandrel/reference/ReferenceUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ReferenceError.h"
#include "support/ExpectError.h"

using engine::displaylist::DisplayObject;
using engine::displaylist::DisplayObjectContainer;
using engine::displaylist::Sprite;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::display::DisplayPlugin;
using quandrel::display::QuandrelRoot;
using quandrel::reference::DisplayReference;
using runtime::Value;
using Journal = std::vector<std::string>;

namespace {

// Nodes with one display reference `target` and a handler over it that
// writes "true:<name>" or "false:<name>" ("-" for none) to the journal.
class DisplayProbe : public Node {
    ORVIK_CLASS(DisplayProbe)
public:
    using Node::Node;
    // Raw and not owning: the tests keep the display objects alive through their own shared
    // pointers.
    DisplayObject* target = nullptr;
    Journal journal;
    // The name is read from `target` during the call. A "false:hud" entry therefore also proves
    // that the old target is still set while the handler hears of the loss, and becomes null only
    // afterwards; otherwise the entry would read "false:-".
    void onChanged(bool allSet) {
        journal.push_back(std::string(allSet ? "true:" : "false:") + (target ? target->name() : "-"));
    }
};
// The base declares no reference. Each DISPLAY_PROBE subclass binds the inherited `target` to its
// own path and ties onChanged to that field.
ORVIK_DEFINE_CLASS(DisplayProbe, "tests.display.reference::DisplayProbe", Node)

#define DISPLAY_PROBE(NAME, PATH)                                                                \
    class NAME : public DisplayProbe {                                                           \
        ORVIK_CLASS(NAME)                                                                        \
    public:                                                                                      \
        using DisplayProbe::DisplayProbe;                                                        \
    };                                                                                           \
    ORVIK_DEFINE_CLASS(NAME, "tests.display.reference::" #NAME, DisplayProbe,                    \
                       .field("target", "DisplayReference", PATH, &NAME::target)                 \
                           .method("onChanged", "OnReferenceChanged", "target", &NAME::onChanged))

class Panel : public Sprite {
    ORVIK_CLASS(Panel)
};
// The qualified name given here is the one that the "@tests.display.reference::Panel" path
// segments look up.
ORVIK_DEFINE_CLASS(Panel, "tests.display.reference::Panel", Sprite)

DISPLAY_PROBE(HudProbe, "hud")
DISPLAY_PROBE(DeepProbe, "@Sprite/menu/button")
DISPLAY_PROBE(PanelTitleProbe, "@tests.display.reference::Panel/title")
DISPLAY_PROBE(AnyPanelProbe, "@tests.display.reference::Panel/@Sprite")
DISPLAY_PROBE(MissingClassProbe, "@NoSuchDisplayClass")

std::shared_ptr<Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}
std::shared_ptr<Panel> panel(const std::string& name) {
    auto p = std::make_shared<Panel>();
    p->setName(name);
    return p;
}

// The kind is registered before any probe node is made.
struct Registration {
    // As a base class of Fixture this runs before Fixture's members are initialised. It runs again
    // in every test, so the call has to bear repeating within one process.
    Registration() { DisplayPlugin::registerReferenceKinds(); }
};

// A started scene whose display root the engine made on an in-memory window.
struct Fixture : Registration {
    // Declared before `plugin`, whose initialiser takes it; members are initialised in the order
    // of declaration.
    std::shared_ptr<engine::platform::MemoryPlatform> platform = std::make_shared<engine::platform::MemoryPlatform>();
    std::shared_ptr<SceneNode> scene = Node::create<SceneNode>();
    std::shared_ptr<DisplayPlugin> plugin = std::make_shared<DisplayPlugin>(QuandrelRoot::staticClass(), platform);
    std::shared_ptr<QuandrelRoot> root;
    Fixture() {
        scene->registerPlugin(plugin);
        scene->start();
        platform->advanceFrame(0.1);
        // Looked up last, after the plugin is registered, the scene started and one frame
        // advanced. Tests use `root` without a null check, so this order must have produced it.
        root = scene->getObjectByClass<QuandrelRoot>();
    }
};

}  // namespace

TEST(DisplayReference, IsTheKindUnderItsTag) {
    Registration r;
    EXPECT_EQ(quandrel::reference::ReferenceUtil::referenceClass("DisplayReference"),
              &DisplayReference::staticClass());
}

// The node enters a scene that has no display root, so its reference waits. Registering the root
// is the only step left to resolve it, and the single journal entry shows that the fruitless wait
// was not reported.
TEST(DisplayReference, ResolvesWhenTheRootIsRegisteredAfterTheNodeEntered) {
    Registration r;
    auto scene = Node::create<SceneNode>();
    auto probe = Node::create<HudProbe>("p");
    scene->addNode(probe);
    auto root = std::make_shared<QuandrelRoot>();
    auto hud = sprite("hud");
    root->addChild(hud);
    EXPECT_EQ(probe->target, nullptr);
    scene->addObject(Value(root), std::string("QuandrelRoot"));
    EXPECT_EQ(probe->target, hud.get());
    EXPECT_EQ(probe->journal, (Journal{"true:hud"}));
}

// The path "@Sprite/menu/button" is filled from the top: `layer` matches by class, `menu` by name,
// and the target stays null until `button` arrives three levels below the root.
TEST(DisplayReference, AMatchAddedLaterAtAnyDepthResolvesAtOnce) {
    Fixture f;
    auto probe = Node::create<DeepProbe>("p");
    f.scene->addNode(probe);
    auto layer = sprite("layer");
    auto menu = sprite("menu");
    f.root->addChild(layer);
    layer->addChild(menu);
    EXPECT_EQ(probe->target, nullptr);
    auto button = sprite("button");
    menu->addChild(button);
    EXPECT_EQ(probe->target, button.get());
    EXPECT_EQ(probe->journal, (Journal{"true:button"}));
}

// For "Panel, then title" the search first enters `first`, finds only "body" there, steps back and
// goes on to `second`, whose child fits.
TEST(DisplayReference, ALaterSiblingIsTriedWhenTheFirstMatchLeadsNowhere) {
    Fixture f;
    auto first = panel("first");
    first->addChild(sprite("body"));
    auto second = panel("second");
    auto title = sprite("title");
    second->addChild(title);
    f.root->addChild(sprite("title"));  // the root's own child: the class segment comes first
    f.root->addChild(first);
    f.root->addChild(second);
    auto probe = Node::create<PanelTitleProbe>("p");
    f.scene->addNode(probe);
    EXPECT_EQ(probe->target, title.get());
    EXPECT_EQ(title->parent(), second.get());
}

TEST(DisplayReference, FollowsTheTargetOffTheStage) {
    Fixture f;
    auto probe = Node::create<HudProbe>("p");
    f.scene->addNode(probe);
    auto hud = sprite("hud");
    auto other = sprite("hud");
    other->setName("hud");
    f.root->addChild(hud);
    f.root->addChild(other);
    ASSERT_EQ(probe->target, hud.get());
    // A switch is reported as a loss followed by a gain, so this one removal writes "false:hud"
    // and "true:hud". Both sprites share the name, and only the pointer comparison tells which one
    // is referenced.
    f.root->removeChild(hud);  // another match: switch to it
    EXPECT_EQ(probe->target, other.get());
    other->removeFromParent();  // none left
    EXPECT_EQ(probe->target, nullptr);
    EXPECT_EQ(probe->journal, (Journal{"true:hud", "false:hud", "true:hud", "false:hud"}));
    f.root->addChild(hud);  // waits for the next match again
    EXPECT_EQ(probe->target, hud.get());
}

// The path asks for a sprite directly inside a Panel, so `a` and `b` both match and `a` wins as
// the first child.
TEST(DisplayReference, PassesOverMatchesThatLeaveTheStageWithTheTarget) {
    Fixture f;
    auto probe = Node::create<AnyPanelProbe>("p");
    f.scene->addNode(probe);
    auto group = panel("group");
    auto a = sprite("a");
    auto b = sprite("b");
    group->addChild(a);
    group->addChild(b);
    f.root->addChild(group);
    ASSERT_EQ(probe->target, a.get());
    // A search that still counted `b` would add "true:b" and "false:b" to the journal; the
    // expected two entries rule that out.
    f.root->removeChild(group);  // a and b leave together: b is no replacement
    EXPECT_EQ(probe->target, nullptr);
    EXPECT_EQ(probe->journal, (Journal{"true:a", "false:a"}));
    auto other = panel("other");
    auto c = sprite("c");
    other->addChild(c);
    f.root->addChild(other);
    EXPECT_EQ(probe->target, c.get());
}

TEST(DisplayReference, FollowsTheNodeOutOfAndIntoTheScene) {
    Fixture f;
    auto hud = sprite("hud");
    f.root->addChild(hud);
    auto holder = Node::create<ContainerNode>("holder");
    auto probe = Node::create<HudProbe>("p");
    holder->addNode(probe);
    f.scene->addNode(holder);
    EXPECT_EQ(probe->target, hud.get());
    // The probe itself stays in `holder`; it is the departure of its container from the scene that
    // clears the reference.
    f.scene->removeNode(holder);
    EXPECT_EQ(probe->target, nullptr);
    // Had the reference still listened, this removal and addition would have written further
    // entries. The journal ends with three: set, cleared with the holder, set again on return.
    f.root->removeChild(hud);  // heard by nobody now
    f.root->addChild(hud);
    f.scene->addNode(holder);
    EXPECT_EQ(probe->target, hud.get());
    EXPECT_EQ(probe->journal, (Journal{"true:hud", "false:hud", "true:hud"}));
}

TEST(DisplayReference, FollowsTheRootInAndOutOfTheRegistry) {
    Fixture f;
    auto hud = sprite("hud");
    f.root->addChild(hud);
    auto probe = Node::create<HudProbe>("p");
    f.scene->addNode(probe);
    // Other scene objects change nothing.
    auto service = std::make_shared<Sprite>();
    // The service is a Sprite too, so being a display object is not enough to affect the
    // reference; it follows the registered root.
    f.scene->addObject(Value(service), std::string("Service"));
    f.scene->removeObject(Value(service));
    EXPECT_EQ(probe->target, hud.get());
    // `hud` never leaves the root here. Taking the root out of the scene's registry is enough to
    // clear the target, and putting it back finds the same sprite again.
    f.scene->removeObject(Value(f.root));
    EXPECT_EQ(probe->target, nullptr);
    f.scene->addObject(Value(f.root), std::string("QuandrelRoot"));
    EXPECT_EQ(probe->target, hud.get());
    EXPECT_EQ(probe->journal, (Journal{"true:hud", "false:hud", "true:hud"}));
}

TEST(DisplayReference, DisposeLetsGoOfEveryListener) {
    Fixture f;
    auto hud = sprite("hud");
    f.root->addChild(hud);
    auto probe = Node::create<HudProbe>("p");
    f.scene->addNode(probe);
    // The references are disposed directly while the node is still in the scene, which separates
    // disposal from the clearing that a node's departure brings.
    for (const auto& r : quandrel::QuandrelInternal::references(*probe)) {
        r->dispose();
    }
    EXPECT_FALSE(hud->hasNoticeListener("removedFromStage"));
    f.root->removeChild(hud);
    EXPECT_EQ(probe->target, hud.get());  // the property stays as it was
    // The departure of the node goes unreported as well: the journal keeps its one entry and gets
    // no "false:hud".
    f.scene->removeNode(probe);
    EXPECT_EQ(probe->journal, (Journal{"true:hud"}));
}

// `root` and `hud` are declared outside the block so that they outlive the scene and both nodes. A
// listener left behind on them would then refer to a reference that is gone.
TEST(DisplayReference, ANodeGoneBeforeTheDisplayTreeLeavesNoListener) {
    Registration r;
    auto root = std::make_shared<QuandrelRoot>();
    auto hud = sprite("hud");
    root->addChild(hud);
    {
        auto scene = Node::create<SceneNode>();
        scene->addObject(Value(root), std::string("QuandrelRoot"));
        auto probe = Node::create<HudProbe>("p");
        scene->addNode(probe);
        // This path gets as far as `hud`, which is a Sprite, but finds no "menu" in it. The
        // reference is thus still waiting when the block ends, so the cleanup is checked for a
        // resolved and a waiting reference alike.
        auto waiting = Node::create<DeepProbe>("w");
        scene->addNode(waiting);
        ASSERT_EQ(probe->target, hud.get());
        EXPECT_TRUE(hud->hasNoticeListener("removedFromStage"));
        EXPECT_TRUE(root->hasNoticeListener("added"));
    }
    EXPECT_FALSE(hud->hasNoticeListener("removedFromStage"));
    EXPECT_FALSE(root->hasNoticeListener("added"));
    // An addition under the root is what a waiting reference listens for, so this would reach a
    // listener that had been left behind.
    root->addChild(sprite("menu"));
}

// The class in a path is looked up when the node is created; no scene or display root is needed to
// get the error.
TEST(DisplayReference, AnUnknownClassFailsTheNodesCreation) {
    Registration r;
    EXPECT_ERROR(Node::create<MissingClassProbe>("p"), runtime::error::ReferenceError,
                 "Error #1065: Variable NoSuchDisplayClass is not defined.");
}
