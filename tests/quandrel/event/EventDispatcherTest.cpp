/*
 * Checks how listeners are told apart, in what order a list is run, what changes made during a
 * delivery do, and how an event climbs through nodes. Listeners typically write a line to a log
 * and the test compares the whole log, so a missing, extra or misplaced call shows. A log line
 * holds the listener's label, the event type and the name of the target, with "?" for a plain
 * dispatcher. The bubbling tests send events from the leaf of a three-node chain; the others use a
 * single dispatcher or two unrelated ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/EventDispatcher.h"
#include "quandrel/event/Listener.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "quandrel/support/EventLog.h"

using quandrel::QuandrelInternal;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::event::Event;
using quandrel::event::EventDispatcher;
using quandrel::event::Listener;
using quandrel::tests::EventLog;

namespace {

// Offers the kinds of member function a listener can wrap: one that takes the event, one that
// takes nothing and one that takes a derived event class.
struct Counter : runtime::Object {
    int calls = 0;
    int bare = 0;
    std::vector<std::string> seen;
    void onEvent(Event& e) {
        ++calls;
        seen.push_back(e.type());
    }
    void onBare() { ++bare; }
    void onStep(quandrel::core::SceneStepEvent& e) { seen.push_back("dt=" + std::to_string(e.dt())); }
};

// A free function has no object to count in, so the count is global and must be set to zero before
// a test uses it.
int gFreeCalls = 0;
void freeListener(Event&) {
    ++gFreeCalls;
}

}  // namespace

TEST(EventDispatcher, SameMemberFunctionOfSameObjectIsOneListener) {
    auto d = std::make_shared<EventDispatcher>();
    Counter c;
    d->addEventListener("t", Listener::of(&c, &Counter::onEvent));
    d->addEventListener("t", Listener::of(&c, &Counter::onEvent));
    Event e("t");
    d->dispatchEvent(e);
    EXPECT_EQ(c.calls, 1);
    // Removal is given a newly built Listener. It works because listeners are compared by object
    // and function, not by instance.
    d->removeEventListener("t", Listener::of(&c, &Counter::onEvent));
    d->dispatchEvent(e);
    EXPECT_EQ(c.calls, 1);
    EXPECT_FALSE(d->hasEventListener("t"));
}

// Many listeners of one object (one key, several slots) and of many objects
// on one type, with long and short type names: each is listed once, found for
// removal, and listed again after it was removed.
TEST(EventDispatcher, ManyListenersOfOneObjectOrOfManyObjectsAreEachListedOnce) {
    // With oneObject the 300 listeners share a key and differ only in their slot; otherwise each
    // has a key of its own as well.
    struct Case {
        std::string type;
        bool oneObject;
    };
    for (const Case& c : {Case{"t", true}, Case{"t", false}, Case{"aTypeNameLongerThanTheInlineKeyHoldsItself", true},
                          Case{"addedToSceneNode", false}}) {
        SCOPED_TRACE(c.type);
        auto d = std::make_shared<EventDispatcher>();
        std::vector<std::shared_ptr<Counter>> objects;
        for (int i = 0; i < 300; ++i) {
            objects.push_back(std::make_shared<Counter>());
        }
        int calls = 0;
        // Builds a new Listener on each call, so adding twice and removing both depend on key and
        // slot being compared.
        auto listener = [&](int i) {
            const Counter* key = c.oneObject ? objects[0].get() : objects[static_cast<size_t>(i)].get();
            return Listener::keyed(key, i, [&calls](Event&) { ++calls; });
        };
        Event e(c.type);
        // The second round adds the same listeners to a list that the first round emptied.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 300; ++i) {
                // Added twice in a row, yet the dispatch below makes 300 calls and not 600.
                d->addEventListener(c.type, listener(i));
                d->addEventListener(c.type, listener(i));
            }
            calls = 0;
            d->dispatchEvent(e);
            EXPECT_EQ(calls, 300);
            // Takes out the even ones, which leaves 150 odd ones between the gaps; the next loop
            // removes those.
            for (int i = 0; i < 300; i += 2) {
                d->removeEventListener(c.type, listener(i));
            }
            calls = 0;
            d->dispatchEvent(e);
            EXPECT_EQ(calls, 150);
            for (int i = 1; i < 300; i += 2) {
                d->removeEventListener(c.type, listener(i));
            }
            EXPECT_FALSE(d->hasEventListener(c.type));
        }
    }
}

TEST(EventDispatcher, ListenerIdentityKinds) {
    Counter a, b;
    EXPECT_EQ(Listener::of(&a, &Counter::onEvent), Listener::of(&a, &Counter::onEvent));
    EXPECT_FALSE(Listener::of(&a, &Counter::onEvent) == Listener::of(&b, &Counter::onEvent));
    EXPECT_FALSE(Listener::of(&a, &Counter::onEvent) == Listener::of(&a, &Counter::onBare));
    EXPECT_EQ(Listener::of(&freeListener), Listener::of(&freeListener));
    // A keyed listener is known by its key and slot, not by its callable.
    int x = 0;
    // The two callables even differ in what they take, yet the listeners are equal because key and
    // default slot are the same.
    EXPECT_EQ(Listener::keyed(&x, [](Event&) {}), Listener::keyed(&x, [] {}));
    EXPECT_FALSE(Listener::keyed(&x, 1, [] {}) == Listener::keyed(&x, 2, [] {}));

    auto d = std::make_shared<EventDispatcher>();
    d->addEventListener("t", Listener::of(&a, &Counter::onBare));
    d->addEventListener("t", Listener::of(&freeListener));
    // The second add changes nothing, so the function is called once.
    d->addEventListener("t", Listener::of(&freeListener));
    gFreeCalls = 0;
    Event e("t");
    d->dispatchEvent(e);
    EXPECT_EQ(a.bare, 1);
    EXPECT_EQ(gFreeCalls, 1);
}

TEST(EventDispatcher, ListenerAddedDuringDeliveryWaitsForTheNextDispatch) {
    auto d = std::make_shared<EventDispatcher>();
    EventLog log;
    // The dispatch goes through the list as it was at the start. "late" is first called by the
    // second dispatch, and what that dispatch adds has to wait in turn.
    d->addEventListener("t", Listener::keyed(&log, 100, [&](Event&) {
        log.lines.push_back("first");
        d->addEventListener("t", log.listener("late"));
    }));
    Event e("t");
    d->dispatchEvent(e);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first"}));
    d->dispatchEvent(e);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first", "first", "late t ?"}));
}

TEST(EventDispatcher, ListenerRemovedDuringDeliveryIsStillCalledThen) {
    auto d = std::make_shared<EventDispatcher>();
    EventLog log;
    Listener second = log.listener("second");
    d->addEventListener("t", Listener::keyed(&log, 100, [&](Event&) {
        log.lines.push_back("first");
        d->removeEventListener("t", second);
    }));
    d->addEventListener("t", second);
    Event e("t");
    d->dispatchEvent(e);
    d->dispatchEvent(e);
    // The first dispatch still calls the second listener although it was removed a moment before;
    // the next dispatch no longer does.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first", "second t ?", "first"}));
}

// A delivery that starts inside another one on the same list sees the list
// as it is then; the outer one goes on with the list as it found it.
TEST(EventDispatcher, NestedDeliveryOnTheSameListSeesRemovalsAndAdditionsMadeBeforeIt) {
    auto d = std::make_shared<EventDispatcher>();
    EventLog log;
    Listener second = log.listener("second");
    Listener third = log.listener("third");
    Listener late = log.listener("late");
    int depth = 0;
    d->addEventListener("t", Listener::keyed(&log, 100, [&](Event&) {
        log.lines.push_back("first " + std::to_string(depth));
        // Only the outermost call changes the list and dispatches again. Without this check the
        // nested dispatch would call this listener without end.
        if (depth++ > 0) return;
        d->removeEventListener("t", third);
        d->addEventListener("t", late);
        // At this point the list is first, second, late, so the nested delivery writes "first 1",
        // "second" and "late" before the outer one continues.
        Event nested("t");
        d->dispatchEvent(nested);
        // Removed and listed again: a new entry at the end.
        d->addEventListener("t", third);
    }));
    d->addEventListener("t", second);
    d->addEventListener("t", third);
    Event e("t");
    d->dispatchEvent(e);
    // The last two lines come from the outer delivery, which still runs first, second, third: it
    // calls third although it was removed and listed again, and does not call late.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first 0", "first 1", "second t ?", "late t ?", "second t ?",
                                                   "third t ?"}));
    log.lines.clear();
    d->dispatchEvent(e);
    // Here third comes after late, because listing it again put it at the end.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first 2", "second t ?", "late t ?", "third t ?"}));
    // Every listener removed during a delivery: none is left once it ends.
    d->addEventListener("u", Listener::keyed(&log, 200, [&](Event&) {
        d->removeEventListener("u", Listener::keyed(&log, 200, [] {}));
        d->removeEventListener("u", second);
        // hasEventListener() answers from the changed list at once, even though the delivery is
        // still under way.
        EXPECT_FALSE(d->hasEventListener("u"));
    }));
    d->addEventListener("u", second);
    Event u("u");
    d->dispatchEvent(u);
    EXPECT_FALSE(d->hasEventListener("u"));
}

TEST(EventDispatcher, ListenerMayRemoveItself) {
    auto d = std::make_shared<EventDispatcher>();
    EventLog log;
    // The key and slot 100 are what identify this listener, so it can be removed from inside with
    // an empty callable in place of its own.
    Listener self = Listener::keyed(&log, 100, [&](Event&) {
        log.lines.push_back("once");
        d->removeEventListener("t", Listener::keyed(&log, 100, [] {}));
    });
    d->addEventListener("t", self);
    d->addEventListener("t", log.listener("next"));
    Event e("t");
    d->dispatchEvent(e);
    d->dispatchEvent(e);
    // Removing the running listener does not make the delivery skip the one after it: "next" is
    // called in both dispatches.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"once", "next t ?", "next t ?"}));
}

TEST(EventDispatcher, ReferenceListenersRunFirstAndSurviveRemoveEventListeners) {
    auto d = std::make_shared<EventDispatcher>();
    EventLog log;
    // Added first, but it runs second: reference listeners come before ordinary ones whatever the
    // order of adding.
    log.on(*d, "t", "ordinary");
    QuandrelInternal::addReferenceEventListener(*d, "t", log.listener("reference"));
    Event e("t");
    d->dispatchEvent(e);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"reference t ?", "ordinary t ?"}));

    // Without a type this clears the ordinary listeners of the dispatcher; the reference listener
    // stays and still counts for hasEventListener().
    d->removeEventListeners();
    EXPECT_TRUE(d->hasEventListener("t"));
    log.lines.clear();
    d->dispatchEvent(e);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"reference t ?"}));
}

TEST(EventDispatcher, RemoveEventListenersOfOneType) {
    auto d = std::make_shared<EventDispatcher>();
    EventLog log;
    log.on(*d, "a", "a");
    log.on(*d, "b", "b");
    // Only the list for "a" is cleared; "b" on the same dispatcher keeps its listener.
    d->removeEventListeners("a");
    EXPECT_FALSE(d->hasEventListener("a"));
    EXPECT_TRUE(d->hasEventListener("b"));
    d->removeEventListener("none", log.listener("x"));  // nothing happens
    EXPECT_TRUE(d->hasEventListener("b"));
}

TEST(EventDispatcher, ReferenceListenerCannotStopTheEvent) {
    auto d = std::make_shared<EventDispatcher>();
    EventLog log;
    // Declared outside the try block so that its target can be read after the error.
    Event e("t");
    QuandrelInternal::addReferenceEventListener(*d, "t", Listener::keyed(&log, 100, [](Event& ev) {
        ev.stopPropagation();
    }));
    QuandrelInternal::addReferenceEventListener(*d, "t", log.listener("second reference"));
    log.on(*d, "t", "ordinary");
    try {
        d->dispatchEvent(e);
        FAIL() << "no error";
    } catch (const runtime::error::Error& err) {
        EXPECT_STREQ(err.what(), "reference listener cannot stop event propagation");
        EXPECT_STREQ(err.name(), "Error");
    }
    // The error comes straight after the listener that tried to stop the event, so neither the
    // second reference listener nor the ordinary one was called.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(e.target(), d.get());
}

TEST(EventDispatcher, EventWithoutListenersIsLeftUnchanged) {
    auto d = std::make_shared<EventDispatcher>();
    Event e("t");
    d->dispatchEvent(e);
    // The type was never listened for here, so the dispatch ends before it touches the event.
    EXPECT_EQ(e.target(), nullptr);
    // A list that became empty still counts as a list: the target is set.
    Counter c;
    d->addEventListener("t", Listener::of(&c, &Counter::onEvent));
    d->removeEventListener("t", Listener::of(&c, &Counter::onEvent));
    d->dispatchEvent(e);
    EXPECT_EQ(e.target(), d.get());
    // The current target is set only while listeners are being called, and cleared afterwards.
    EXPECT_EQ(e.currentTarget(), nullptr);
}

TEST(EventDispatcher, NestedDispatchOnAnotherDispatcherRestoresTheTarget) {
    auto a = std::make_shared<EventDispatcher>();
    auto b = std::make_shared<EventDispatcher>();
    std::vector<const quandrel::event::IEventDispatcher*> targets;
    Event e("t");
    b->addEventListener("t", Listener::keyed(&targets, [&](Event& ev) { targets.push_back(ev.target()); }));
    // The same event is passed on to b from within a's delivery. b's listener must see b as the
    // target, and once that call returns a's listener must see a again.
    a->addEventListener("t", Listener::keyed(&targets, [&](Event& ev) {
        b->dispatchEvent(ev);
        targets.push_back(ev.target());
    }));
    a->dispatchEvent(e);
    EXPECT_EQ(targets, (std::vector<const quandrel::event::IEventDispatcher*>{b.get(), a.get()}));
    EXPECT_EQ(e.target(), a.get());
    // The nested dispatch and the outer one have both ended, so the event counts as free again.
    EXPECT_FALSE(e.isDispatching());
}

TEST(EventDispatcher, TypedListenerMeetsAnotherEventClass) {
    auto d = std::make_shared<EventDispatcher>();
    Counter c;
    // onStep() takes a derived event class, while listeners are found by type text alone, so an
    // event of the wrong class can reach it.
    d->addEventListener("step", Listener::of(&c, &Counter::onStep));
    Event plain("step");
    // The type text matches but the class does not: the dispatch throws and onStep() is not run.
    EXPECT_THROW(d->dispatchEvent(plain), runtime::error::TypeError);
    quandrel::core::SceneStepEvent step;
    d->dispatchEvent(step);
    // One line only, from the second dispatch. A newly made step event has a dt of 0, which
    // std::to_string writes with six decimals.
    EXPECT_EQ(c.seen, (std::vector<std::string>{"dt=0.000000"}));
}

TEST(EventDispatcher, ListenerOfAnObjectThatIsGoneIsPassedOver) {
    auto d = std::make_shared<EventDispatcher>();
    auto c = std::make_shared<Counter>();
    d->addEventListener("t", Listener::of(c.get(), &Counter::onEvent));
    Event e("t");
    d->dispatchEvent(e);
    EXPECT_EQ(c->calls, 1);
    c.reset();
    d->dispatchEvent(e);  // nothing to call; no crash
    // The entry remains listed after its object has gone; the dispatch passes over it but does not
    // take it out.
    EXPECT_TRUE(d->hasEventListener("t"));
}

TEST(EventDispatcher, BubblingEventOnAPlainDispatcherReachesOnlyIt) {
    auto d = std::make_shared<EventDispatcher>();
    EventLog log;
    log.on(*d, "b", "d");
    // The event may bubble, but a plain dispatcher has no parent to pass it to.
    Event e("b", true);
    d->dispatchEvent(e);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"d b ?"}));
}

// ---- bubbling through nodes

namespace {

// Builds top, mid and leaf, each the parent of the next. The struct also holds every node itself,
// so a listener can move one without destroying it.
struct Chain {
    std::shared_ptr<ContainerNode> top = Node::create<ContainerNode>("top");
    std::shared_ptr<ContainerNode> mid = Node::create<ContainerNode>("mid");
    std::shared_ptr<Node> leaf = Node::create<Node>("leaf");
    Chain() {
        top->addNode(mid);
        mid->addNode(leaf);
    }
};

}  // namespace

TEST(EventBubbling, GoesFromTheTargetToTheTop) {
    Chain c;
    EventLog log;
    log.on(*c.top, "b", "top");
    log.on(*c.mid, "b", "mid");
    log.on(*c.leaf, "b", "leaf");
    Event bubbling("b", true);
    c.leaf->dispatchEvent(bubbling);
    // The order is that of the climb, and the last word stays "leaf" because the target does not
    // change on the way.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"leaf b leaf", "mid b leaf", "top b leaf"}));

    // A non-bubbling event reaches the node only.
    log.lines.clear();
    Event flat("b");
    c.leaf->dispatchEvent(flat);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"leaf b leaf"}));
}

TEST(EventBubbling, CurrentTargetFollowsTheChain) {
    Chain c;
    std::vector<std::string> seen;
    // One callable is used on two nodes, with a different slot on each. It reads the current
    // target, which does change as the event climbs.
    auto record = [&](Event& e) { seen.push_back(EventLog::nameOf(e.currentTarget())); };
    c.leaf->addEventListener("b", Listener::keyed(&seen, 1, record));
    c.top->addEventListener("b", Listener::keyed(&seen, 2, record));
    Event e("b", true);
    c.leaf->dispatchEvent(e);
    // mid has no listener and leaves no entry; the event still goes past it to top.
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "top"}));
}

TEST(EventBubbling, StopPropagationVersusStopImmediatePropagation) {
    struct Case {
        bool immediate;
        std::vector<std::string> expected;
    };
    for (const Case& k : {Case{false, {"mid-1 b leaf", "mid-2 b leaf"}}, Case{true, {"mid-1 b leaf"}}}) {
        Chain c;
        EventLog log;
        c.mid->addEventListener("b", Listener::keyed(&log, 100, [&](Event& e) {
            log.lines.push_back("mid-1 b " + EventLog::nameOf(e.target()));
            // stopPropagation() lets the other listeners of mid finish and only keeps the event
            // from top. stopImmediatePropagation() cuts off mid-2 as well.
            k.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        }));
        log.on(*c.mid, "b", "mid-2");
        log.on(*c.top, "b", "top");
        Event e("b", true);
        c.leaf->dispatchEvent(e);
        EXPECT_EQ(log.lines, k.expected) << "immediate=" << k.immediate;
    }
}

TEST(EventBubbling, AncestorListenersAreReadWhenTheEventArrives) {
    Chain c;
    EventLog log;
    Listener doomed = log.listener("doomed");
    c.top->addEventListener("b", doomed);
    // Runs on the leaf, before the event gets to top. The list of top is read only on arrival, so
    // the removed listener is not called and the new one is, unlike a change to the list that is
    // being run.
    c.leaf->addEventListener("b", Listener::keyed(&log, 100, [&](Event&) {
        c.top->removeEventListener("b", doomed);
        c.top->addEventListener("b", log.listener("newcomer"));
    }));
    Event e("b", true);
    c.leaf->dispatchEvent(e);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"newcomer b leaf"}));
}

TEST(EventBubbling, ChainIsFixedBeforeAnyListenerRuns) {
    Chain c;
    EventLog log;
    auto other = Node::create<ContainerNode>("other");
    // Moves the leaf to another parent while its own listener runs. The event still goes to mid,
    // the parent at the time of the dispatch, and not to the new one.
    c.leaf->addEventListener("b", Listener::keyed(&log, 100, [&](Event&) { other->addNode(c.leaf); }));
    log.on(*c.mid, "b", "mid");
    log.on(*other, "b", "other");
    Event e("b", true);
    c.leaf->dispatchEvent(e);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"mid b leaf"}));
    // Proves that the move did take place, so the log above is not the result of a refused
    // addNode().
    EXPECT_EQ(c.leaf->parentNode(), other.get());
}

// Dispatchers with no list for the type are passed over; one that gets its
// first list from a listener that ran earlier in the same delivery is not.
TEST(EventBubbling, ListsMadeDuringTheDeliveryAreReadWhenTheEventArrives) {
    // The first and second lists are the logs of two dispatches in a row. With mid as the adder,
    // the leaf is silent the first time and is heard the second time, when its list exists before
    // the event sets out.
    struct Case {
        std::string adder;  // the node whose listener adds the others
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const std::vector<Case> cases = {
        {"leaf", {"leaf-adds b leaf", "mid b leaf", "top b leaf"},
         {"leaf-adds b leaf", "mid b leaf", "top b leaf"}},
        // The leaf's turn has passed when its list is made.
        {"mid", {"mid-adds b leaf", "top b leaf"}, {"leaf b leaf", "mid-adds b leaf", "top b leaf"}},
    };
    for (const Case& k : cases) {
        Chain c;
        EventLog log;
        Node* adder = k.adder == "leaf" ? static_cast<Node*>(c.leaf.get()) : c.mid.get();
        // Made once, outside the adding listener, so that adding them again in the second dispatch
        // lists nobody twice.
        Listener toLeaf = log.listener("leaf");
        Listener toMid = log.listener("mid");
        Listener toTop = log.listener("top");
        adder->addEventListener("b", Listener::keyed(&log, 100, [&](Event& e) {
            log.lines.push_back(k.adder + "-adds b " + EventLog::nameOf(e.target()));
            if (k.adder != "leaf") {
                c.leaf->addEventListener("b", toLeaf);
            } else {
                c.mid->addEventListener("b", toMid);
            }
            c.top->addEventListener("b", toTop);
        }));
        Event e("b", true);
        c.leaf->dispatchEvent(e);
        EXPECT_EQ(log.lines, k.first) << k.adder;
        log.lines.clear();
        c.leaf->dispatchEvent(e.reset());
        EXPECT_EQ(log.lines, k.second) << k.adder;
    }
}

// Where nothing on the way listens, the delivery leaves the event as one to
// no one leaves it; a listener added on an ancestor later is called.
TEST(EventBubbling, ChainWithoutListenersOnlySetsTheTarget) {
    Chain c;
    EventLog log;
    // Many other types on the way: their lists tell nothing about "b".
    for (int i = 0; i < 100; ++i) {
        log.on(*c.mid, "other" + std::to_string(i), "other");
    }
    Event e("b", true);
    c.leaf->dispatchEvent(e);
    EXPECT_TRUE(log.lines.empty());
    // Unlike a plain dispatcher that was never listened to, a node with a bubbling event sets the
    // target even though nobody hears it.
    EXPECT_EQ(e.target(), c.leaf.get());
    EXPECT_EQ(e.currentTarget(), nullptr);
    EXPECT_FALSE(e.isDispatching());

    // Dispatched again from a listener of another dispatcher: its target is given back.
    auto outer = std::make_shared<EventDispatcher>();
    std::vector<const quandrel::event::IEventDispatcher*> targets;
    outer->addEventListener("b", Listener::keyed(&targets, [&](Event& ev) {
        // The chain still has no listener for "b", so this goes the way of a delivery to no one.
        // It must give back the outer dispatcher as target all the same.
        c.leaf->dispatchEvent(ev);
        targets.push_back(ev.target());
    }));
    outer->dispatchEvent(e.reset());
    EXPECT_EQ(targets, (std::vector<const quandrel::event::IEventDispatcher*>{outer.get()}));

    log.on(*c.top, "b", "top");
    // The earlier dispatches found nobody, and that result must not be remembered: the new
    // listener on top has to be reached.
    c.leaf->dispatchEvent(e.reset());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"top b leaf"}));

    // Removing every list of a type takes its mark away, not another type's.
    c.top->removeEventListeners("b");
    // The loop above listed "other7" on mid as well, so both mid and top should hear it, while the
    // "b" event sent first must leave no line.
    log.on(*c.top, "other7", "top");
    log.lines.clear();
    c.leaf->dispatchEvent(e.reset());
    Event other("other7", true);
    c.leaf->dispatchEvent(other);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"other other7 leaf", "top other7 leaf"}));
}

TEST(EventBubbling, AncestorsDroppedByAListenerStayAliveForTheDelivery) {
    auto top = Node::create<ContainerNode>("top");
    auto mid = Node::create<ContainerNode>("mid");
    auto leaf = Node::create<Node>("leaf");
    top->addNode(mid);
    mid->addNode(leaf);
    EventLog log;
    leaf->addEventListener("b", Listener::keyed(&log, 100, [&](Event&) {
        top.reset();  // the last owner of top, and through it of mid
        mid.reset();
    }));
    log.on(*top, "b", "top");
    Event e("b", true);
    leaf->dispatchEvent(e);
    // top is still called after its last owner let go of it in the leaf's listener, so the
    // dispatch itself holds the chain it climbs.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"top b leaf"}));
    // Once the dispatch has ended the ancestors are gone, and the leaf, which the test still owns,
    // has no parent.
    EXPECT_EQ(leaf->parentNode(), nullptr);
}

// A sender that keeps its event, dropped with that event by a listener of
// it (a game's controller removed by the menu event it sends): the dispatch
// unwinds on both, which go once it has ended, bubbling or not.
TEST(EventDispatcher, SenderAndItsKeptEventDroppedByAListenerLastTheDispatch) {
    // Owns the event it sends, so that dropping the sender drops the event too.
    struct Sender : EventDispatcher {
        std::shared_ptr<Event> kept;
    };
    for (const bool bubbles : {false, true}) {
        auto sender = std::make_shared<Sender>();
        sender->kept = std::make_shared<Event>("t", bubbles);
        // Weak pointers let the test see when the two are destroyed without keeping them alive.
        std::weak_ptr<Event> event = sender->kept;
        std::weak_ptr<Sender> gone = sender;
        EventLog log;
        int calls = 0;
        sender->addEventListener("t", Listener::keyed(&log, 1, [&](Event& e) {
            ++calls;
            sender.reset();  // the last owner of the sender and of its event
            // The last owner has just been reset, so only the running dispatch can still be
            // holding the sender.
            EXPECT_FALSE(gone.expired());
            EXPECT_EQ(e.type(), "t");
        }));
        // Called through a plain pointer and a reference, because the listener empties the shared
        // pointer during the call and neither of these owns anything.
        Sender* raw = sender.get();
        Event& e = *sender->kept;
        raw->dispatchEvent(e);
        EXPECT_EQ(calls, 1) << bubbles;
        // Both must be gone afterwards: what the dispatch held for its own duration has to be
        // released when it ends.
        EXPECT_TRUE(gone.expired()) << bubbles;
        EXPECT_TRUE(event.expired()) << bubbles;
    }
}

TEST(EventDispatcher, ListenerNeedsSomethingToCall) {
    // Typed null pointers, since a bare nullptr would not tell the templates which object or
    // function type is meant.
    Counter* none = nullptr;
    void (*noFunction)(Event&) = nullptr;
    // The error comes when the listener is built, before any dispatcher is involved.
    EXPECT_THROW(Listener::of(none, &Counter::onEvent), runtime::error::TypeError);
    EXPECT_THROW(Listener::of(noFunction), runtime::error::TypeError);
}

// Types are told apart by every character, whatever their length: short
// ones, ones of whole words and of words and a rest, and ones too long to be
// held inline, each against the same type with one character changed.
TEST(EventDispatcher, TypesDifferingInOneCharacterAreDifferentTypes) {
    for (size_t length : {1u, 7u, 8u, 9u, 16u, 20u, 21u, 39u, 40u, 57u}) {
        // Tries a change at each position in turn. For length 7 and position 2 the two types are
        // "eeeeeee" and "eexeeee"; the lengths add up to 218 such pairs.
        for (size_t changed = 0; changed < length; ++changed) {
            const std::string type(length, 'e');
            std::string other = type;
            other[changed] = 'x';
            auto d = std::make_shared<EventDispatcher>();
            Counter c;
            d->addEventListener(type, Listener::of(&c, &Counter::onEvent));
            Event e(other);
            d->dispatchEvent(e);
            EXPECT_EQ(c.calls, 0) << length << " " << changed;
            EXPECT_FALSE(d->hasEventListener(other)) << length << " " << changed;
            Event same(type);
            // Shows that the listener was reachable all along, so the zero above comes from the
            // changed character.
            d->dispatchEvent(same);
            EXPECT_EQ(c.calls, 1) << length << " " << changed;
            // Removing under the other type must not take the listener out of this one.
            d->removeEventListener(other, Listener::of(&c, &Counter::onEvent));
            EXPECT_TRUE(d->hasEventListener(type)) << length << " " << changed;
        }
    }
}

TEST(EventDispatcher, TreeTypesMadeByAnyCodeAreTheTreeTypes) {
    const std::vector<std::string> tree = {Event::ADDED_TO_PARENT, Event::REMOVED_FROM_PARENT, Event::ADDED_TO_SCENE,
                                           Event::REMOVED_FROM_SCENE};
    for (const std::string& type : tree) {
        // Texts built here, not the framework's own: listeners and events of
        // the same text meet, and no other tree type reaches them.
        auto d = std::make_shared<EventDispatcher>();
        Counter ordinary;
        Counter reference;
        // Copying character by character gives a text with its own storage, so a match cannot rest
        // on comparing addresses with the framework's constants.
        d->addEventListener(std::string(type.begin(), type.end()), Listener::of(&ordinary, &Counter::onEvent));
        QuandrelInternal::addReferenceEventListener(*d, std::string(type), Listener::of(&reference, &Counter::onEvent));
        // Sends all four types to a dispatcher that listens for one. Each listener should note
        // exactly one event, the one of its own type.
        for (const std::string& other : tree) {
            Event e(std::string(other.begin(), other.end()));
            d->dispatchEvent(e);
        }
        EXPECT_EQ(ordinary.seen, std::vector<std::string>{type});
        EXPECT_EQ(reference.seen, std::vector<std::string>{type});
        // Reference and ordinary listeners have separate calls for removal, and both must find
        // their entry by a text built here.
        QuandrelInternal::removeReferenceEventListener(*d, std::string(type),
                                                       Listener::of(&reference, &Counter::onEvent));
        d->removeEventListener(std::string(type), Listener::of(&ordinary, &Counter::onEvent));
        Event again(type);
        d->dispatchEvent(again);
        // Still 1 after the last dispatch, so both removals took effect.
        EXPECT_EQ(ordinary.calls, 1) << type;
        EXPECT_EQ(reference.calls, 1) << type;
        // The lists stay, empty: the dispatch went past its first step.
        EXPECT_EQ(again.target(), d.get()) << type;
    }
}
