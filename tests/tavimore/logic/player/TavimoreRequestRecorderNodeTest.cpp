// Undo on the request log, and the playback proxy that answers from it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerPluginNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/player/auto/AutoPlayerProxyNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"

using quandrel::arbiter::request::Request;
using quandrel::core::Node;
using tavimore::logic::player::TavimorePlayerNode;
using tavimore::logic::player::TavimoreRequestPlaybackProxyNode;
using tavimore::logic::player::TavimoreRequestRecorderNode;
using tavimore::logic::player::auto_::AutoPlayerProxyNode;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;

namespace {

// A log from a script: per answer the seat and whether it is an action choice.
struct Answer {
    std::string seat;
    // True makes the entry an action choice, the kind of answer at which an undo stops; false
    // makes it a discovery answer.
    bool choice;
};

// Builds the log directly, without a game. Positions run on across both seats, so the index in the
// list is also the entry's index in the log, and the numbers expected by the tests can be counted
// off the list.
std::shared_ptr<TavimoreRequestRecorderNode> recorderWith(const std::vector<Answer>& answers) {
    auto recorder = Node::create<TavimoreRequestRecorderNode>();
    for (size_t i = 0; i < answers.size(); ++i) {
        std::shared_ptr<Request> answer;
        if (answers[i].choice) {
            answer = std::make_shared<ChooseActionRequest>();
        } else {
            // The position is passed on as the request's argument, so discovery answers in one log
            // differ from each other.
            answer = std::make_shared<DiscoveryRequest>(static_cast<int32_t>(i));
        }
        recorder->appendRequest(answers[i].seat, static_cast<int32_t>(i), answer);
    }
    return recorder;
}

// Short forms that let a log be read as a row of turns, one letter per seat, with true marking an
// action choice.
Answer F(bool choice = false) {
    return {"First", choice};
}
Answer S(bool choice = false) {
    return {"Second", choice};
}

// A plugin that pauses, so that it stays the seat's active plugin.
class HoldingPlugin : public quandrel::arbiter::player::PlayerPluginNode {
    ORVIK_CLASS(HoldingPlugin)
public:
    HoldingPlugin() : PlayerPluginNode("HoldingPlugin") {}
    // Accepts any request, so the seat picks this plugin whatever the test asks.
    bool canHandleRequest(const std::shared_ptr<Request>&) override { return true; }
    runtime::Value processRequest() override {
        // Shows whether a request got through to the seat's plugin; playback must leave the number
        // alone.
        ++asked;
        return quandrel::arbiter::ArbiterNode::pauseExecutionResponse();
    }
    int asked = 0;
};
ORVIK_DEFINE_CLASS(HoldingPlugin, "tests.roots::HoldingPlugin", quandrel::arbiter::player::PlayerPluginNode)

}  // namespace

TEST(TavimoreRequestRecorderNode, UndoRemovesTheLastSeatsAnswersDownToItsActionChoice) {
    // First gave the newest answer, and its latest action choice is entry 7. Entries 9, 8 and 7
    // go, seven remain, and the last entries become 4 for First and 6 for Second.
    auto recorder = recorderWith({F(true), S(true), F(), S(), F(true), S(true), S(), F(true), F(), F()});
    recorder->trimLastRequestsForUndo();
    EXPECT_EQ(recorder->requestCount(), 7);
    EXPECT_EQ(recorder->getLastRequestIndexForPlayer("First"), 4);
    EXPECT_EQ(recorder->getLastRequestIndexForPlayer("Second"), 6);
}

TEST(TavimoreRequestRecorderNode, UndoOfAnActionChoiceThatIsTheNewestAnswerRemovesOne) {
    // The newest entry is itself Second's action choice, so the walk back ends where it starts and
    // one entry is removed. Second's earlier choice at 1 stays.
    auto recorder = recorderWith({F(true), S(true), F(), S(true)});
    recorder->trimLastRequestsForUndo();
    EXPECT_EQ(recorder->requestCount(), 3);
    EXPECT_EQ(recorder->getLastPlayerName(), "First");
}

TEST(TavimoreRequestRecorderNode, UndoOverAnotherSeatsAnswerIsRefusedAndTheLogStays) {
    // First gave the newest answer, entry 4, and its latest action choice is entry 2, but Second's
    // entry 3 lies between them. Undoing First's turn would have to cut through another seat's
    // answer, so it is refused.
    auto recorder = recorderWith({F(true), S(true), F(true), S(), F()});
    const std::string before = recorder->encodeRecordedRequests();
    EXPECT_ERROR(recorder->trimLastRequestsForUndo(), runtime::error::Error, "invalid request index");
    EXPECT_EQ(recorder->requestCount(), 5);
    // The refusal must come before anything is removed; comparing the encoded text also catches a
    // log that has the right length but changed content.
    EXPECT_EQ(recorder->encodeRecordedRequests(), before);
}

TEST(TavimoreRequestRecorderNode, UndoWithoutAnActionChoiceOrAnswersChangesNothing) {
    // First gave the newest answers but has no action choice in the log. Second's choice at 0 does
    // not count for First, so all three entries stay.
    auto recorder = recorderWith({S(true), F(), F()});
    recorder->trimLastRequestsForUndo();
    EXPECT_EQ(recorder->requestCount(), 3);
    auto empty = recorderWith({});
    empty->trimLastRequestsForUndo();
    EXPECT_EQ(empty->requestCount(), 0);
}

TEST(TavimoreRequestPlaybackProxyNode, TheSeatIsWrappedInTheAutomaticCombatProxyOnlyWithAutoCombat) {
    auto recorder = recorderWith({});
    // Wrapping only needs the node and its name, so the seat has no player model.
    auto seat = Node::create<TavimorePlayerNode>(nullptr, "Third");
    auto plain = TavimoreRequestPlaybackProxyNode::wrapSeat(recorder, seat, false);
    // The proxy takes over the seat's name, which is what keeps answers filed under the seat
    // whatever is wrapped around it. Wrapping also moves the seat below the proxy in the tree.
    EXPECT_EQ(plain->name(), "Third");
    EXPECT_EQ(plain->player(), seat);
    EXPECT_EQ(seat->parentNode(), plain.get());

    auto other = Node::create<TavimorePlayerNode>(nullptr, "Fourth");
    // With automatic combat there are three layers: playback proxy, automatic proxy, seat. All
    // three carry the seat's name.
    auto wrapped = TavimoreRequestPlaybackProxyNode::wrapSeat(recorder, other, true);
    auto autoProxy = std::dynamic_pointer_cast<AutoPlayerProxyNode>(wrapped->player());
    ASSERT_TRUE(autoProxy);
    EXPECT_EQ(wrapped->name(), "Fourth");
    EXPECT_EQ(autoProxy->name(), "Fourth");
    std::vector<std::string> children;
    for (const auto& child : autoProxy->nodes()) children.push_back(child->name());
    // The automatic plugins come before the seat among the children, and the seat stays reachable
    // as the proxy's player.
    EXPECT_EQ(children,
              (std::vector<std::string>{"AutoUpkeepPlugin", "AutoBattleRetreatRequestPlugin",
                                        "AutoAssignHitsRequestPlugin", "AutoAssignPlanetHitsRequestPlugin", "Fourth"}));
    EXPECT_EQ(autoProxy->player(), other);

    // The current request lives on the innermost seat.
    auto request = std::make_shared<DiscoveryRequest>(3);
    // Set on the outermost layer, read from the inner two: each layer passes the request on, so
    // they all speak of the same object.
    wrapped->setRequest(request);
    EXPECT_EQ(other->request(), request);
    EXPECT_EQ(autoProxy->request(), request);
}

TEST(TavimoreRequestPlaybackProxyNode, DuringPlaybackItResetsTheWrappedSeatsAndAnswersFromTheLog) {
    auto recorder = recorderWith({F(true)});
    auto seat = Node::create<TavimorePlayerNode>(nullptr, "First");
    auto plugin = Node::create<HoldingPlugin>();
    seat->registerPlugin(plugin);
    auto proxy = TavimoreRequestPlaybackProxyNode::wrapSeat(recorder, seat, true);
    // A seat outside a game: nothing to check the recorded answer against.
    proxy->setChecksAnswers(false);
    proxy->setRequest(std::make_shared<ChooseActionRequest>());
    // The seat is asked directly once, past the proxy. The plugin pauses and so stays active,
    // which gives the playback below something to reset.
    ASSERT_TRUE(seat->processRequest().isString());
    ASSERT_EQ(seat->activePlugin(), plugin);

    runtime::Value answer = proxy->processRequest();
    // The answer is the very object stored in the log for First, not a copy of it.
    EXPECT_EQ(answer.as<Request>(), recorder->requests().requestAt("First", 0));
    // Playback clears the active plugin through both wrapping layers, so a seat paused earlier
    // does not hold on to an old question. The plugin's count remains at the one direct call.
    EXPECT_EQ(seat->activePlugin(), nullptr);
    EXPECT_EQ(plugin->asked, 1) << "the seat is not asked during playback";
}

// Refused as every other answer is, naming its entry and seat, whether or
// not the proxy checks what the answers say.
TEST(TavimoreRequestPlaybackProxyNode, ARecordedAnswerOfAnotherClassIsAFaultOfTheLog) {
    // The logged entry is a discovery answer while the question is an action choice. The expected
    // text takes both class names from the classes themselves, so it follows a change of name.
    const std::string fault = "answer 0 for seat First does not fit: it is a " +
                              std::string(DiscoveryRequest::staticClass().name()) + ", the request a " +
                              std::string(ChooseActionRequest::staticClass().name());
    // Switching off the check of the answers' content does not switch off the check of their
    // class; both rounds must fail with the same message.
    for (bool checks : {true, false}) {
        // A new log for each round, so that entry 0 is again the next answer to be played.
        auto recorder = recorderWith({F()});
        auto proxy = TavimoreRequestPlaybackProxyNode::wrapSeat(
            recorder, Node::create<TavimorePlayerNode>(nullptr, "First"), false);
        proxy->setChecksAnswers(checks);
        proxy->setRequest(std::make_shared<ChooseActionRequest>());
        EXPECT_ERROR(proxy->processRequest(), runtime::error::ArgumentError, fault);
    }
}

TEST(TavimoreRequestPlaybackProxyNode, AfterTheLogTheWrappedNodeIsAsked) {
    // With nothing recorded, playback is over from the start and the first request already goes to
    // the seat.
    auto recorder = recorderWith({});
    auto seat = Node::create<TavimorePlayerNode>(nullptr, "First");
    auto plugin = Node::create<HoldingPlugin>();
    seat->registerPlugin(plugin);
    auto proxy = TavimoreRequestPlaybackProxyNode::wrapSeat(recorder, seat, false);
    proxy->setRequest(std::make_shared<ChooseActionRequest>());
    runtime::Value answer = proxy->processRequest();
    // The seat's pause response comes back through the proxy unchanged. The type is tested first,
    // because only a string value may be read as one.
    EXPECT_TRUE(answer.isString() && answer.string() == quandrel::arbiter::ArbiterNode::PAUSE_EXECUTION_RESPONSE);
    EXPECT_EQ(plugin->asked, 1);
}
