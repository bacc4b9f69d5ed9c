/*
 * Exercises the display tree: how containers keep their children, which notices adding and
 * removing send and in what order, and how positions and sizes carry over between coordinate
 * spaces. Trees are built from small named sprites, with boxes of fixed size where extent matters.
 * A notice log records lines of the form "type target@listener", so "added panel@root" is the
 * notice about panel as heard at root, and one comparison checks both the order and how far a
 * notice bubbled. Error texts are compared in full.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/displaylist/Stage.h"
#include "engine/support/FixedBox.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

using engine::displaylist::DisplayObject;
using engine::displaylist::DisplayObjectContainer;
using engine::displaylist::Sprite;
using engine::displaylist::Stage;
using engine::notice::Notice;
using enginetest::FixedBox;
using enginetest::NoticeLog;
using enginetest::sprite;

namespace {

using ListenerId = engine::notice::NoticeDispatcher::ListenerId;

// Lists the names in child order, so that one comparison checks both which children there are and
// how they are ordered.
std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) {
        out.push_back(child->name());
    }
    return out;
}

// Gives the message of the E that f throws, so type and text are checked at once. Exceptions of
// other types pass through to the test framework, and "<no error>" stands for a call that threw
// nothing.
template <class E, class F>
std::string errorText(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.message();
    }
    return "<no error>";
}

// The notices that a change of place in the tree can send. An object listened to for all four that
// leaves the log empty has been moved silently.
const std::vector<std::string> kAllNotices = {Notice::ADDED, Notice::REMOVED, Notice::ADDED_TO_STAGE,
                                              Notice::REMOVED_FROM_STAGE};

}  // namespace

TEST(DisplayTree, ChildrenKeepTheirOrderAndAreFoundByIndexAndName) {
    auto c = sprite("c");
    auto a = sprite("a"), b = sprite("b"), d = sprite("d"), b2 = sprite("b");
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 0);
    // There are three children at this point, so index 3 is the end and the insertion appends.
    c->addChildAt(b2, 3);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"d", "a", "b", "b"}));
    EXPECT_EQ(c->numChildren(), 4);
    EXPECT_EQ(c->getChildAt(1), a);
    EXPECT_EQ(c->getChildByName("b"), b);  // the first of that name
    EXPECT_EQ(c->getChildByName("x"), nullptr);
    EXPECT_EQ(c->getChildIndex(b2.get()), 3);
    EXPECT_EQ(a->parent(), c.get());
    // A container counts as containing itself. The check that refuses cycles needs the same
    // reading, as adding an object to itself is refused too.
    EXPECT_TRUE(c->contains(c.get()));
    EXPECT_TRUE(c->contains(a.get()));
    EXPECT_FALSE(a->contains(c.get()));

    EXPECT_EQ(c->removeChild(a), a);
    EXPECT_EQ(a->parent(), nullptr);
    // Removing something that is not a child, or null, gives null and throws nothing, whereas a
    // bad index in removeChildAt throws.
    EXPECT_EQ(c->removeChild(a), nullptr);  // no longer a child
    EXPECT_EQ(c->removeChild(nullptr), nullptr);
    EXPECT_EQ(c->removeChildAt(0), d);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"b", "b"}));
    c->removeChildren();
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST(DisplayTree, ReAddingMovesTheChild) {
    auto c = sprite("c"), other = sprite("other");
    auto a = sprite("a"), b = sprite("b"), d = sprite("d");
    c->addChild(a);
    c->addChild(b);
    c->addChild(d);

    NoticeLog log;
    log.listen(*a, kAllNotices);
    c->addChild(a);  // already a child: moved to the top without notices
    EXPECT_EQ(names(*c), (std::vector<std::string>{"b", "d", "a"}));
    c->addChildAt(a, 0);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"a", "b", "d"}));
    // The index is the place in the resulting list: from a, b, d, moving a to 1 gives b, a, d.
    c->setChildIndex(a.get(), 1);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"b", "a", "d"}));
    EXPECT_TRUE(log.lines.empty());

    other->addChild(a);  // leaves c first
    // The old parent is left before the new one is joined, so a listener sees the removal first. A
    // move within one container, as above, sends neither.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed a@a", "added a@a"}));
    EXPECT_EQ(names(*c), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(a->parent(), other.get());
}

TEST(DisplayTree, RefusesBadChildrenAndIndices) {
    auto c = sprite("c"), child = sprite("child"), grandChild = sprite("g");
    c->addChild(child);
    child->addChild(grandChild);
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([&] { c->addChild(nullptr); }), "child must not be null");
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([&] { c->addChild(c); }),
              "an object cannot be added as a child to itself or one of its descendants");
    // The container to add to lies below c here, so the addition would close a loop in the tree.
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([&] { grandChild->addChild(c); }),
              "an object cannot be added as a child to itself or one of its descendants");
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([&] { c->addChild(std::make_shared<Stage>()); }),
              "a stage cannot be added to a container");
    // With one child, 0 and 1 are valid places to insert, 1 being the end, so 2 is the first index
    // refused.
    EXPECT_EQ(errorText<runtime::error::RangeError>([&] { c->addChildAt(sprite("x"), 2); }),
              "invalid child index: 2");
    EXPECT_EQ(errorText<runtime::error::RangeError>([&] { c->addChildAt(sprite("x"), -1); }),
              "invalid child index: -1");
    // Reading, removing and moving need an existing child. With one child the highest index is 0,
    // so here 1 is already refused, unlike for an insertion.
    EXPECT_EQ(errorText<runtime::error::RangeError>([&] { c->getChildAt(1); }), "invalid child index: 1");
    EXPECT_EQ(errorText<runtime::error::RangeError>([&] { c->removeChildAt(1); }), "invalid child index: 1");
    EXPECT_EQ(errorText<runtime::error::RangeError>([&] { c->setChildIndex(child.get(), 1); }),
              "invalid child index: 1");
    // Being a descendant is not enough: the object has to be a direct child.
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([&] { c->setChildIndex(grandChild.get(), 0); }),
              "not a child of this container");
    // Each refusal above left the container as it was, so the checks run before anything is
    // changed.
    EXPECT_EQ(names(*c), (std::vector<std::string>{"child"}));
}

TEST(DisplayTree, RootAndStage) {
    auto stage = std::make_shared<Stage>(100, 50);
    auto root = sprite("root"), a = sprite("a"), b = sprite("b");
    root->addChild(a);
    a->addChild(b);
    EXPECT_EQ(b->stage(), nullptr);
    EXPECT_EQ(b->root(), nullptr);
    // base() is the topmost ancestor, on or off the stage. root() is the stage's direct child
    // above the object, and is null as long as there is no stage.
    EXPECT_EQ(b->base(), root.get());
    stage->addChild(root);
    EXPECT_EQ(b->stage(), stage.get());
    EXPECT_EQ(b->root(), root.get());
    EXPECT_EQ(root->root(), root.get());
    // The stage lies above the roots and is none itself, although it is its own stage.
    EXPECT_EQ(stage->root(), nullptr);
    EXPECT_EQ(stage->stage(), stage.get());
    a->removeFromParent();
    // Taking a out takes its whole subtree off the stage, so b loses its stage and root without
    // being touched itself.
    EXPECT_EQ(b->stage(), nullptr);
    EXPECT_EQ(b->root(), nullptr);
    EXPECT_EQ(a->removeFromParent(), nullptr);
}

TEST(DisplayTree, AddingASubtreeToTheStageNotifiesInOrder) {
    auto stage = std::make_shared<Stage>(100, 50);
    stage->setName("stage");
    auto root = sprite("root");
    stage->addChild(root);
    auto panel = sprite("panel"), button = sprite("button"), label = sprite("label");
    panel->addChild(button);
    panel->addChild(label);

    NoticeLog log;
    // The casts give the list one element type, which the loop needs because stage and sprites are
    // different classes.
    for (DisplayObject* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(root.get()),
                             static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(button.get()),
                             static_cast<DisplayObject*>(label.get())}) {
        log.listen(*o, kAllNotices);
    }
    root->addChild(panel);
    // "added" is sent at the top of the subtree and bubbles to the stage. After it, "addedToStage"
    // goes to each object of the subtree, parent before child, and does not bubble: the one for
    // label is not heard at panel.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "added panel@panel", "added panel@root", "added panel@stage",  // bubbles up
                             "addedToStage panel@panel", "addedToStage button@button",
                             "addedToStage label@label"}));

    log.lines.clear();
    auto extra = sprite("extra");
    log.listen(*extra, kAllNotices);
    panel->addChildAt(extra, 1);
    // The panel is already on the stage, so a single new child gets both notices from one call.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added extra@extra", "added extra@panel", "added extra@root",
                                                   "added extra@stage", "addedToStage extra@extra"}));

    log.lines.clear();
    root->removeChild(panel);
    // The removal has the same order: the bubbling notice first, then one per object. The extra
    // sprite comes between button and label because it was inserted at index 1.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"removed panel@panel", "removed panel@root", "removed panel@stage",
                                        "removedFromStage panel@panel", "removedFromStage button@button",
                                        "removedFromStage extra@extra", "removedFromStage label@label"}));
}

TEST(DisplayTree, OffStageAdditionsSendOnlyAdded) {
    auto panel = sprite("panel"), button = sprite("button");
    NoticeLog log;
    log.listen(*panel, kAllNotices);
    log.listen(*button, kAllNotices);
    panel->addChild(button);
    panel->removeChild(button);
    // With no stage above the panel, the stage notices are left out, while "added" and "removed"
    // still bubble.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"added button@button", "added button@panel", "removed button@button",
                                        "removed button@panel"}));
}

TEST(DisplayTree, RemovedFromStageArrivesWhileStillAttached) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto root = sprite("root"), panel = sprite("panel"), button = sprite("button");
    stage->addChild(root);
    root->addChild(panel);
    panel->addChild(button);
    bool attached = false;
    // The links are read inside the listener, as they must still be whole at that moment: a
    // listener that cleans up can reach its parent, root and stage. They are cut after the notice,
    // as the checks at the end show.
    button->addNoticeListener(Notice::REMOVED_FROM_STAGE, [&](Notice&) {
        attached = button->parent() == panel.get() && panel->parent() == root.get() && button->stage() == stage.get() &&
                   button->root() == root.get();
    });
    panel->removeFromParent();
    EXPECT_TRUE(attached);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(button->stage(), nullptr);
}

TEST(DisplayTree, TheLeavingSubtreeIsMarkedDuringRemovedFromStage) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto root = sprite("root"), panel = sprite("panel"), button = sprite("button"), sibling = sprite("sibling");
    stage->addChild(root);
    root->addChild(panel);
    root->addChild(sibling);
    panel->addChild(button);
    std::string seen;
    button->addNoticeListener(Notice::REMOVED_FROM_STAGE, [&](Notice&) {
        // Each name is written just when its flag is set. isLeavingStage holds for the whole
        // subtree on its way out, isLeavingStageTop for the one object that was removed itself. So
        // "button panel " means that both flags are right and that sibling and root are unmarked.
        seen = std::string(button->isLeavingStage() ? "button " : "") + (panel->isLeavingStageTop() ? "panel " : "") +
               (button->isLeavingStageTop() ? "buttonTop " : "") + (sibling->isLeavingStage() ? "sibling " : "") +
               (root->isLeavingStage() ? "root" : "");
    });
    panel->removeFromParent();
    EXPECT_EQ(seen, "button panel ");
    // The marks last for the removal alone and are cleared once it is over, so an object can be
    // added again without a stale flag.
    EXPECT_FALSE(panel->isLeavingStage());
    EXPECT_FALSE(button->isLeavingStage());
    // Off the stage, a removal sends no stage notice and marks nothing.
    panel->removeChild(button);
    EXPECT_FALSE(button->isLeavingStage());
}

TEST(DisplayTree, ListenersMayRearrangeTheTreeDuringNotices) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto root = sprite("root"), a = sprite("a"), elsewhere = sprite("elsewhere");
    stage->addChild(root);
    // A listener that takes the new child away at once: it never reaches the stage.
    bool reachedStage = false;
    a->addNoticeListener(Notice::ADDED_TO_STAGE, [&](Notice&) { reachedStage = true; });
    auto id = root->addNoticeListener(Notice::ADDED, [&](Notice& e) {
        if (e.target() == a.get()) {
            // Runs in the middle of root->addChild(a) and moves a off the stage. The outer call
            // therefore has to look again where a is before it sends the stage notice.
            elsewhere->addChild(a);
        }
    });
    root->addChild(a);
    EXPECT_FALSE(reachedStage);
    EXPECT_EQ(a->parent(), elsewhere.get());
    EXPECT_EQ(root->numChildren(), 0);
    // Without this the next addChild would be undone by the same listener.
    root->removeNoticeListener(id);

    // A one-shot listener that moves the child away while it is being removed.
    root->addChild(a);
    // Declared before the lambda, which captures it by reference: the id is known only after the
    // listener has been added, but has to be readable when it runs.
    ListenerId once = 0;
    once = a->addNoticeListener(Notice::REMOVED, [&](Notice&) {
        // Takes itself off first, so that a removal notice sent by the move below cannot run it
        // again.
        a->removeNoticeListener(once);
        elsewhere->addChild(a);
    });
    // The call still returns the child, although the listener has given it a new parent in the
    // meantime.
    EXPECT_EQ(root->removeChild(a), a);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(a->parent(), elsewhere.get());
}

TEST(DisplayTree, BubblingStopsWhereAsked) {
    auto root = sprite("root"), a = sprite("a"), b = sprite("b");
    root->addChild(a);
    NoticeLog log;
    log.listen(*root, {Notice::ADDED});
    // The notice starts at b and reaches a on its way up. Stopped there, it does not get to root.
    a->addNoticeListener(Notice::ADDED, [](Notice& e) { e.stopPropagation(); });
    a->addChild(b);
    EXPECT_TRUE(log.lines.empty());
}

TEST(DisplayTree, DestroyedParentLeavesNoDanglingLink) {
    auto child = sprite("child");
    {
        auto parent = sprite("parent");
        // The parent holds the child, but the child's link back does not keep the parent alive.
        // The parent therefore ends with its scope and has to clear that link, or parent() would
        // point at a destroyed object.
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->base(), child.get());
}

TEST(DisplayTree, BoundsWidthAndHeightFollowTheChildren) {
    auto c = sprite("c");
    EXPECT_EQ(c->width(), 0);
    auto box = std::make_shared<FixedBox>(100, 40);
    box->setX(10);
    box->setY(20);
    auto box2 = std::make_shared<FixedBox>(30, 30);
    box2->setX(-20);
    box2->setScale(2);
    c->addChild(box);
    c->addChild(box2);
    c->setX(5);
    // Measured in its own space, so c's x of 5 plays no part. The first box covers 10 to 110
    // across and 20 to 60 down, the second, at scale 2, -20 to 40 and 0 to 60. Together that is
    // -20 to 110, or 130 wide, and 0 to 60, or 60 high.
    auto bounds = c->getBounds(c.get());
    EXPECT_DOUBLE_EQ(bounds.x, -20);
    EXPECT_DOUBLE_EQ(bounds.y, 0);
    EXPECT_DOUBLE_EQ(bounds.width, 130);
    EXPECT_DOUBLE_EQ(bounds.height, 60);
    EXPECT_DOUBLE_EQ(c->width(), 130);  // no parent: its own space including its transformation

    // Setting a size changes the scale: 65 of 130 gives 0.5. In the same way the height of 120
    // below, over 60, gives 2.
    c->setWidth(65);
    EXPECT_DOUBLE_EQ(c->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(c->width(), 65);
    c->setHeight(120);
    EXPECT_DOUBLE_EQ(c->scaleY(), 2);

    // A quarter turn swaps the extents.
    box->setRotation(std::numbers::pi / 2);
    box->setX(0);
    box->setY(0);
    auto parent = sprite("p");
    // Moves the box out of c, whose scale is now 0.5 by 2, into a parent without a transformation,
    // so that the box is measured by its own rotation alone.
    parent->addChild(box);
    EXPECT_NEAR(box->width(), 40, 1e-9);
    EXPECT_NEAR(box->height(), 100, 1e-9);
    // An object without extent keeps its scale.
    auto empty = sprite("empty");
    // The scale would come from dividing by the present width, which is 0 here, so it is left at
    // 1.
    empty->setWidth(50);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST(DisplayTree, TransformationsBetweenSpaces) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = sprite("a"), b = sprite("b"), c = sprite("c");
    stage->addChild(a);
    a->addChild(b);
    a->addChild(c);
    a->setX(10);
    a->setScale(2);
    b->setX(5);
    b->setY(5);
    c->setPivotX(1);
    c->setY(-3);
    // Goes up through b and then a: 1 plus b's 5 is 6, doubled by a's scale is 12, plus a's x of
    // 10 is 22. The y has no offset in a and stays 12.
    auto g = b->localToGlobal(runtime::geom::Point(1, 1));
    EXPECT_DOUBLE_EQ(g.x, 10 + 2 * (5 + 1));
    EXPECT_DOUBLE_EQ(g.y, 2 * (5 + 1));
    auto l = b->globalToLocal(g);
    EXPECT_DOUBLE_EQ(l.x, 1);
    EXPECT_DOUBLE_EQ(l.y, 1);
    // b's origin in c's space: c maps (u, v) to (u - 1, v - 3) in a.
    auto m = b->getTransformationMatrix(c.get());
    // b's origin is (5, 5) in a. Solving u - 1 = 5 and v - 3 = 5 gives (6, 8). The position and
    // scale of a cancel out, since both objects lie below it.
    EXPECT_DOUBLE_EQ(m.transformX(0, 0), 6);
    EXPECT_DOUBLE_EQ(m.transformY(0, 0), 8);
    // The target may also lie below the object: the point (5, 5) of a is the origin of b, so its x
    // there is 0.
    EXPECT_EQ(a->getTransformationMatrix(b.get()).transformX(5, 5), 0);

    auto stranger = sprite("stranger");
    // The stranger shares no ancestor with b, so there is no path between the two spaces and no
    // matrix to give.
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([&] { b->getTransformationMatrix(stranger.get()); }),
              "object not connected to target");
}

TEST(DisplayTree, PropertiesAndStage) {
    auto o = sprite("o");
    // Alpha is held within 0 and 1: values outside are moved to the nearer end, without an error.
    o->setAlpha(1.5);
    EXPECT_EQ(o->alpha(), 1);
    o->setAlpha(-1);
    EXPECT_EQ(o->alpha(), 0);
    EXPECT_TRUE(o->visible());
    EXPECT_TRUE(o->touchable());
    o->setTouchable(false);
    EXPECT_FALSE(o->touchable());

    Stage stage(1440, 900, 0x12345678);
    // Just the low 24 bits are kept, so the leading 0x12 is dropped.
    EXPECT_EQ(stage.color(), 0x345678u);
    EXPECT_EQ(stage.viewPort().width, 1440);
    stage.setStageWidth(2880);
    stage.setStageHeight(1800);
    stage.setNativeContentScaleFactor(2);
    // The viewport width times the native factor, over the stage width: 1440 × 2 / 2880 = 1. With
    // the stage narrowed to 720 below, the same viewport gives 2880 / 720 = 4.
    EXPECT_EQ(stage.contentScaleFactor(), 1);
    stage.setStageWidth(720);
    EXPECT_EQ(stage.contentScaleFactor(), 4);
    // The stage has no children here, so the bounds come from its own size and not from its
    // content.
    auto bounds = stage.getBounds(nullptr);
    EXPECT_EQ(bounds.width, 720);
    EXPECT_EQ(bounds.height, 1800);
}

TEST(DisplayTree, DisplayClassesAreRegistered) {
    const auto& registry = runtime::ClassRegistry::instance();
    // The registered names are strings of their own and do not follow the C++ namespace:
    // engine::displaylist is registered as "engine.display". Code that looks classes up has to use
    // the registered form.
    const auto* container = registry.find("engine.display::DisplayObjectContainer");
    const auto* spriteClass = registry.find("engine.display::Sprite");
    ASSERT_NE(container, nullptr);
    ASSERT_NE(spriteClass, nullptr);
    ASSERT_NE(registry.find("engine.display::DisplayObject"), nullptr);
    ASSERT_NE(registry.find("engine.display::Stage"), nullptr);
    // Goes through the registry entry and not the C++ type, which shows that a class found by name
    // can really make objects, and that they pass as instances of the base class.
    auto made = spriteClass->create();
    EXPECT_TRUE(container->isInstance(*made));
    EXPECT_TRUE(spriteClass->isSubclassOf(DisplayObject::staticClass()));
    EXPECT_EQ(std::make_shared<Sprite>()->getClass().qualifiedName(), "engine.display::Sprite");
}

// Widgets with a declared size take their bounds from the images of two
// opposite corners; pivots and mirrors must place those images as documented.
TEST(DisplayTree, PivotsAndMirrorsPlaceTheCornersOfABox) {
    struct Case {
        double x, y, scaleX, scaleY, rotation, pivotX, pivotY;
        double x0, y0, x1, y1;  // images of (0, 0) and (50, 20)
    };
    const double quarter = std::numbers::pi / 2;
    // In each row a point first loses the pivot, then is scaled, turned and moved to the position.
    // Third row, y of the two corners: 100 + (0 - 5) × -2 = 110 and 100 + (20 - 5) × -2 = 70. Last
    // row: (50, 20) is mirrored to (-50, 20), a quarter turn makes that (-20, -50), and from (30,
    // 40) it lands on (10, -10).
    const Case cases[] = {
        {100, 0, -1, 1, 0, 0, 0, 100, 0, 50, 20},        // mirrored: spans x − w … x
        {100, 0, -1, 1, 0, 10, 0, 110, 0, 60, 20},       // around its pivot
        {0, 100, 1, -2, 0, 0, 5, 0, 110, 50, 70},
        {30, 40, 1, 1, quarter, 0, 0, 30, 40, 10, 90},   // clockwise: +x goes down
        {30, 40, -1, 1, quarter, 0, 0, 30, 40, 10, -10}, // mirrored, then turned
    };
    for (const auto& c : cases) {
        auto parent = sprite("parent"), box = sprite("box");
        parent->addChild(box);
        box->setPosition(c.x, c.y);
        box->setScaleX(c.scaleX);
        box->setScaleY(c.scaleY);
        box->setRotation(c.rotation);
        box->setPivotX(c.pivotX);
        box->setPivotY(c.pivotY);
        runtime::geom::Matrix m = box->getTransformationMatrix(parent.get());
        // Compared with a tolerance, because the sine and cosine of a rounded quarter turn are not
        // exactly 1 and 0.
        EXPECT_NEAR(m.transformX(0, 0), c.x0, 1e-9);
        EXPECT_NEAR(m.transformY(0, 0), c.y0, 1e-9);
        EXPECT_NEAR(m.transformX(50, 20), c.x1, 1e-9);
        EXPECT_NEAR(m.transformY(50, 20), c.y1, 1e-9);
    }
}
