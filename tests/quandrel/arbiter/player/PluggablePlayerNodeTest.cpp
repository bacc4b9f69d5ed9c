/*
 * Drives a seat whose answers come from plugins and checks which plugin is asked, when its hooks
 * run and what the seat does with the result. Scripted plugins append their hooks to a shared
 * journal, so the tests can compare the exact order of activation, processing and deactivation.
 * Plugins are offered a request in the order they were registered; the first to accept is
 * activated and processes it, and its result decides whether the seat finishes, stays paused or
 * starts another pass. The last test runs the same hand-over inside a live asynchronous arbiter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "quandrel/arbiter/player/PlayerPluginNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/support/ToyGame.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "support/ArbiterProbe.h"
#include "support/ExpectError.h"

using quandrel::arbiter::ArbiterNode;
using quandrel::arbiter::AsyncArbiterNode;
using quandrel::arbiter::player::PluggablePlayerNode;
using quandrel::arbiter::player::PlayerPluginNode;
using quandrel::arbiter::request::Request;
using quandrel::core::Node;
using quandrel::tests::arbiter::PickRequest;
using quandrel::tests::arbiter::ToyGame;
using runtime::Value;

namespace {

// A plugin that accepts and answers as told and writes its hooks to a journal.
class JournalPlugin : public PlayerPluginNode {
    ORVIK_CLASS(JournalPlugin)
public:
    JournalPlugin(std::string name, std::vector<std::string>* journal) : PlayerPluginNode(std::move(name)), _journal(journal) {}

    // Counts the offer before deciding, so refusals show in the count too. Without a script the
    // plugin accepts, so a test scripts just the plugins that should refuse.
    bool canHandleRequest(const std::shared_ptr<Request>& request) override {
        ++offered;
        // The request offered must be the one the plugin also reaches through its seat.
        EXPECT_EQ(request, this->request());
        return accepts ? accepts() : true;
    }
    // The journal line is written before the script runs, so a result that pauses or asks for
    // re-evaluation still leaves its "process" entry. Without a script the plugin reports its own
    // request as processed.
    Value processRequest() override {
        ++processed;
        _journal->push_back("process " + name());
        return answer ? answer(*this) : Value(ArbiterNode::requestProcessedResponse(request()));
    }
    void activate() override { _journal->push_back("activate " + name()); }
    void deactivate() override { _journal->push_back("deactivate " + name()); }

    std::function<bool()> accepts;
    std::function<Value(JournalPlugin&)> answer;
    int offered = 0;
    int processed = 0;

private:
    // Borrowed, not owned. The plugins of one test share a journal, which makes the order between
    // plugins visible as well as the order within one.
    std::vector<std::string>* _journal;
};
ORVIK_DEFINE_CLASS(JournalPlugin, "tests.arbiter.plugins::JournalPlugin", PlayerPluginNode)

struct Seat {
    // The request is set before a plugin is added, so a test can ask the seat straight after
    // setting up its plugins.
    Seat() : seat(Node::create<PluggablePlayerNode>("Red")), request(std::make_shared<PickRequest>(0)) {
        seat->setRequest(request);
    }
    // Registration order is the order of the offers: add first what should be asked first.
    std::shared_ptr<JournalPlugin> add(const std::string& name) {
        auto plugin = Node::create<JournalPlugin>(name, &journal);
        seat->registerPlugin(plugin);
        return plugin;
    }
    std::shared_ptr<PluggablePlayerNode> seat;
    std::shared_ptr<PickRequest> request;
    std::vector<std::string> journal;
};

const char* kInfiniteLoop = "infinite loop detected - no plugin can handle the request";

}  // namespace

// A pass without a taker is repeated, and the limit on passes turns this into the error. A seat
// with no plugins at all ends with the same error.
TEST(PluggablePlayerNode, WithoutAnAcceptingPluginGivesUpAfter9999Passes) {
    Seat none;
    EXPECT_ERROR(none.seat->processRequest(), runtime::error::Error, kInfiniteLoop);

    Seat refusing;
    auto first = refusing.add("first");
    auto second = refusing.add("second");
    first->accepts = second->accepts = [] { return false; };
    EXPECT_ERROR(refusing.seat->processRequest(), runtime::error::Error, kInfiniteLoop);
    // Both plugins are offered the request once in each pass, so both counts reach the full 9999.
    EXPECT_EQ(first->offered, 9999);
    EXPECT_EQ(second->offered, 9999);
    // Refusing runs neither hook: activation waits until a plugin has accepted.
    EXPECT_TRUE(refusing.journal.empty());
}

TEST(PluggablePlayerNode, APluginThatAlwaysReevaluatesIsCalled9999Times) {
    Seat s;
    auto loop = s.add("loop");
    auto later = s.add("later");
    loop->answer = [](JournalPlugin&) { return PluggablePlayerNode::reevaluateActivePluginResult(); };
    EXPECT_ERROR(s.seat->processRequest(), runtime::error::Error, kInfiniteLoop);
    EXPECT_EQ(loop->processed, 9999);
    EXPECT_EQ(later->offered, 0);  // each pass ends at once
    // It stays active through the re-evaluations and was activated once.
    EXPECT_EQ(s.journal.front(), "activate loop");
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "activate loop"), 1);
    // The error leaves the active plugin set; resetActivePlugin is what clears it.
    EXPECT_EQ(s.seat->activePlugin(), loop);
}

TEST(PluggablePlayerNode, TheFirstAcceptingPluginAnswersAndIsDeactivated) {
    Seat s;
    auto refusing = s.add("refusing");
    refusing->accepts = [] { return false; };
    // A child that is no plugin sits between the two and must be passed over without ending the
    // pass.
    s.seat->addNode(Node::create<Node>("not a plugin"));
    auto answering = s.add("answering");
    auto last = s.add("last");
    Value answer = s.seat->processRequest();
    EXPECT_EQ(answer.as<Request>(), s.request);
    EXPECT_EQ(s.journal, (std::vector<std::string>{"activate answering", "process answering", "deactivate answering"}));
    EXPECT_EQ(s.seat->activePlugin(), nullptr);
    // The pass stops at the plugin that accepted, so the one behind it is not offered the request.
    EXPECT_EQ(last->offered, 0);
    // The next request activates its accepting plugin again.
    s.seat->processRequest();
    // Three hooks for each of two requests make 6 entries, so index 3 opens the second round.
    EXPECT_EQ(s.journal.size(), 6u);
    EXPECT_EQ(s.journal[3], "activate answering");
}

// In pass one the producer accepts, sets the flag and asks for re-evaluation, which keeps it
// active. In pass two it refuses because of the flag and the sender accepts; this change of plugin
// is what deactivates the producer, before the sender is activated.
TEST(PluggablePlayerNode, AReevaluatingPluginPassedOverIsDeactivatedJustBeforeTheOther) {
    Seat s;
    auto producer = s.add("producer");
    auto sender = s.add("sender");
    bool produced = false;
    producer->accepts = [&] { return !produced; };
    producer->answer = [&](JournalPlugin&) {
        produced = true;
        return PluggablePlayerNode::reevaluateActivePluginResult();
    };
    s.seat->processRequest();
    EXPECT_EQ(s.journal, (std::vector<std::string>{"activate producer", "process producer", "deactivate producer",
                                                   "activate sender", "process sender", "deactivate sender"}));
}

TEST(PluggablePlayerNode, APausingPluginStaysActive) {
    Seat s;
    auto earlier = s.add("earlier");
    auto waiting = s.add("waiting");
    // Captured by reference, so flipping it later changes the earlier plugin's reply without
    // registering anything anew.
    bool earlierAccepts = false;
    earlier->accepts = [&] { return earlierAccepts; };
    waiting->answer = [](JournalPlugin&) { return ArbiterNode::pauseExecutionResponse(); };
    EXPECT_EQ(s.seat->processRequest().string(), "pauseExecutionResponse");
    EXPECT_EQ(s.seat->activePlugin(), waiting);
    // Asked again with the same plugin first: it is not activated twice.
    EXPECT_EQ(s.seat->processRequest().string(), "pauseExecutionResponse");
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "activate waiting"), 1);
    // Asked again with an earlier plugin accepting first: the paused one is
    // deactivated before the earlier one is activated.
    earlierAccepts = true;
    // Cleared so that the comparison covers the third call alone.
    s.journal.clear();
    s.seat->processRequest();
    EXPECT_EQ(s.journal, (std::vector<std::string>{"deactivate waiting", "activate earlier", "process earlier",
                                                   "deactivate earlier"}));
}

TEST(PluggablePlayerNode, ResetDeactivatesAndForgetsTheActivePlugin) {
    Seat s;
    auto waiting = s.add("waiting");
    waiting->answer = [](JournalPlugin&) { return ArbiterNode::pauseExecutionResponse(); };
    // With no active plugin a reset does nothing, so no hook is written.
    s.seat->resetActivePlugin();
    EXPECT_TRUE(s.journal.empty());
    s.seat->processRequest();
    s.seat->resetActivePlugin();
    EXPECT_EQ(s.seat->activePlugin(), nullptr);
    EXPECT_EQ(s.journal.back(), "deactivate waiting");
    // The reset before this one forgot the plugin, so a second reset must not run its deactivate
    // hook again.
    s.seat->resetActivePlugin();
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "deactivate waiting"), 1);
}

TEST(PluggablePlayerNode, PluginsReachTheirSeatsArbiterAndRequest) {
    Seat s;
    auto plugin = s.add("plugin");
    EXPECT_EQ(plugin->player(), s.seat.get());
    EXPECT_EQ(plugin->request(), s.request);
    auto arbiter = Node::create<ArbiterNode>();
    // A plugin keeps no arbiter or request of its own here: what is set on it arrives at the seat.
    plugin->setArbiter(arbiter);
    EXPECT_EQ(s.seat->arbiter(), arbiter);
    auto other = std::make_shared<PickRequest>(4);
    plugin->setRequest(other);
    EXPECT_EQ(s.seat->request(), other);
    // Without a seat there is nothing to reach through, and the three getters give null instead of
    // failing.
    s.seat->unregisterPlugin(plugin);
    EXPECT_EQ(plugin->player(), nullptr);
    EXPECT_EQ(plugin->arbiter(), nullptr);
    EXPECT_EQ(plugin->request(), nullptr);

    // The base class supplies a default name but no behaviour: both request methods throw until a
    // subclass overrides them.
    auto base = Node::create<PlayerPluginNode>();
    EXPECT_EQ(base->name(), "PlayerPlugin");
    EXPECT_ERROR(base->canHandleRequest(other), runtime::error::Error,
                 "this method has to be implemented by a subclass");
    EXPECT_ERROR(base->processRequest(), runtime::error::Error, "this method has to be implemented by a subclass");
    EXPECT_STREQ(PluggablePlayerNode::REEVALUATE_ACTIVE_PLUGIN_RESULT, "reevaluateActivePluginResult");
}

TEST(PluggablePlayerNode, APluginPausesTheLiveArbiterAndResumesItLater) {
    // Two pluggable seats play the toy game; "A"'s plugin first pauses while
    // its answer is being "produced", then hands over to a sender plugin.
    ToyGame game(false, 2);
    // The game's own seats go first, so that the two pluggable ones are the only players.
    game.players->removeNodes();
    std::vector<std::string> journal;
    auto red = Node::create<PluggablePlayerNode>("A");
    auto blue = Node::create<PluggablePlayerNode>("B");
    auto thinker = Node::create<JournalPlugin>("thinker", &journal);
    auto sender = Node::create<JournalPlugin>("sender", &journal);
    auto plain = Node::create<JournalPlugin>("plain", &journal);
    red->registerPlugin(thinker);
    red->registerPlugin(sender);
    blue->registerPlugin(plain);
    game.players->registerPlayer(red);
    game.players->registerPlayer(blue);
    // Kept from the first call so the test can resume from outside the plugin. While it is null
    // the thinker has not been asked yet.
    std::shared_ptr<quandrel::arbiter::ArbiterNode> paused;
    bool ready = false;
    // Once the answer is ready the thinker refuses, which is what passes the resumed request on to
    // the sender.
    thinker->accepts = [&] { return !ready; };
    thinker->answer = [&](JournalPlugin& p) {
        if (!paused) {
            paused = p.arbiter();
            return paused->pauseExecutionResponse();
        }
        return PluggablePlayerNode::reevaluateActivePluginResult();
    };
    sender->answer = [](JournalPlugin& p) {
        // Writes the answer into the request itself; the arbiter then receives that same request
        // as processed.
        std::dynamic_pointer_cast<PickRequest>(p.request())->value = 7;
        return Value(ArbiterNode::requestProcessedResponse(p.request()));
    };
    auto arbiter = game.addArbiter<AsyncArbiterNode>("Arbiter");
    game.startScene();
    game.pushGame();
    arbiter->beginExecution();
    // The thinker is asked within this step and its pause stops the arbiter, with one pause
    // outstanding.
    game.step();
    EXPECT_ARBITER_PAUSED_BY(*arbiter, 1);
    EXPECT_EQ(paused, arbiter);
    // The answer is ready: the plugin resumes through the arbiter it kept.
    ready = true;
    paused->resumeExecution();
    game.step();
    // The sender set 7 for the first turn. The plain plugin hands its request back untouched, so
    // the second pick keeps -1, the value of an unanswered request.
    EXPECT_EQ(game.model.picks, (std::vector<int32_t>{7, -1}));
    // The thinker's deactivation comes after the resume, as a paused plugin stays active; one
    // "process thinker" shows that it was not asked to process again.
    EXPECT_EQ(journal, (std::vector<std::string>{"activate thinker", "process thinker", "deactivate thinker",
                                                 "activate sender", "process sender", "deactivate sender",
                                                 "activate plain", "process plain", "deactivate plain"}));
    EXPECT_ARBITER_IDLE(*arbiter);
}
