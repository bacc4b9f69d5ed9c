#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "quandrel/game/GameLoopEvent.h"
#include "quandrel/game/GameLoopNode.h"
#include "quandrel/game/RecordingAction.h"

using quandrel::QuandrelInternal;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::event::Event;
using quandrel::event::Listener;
using quandrel::game::GameLoopEvent;
using quandrel::game::GameLoopNode;
using quandrel::tests::formatTime;
using quandrel::tests::RecordingAction;
using Journal = std::vector<std::string>;

namespace {

struct Stage {
    std::shared_ptr<SceneNode> scene = Node::create<SceneNode>();
    std::shared_ptr<GameLoopNode> loop = Node::create<GameLoopNode>();
    Journal journal;
    Stage() {
        scene->start();
        scene->addNode(loop);
    }
    void step(double dt) { QuandrelInternal::step(*scene, dt); }
    std::shared_ptr<RecordingAction> add(std::string name, int32_t priority = RecordingAction::DEFAULT_PRIORITY) {
        auto a = Node::create<RecordingAction>(&journal, std::move(name), priority);
        a->setAutoReset(false);
        loop->addNode(a);
        return a;
    }
    // The names of the actions in the order their updates ran in one step.
    std::string runOrder(double dt = 0.5) {
        journal.clear();
        step(dt);
        std::string order;
        for (const std::string& line : journal) {
            const auto dot = line.find(".actionUpdated");
            if (dot != std::string::npos) {
                order += line.substr(0, dot);
            }
        }
        return order;
    }
};

}  // namespace

TEST(GameLoopNode, EqualPrioritiesRunInBisectionOrder) {
    struct Row {
        std::vector<int32_t> priorities;
        std::string expected;
    };
    const Row rows[] = {
        {{1, 1, 1, 1}, "CDBA"},
        {{1, 1, 1, 1, 1}, "CEDBA"},
        {{1, 1}, "BA"},
        {{5, 5, 1, 5, 9, 5}, "CDFBAE"},
        {{3, 2, 1}, "CBA"},
        {{}, ""},
    };
    for (const Row& row : rows) {
        Stage s;
        std::string name = "A";
        for (int32_t p : row.priorities) {
            s.add(name, p);
            ++name[0];
        }
        EXPECT_EQ(s.runOrder(), row.expected);
    }
    // With the default priority the action added later runs first.
    Stage s;
    s.add("J");
    s.add("R");
    EXPECT_EQ(s.runOrder(), "RJ");
}

TEST(GameLoopNode, EventsOfAPass) {
    Stage s;
    Journal& j = s.journal;
    s.loop->addEventListener(GameLoopEvent::PRE_LOOP, Listener::keyed(&j, 1, [&](Event& e) {
        EXPECT_EQ(static_cast<GameLoopEvent&>(e).gameLoop(), s.loop.get());
        j.push_back("pre");
    }));
    s.loop->addEventListener(GameLoopEvent::POST_LOOP, Listener::keyed(&j, 2, [&] { j.push_back("post"); }));
    // An empty loop still announces every pass.
    s.step(0.5);
    EXPECT_EQ(j, (Journal{"pre", "post"}));

    // A step of 0 sends both events, but nothing starts or counts time.
    auto a = s.add("A");
    j.clear();
    s.step(0);
    EXPECT_EQ(j, (Journal{"pre", "post"}));
    EXPECT_EQ(a->totalTime(), 0);
    j.clear();
    s.step(0.5);
    EXPECT_EQ(j, (Journal{"pre", "A.actionStarted", "A.stepStarted", "A.actionUpdated 0.5", "post"}));
}

TEST(GameLoopNode, PausedLoopRebuildsTheOrderButRunsNothing) {
    Stage s;
    int events = 0;
    s.loop->addEventListener(GameLoopEvent::PRE_LOOP, Listener::keyed(&events, [&] { ++events; }));
    auto a = s.add("A");
    auto b = s.add("B");
    s.loop->setPaused(true);
    EXPECT_EQ(s.runOrder(), "");
    EXPECT_EQ(events, 0);
    EXPECT_EQ(a->totalTime(), 0);
    // The paused pass rebuilt the order (B, A); a move changes nothing, so
    // after the pause the rebuilt order holds. A rebuild from [B, A] now
    // would give A, B.
    s.loop->setNodeIndex(b.get(), 0);
    s.loop->setPaused(false);
    EXPECT_EQ(s.runOrder(0.25), "BA");
    // The paused time is not replayed.
    EXPECT_EQ(a->totalTime(), 0.25);
    EXPECT_EQ(events, 1);
}

TEST(GameLoopNode, TimeScaleDivides) {
    Stage s;
    auto a = s.add("A");
    s.loop->setTimeScale(4);
    s.journal.clear();
    s.step(0.1);
    EXPECT_EQ(s.journal.back(), "A.actionUpdated " + formatTime(0.1 / 4));
    EXPECT_EQ(a->totalTime(), 0.025);
}

TEST(GameLoopNode, OnlyDirectChildActionsRun) {
    Stage s;
    auto box = Node::create<ContainerNode>("Box");
    auto hidden = Node::create<RecordingAction>(&s.journal, "H");
    box->addNode(hidden);
    s.loop->addNode(box);
    auto a = s.add("A");
    EXPECT_EQ(s.runOrder(), "A");
    // An action added below a child leaves the order as it was.
    box->addNode(Node::create<RecordingAction>(&s.journal, "I"));
    EXPECT_EQ(s.runOrder(), "A");
}

TEST(GameLoopNode, MovingAChildKeepsTheOrderUntilAnAdditionOrRemoval) {
    Stage s;
    auto a = s.add("A");
    auto b = s.add("B");
    auto c = s.add("C");
    EXPECT_EQ(s.runOrder(), "CBA");
    s.loop->swapNodes(a.get(), c.get());
    s.loop->addNode(b);  // already a child: a move
    EXPECT_EQ(s.runOrder(), "CBA");
    // Children are now C, A, B; a removal makes the order stale.
    s.loop->removeNode(a);
    EXPECT_EQ(s.runOrder(), "BC");
}

TEST(GameLoopNode, ChangesDuringAPassTakeEffectInTheNext) {
    Stage s;
    auto first = s.add("F", 1);
    auto second = s.add("S", 2);
    std::shared_ptr<RecordingAction> late;
    first->onUpdate = [&](RecordingAction&, double) {
        if (!late) {
            late = Node::create<RecordingAction>(&s.journal, "L", 0);
            s.loop->addNode(late);
            s.loop->removeNode(second);
        }
    };
    // The removed action still runs once; the added one waits for the next pass.
    EXPECT_EQ(s.runOrder(), "FS");
    EXPECT_EQ(s.runOrder(), "LF");
}

TEST(GameLoopNode, FinishedActionsLeaveTheLoop) {
    Stage s;
    auto a = s.add("A");
    a->setAutoReset(true);
    a->onUpdate = [](RecordingAction& self, double) { self.finishAction(); };
    // Reset by the action's own advance; the loop's own test finds nothing left to do.
    s.step(0.5);
    EXPECT_EQ(a->parentNode(), nullptr);
    EXPECT_EQ(s.runOrder(), "");
}

TEST(GameLoopNode, RunsOnlyInAScene) {
    Stage s;
    auto a = s.add("A");
    auto loop = s.loop;
    s.scene->removeNode(loop);
    EXPECT_EQ(s.runOrder(), "");
    // Entering with an ancestor works too.
    auto holder = Node::create<ContainerNode>("Holder");
    holder->addNode(loop);
    s.scene->addNode(holder);
    EXPECT_EQ(s.runOrder(), "A");
    // A loop never heard of a scene does nothing either.
    Journal j;
    auto free = Node::create<GameLoopNode>("Free");
    free->addNode(Node::create<RecordingAction>(&j, "X"));
    s.step(0.5);
    EXPECT_TRUE(j.empty());
}
