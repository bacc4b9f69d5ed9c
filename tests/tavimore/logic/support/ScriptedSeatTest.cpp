// The scripted seat on the stand-in game root: a state that reaches the
// model, the rules and the generator through its references asks two
// seats, which answer from their prepared lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/TutorialGameRules.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/support/ScriptedSeat.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

using logic_test_support::ScriptedSeat;
using logic_test_support::TestGame;
using logic_test_support::TestGameRootNode;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::PlayerColor;
using runtime::Value;

namespace logic_test_support {

// Asks the seat of its colour whether it takes the current discovery, then
// which action it takes, and keeps what it saw.
class AskingState : public quandrel::arbiter::state::StateNode {
    // Runs as a three-step machine: step 0 sends the discovery request, step 1 the action request,
    // and step 2 returns to the previous state. Each answer enters `executeWithResponse`, which
    // stores the result, advances the step and has the state executed again.
    ORVIK_CLASS(AskingState)
public:
    explicit AskingState(std::shared_ptr<PlayerColor> color = nullptr)
        : StateNode("AskingState"), _color(std::move(color)) {}

    Value execute() override {
        if (_step == 2) return arbiter()->executePreviousStateResult();
        // Looked up only after the step 2 exit, since the finished state has nobody left to ask.
        auto seat = seatOf(_color);
        if (_step == 0) {
            sawModel = _gameModel != nullptr;
            sawRules = _gameRules ? _gameRules->getClass().name() : "none";
            // One number is taken per run, before the first request is sent, so a test can
            // reproduce it from the seed read before the run.
            draw = _gameRoot->logicRandom()->nextUnsignedInteger();
            // Kept in `_sent` so that the response can later be compared with it by address.
            _sent = std::make_shared<DiscoveryRequest>(_gameModel->currentDiscoveryIndex());
            return arbiter()->sendRequestResult(_sent, seat);
        }
        _sent = std::make_shared<ChooseActionRequest>(_color);
        return arbiter()->sendRequestResult(_sent, seat);
    }
    Value executeWithResponse() override {
        // Compares pointers, not contents: a filled request gives "sent", while a separately
        // prepared record or a stream copy gives "other" even if its fields are equal.
        answers.push_back(request() == _sent ? "sent" : "other");
        if (auto discovery = std::dynamic_pointer_cast<DiscoveryRequest>(request())) {
            tookDiscovery = discovery->getDiscovery();
        } else {
            // The state sends just two kinds of request, so an answer that is not a discovery is
            // read as the action choice.
            chosenAction = std::dynamic_pointer_cast<ChooseActionRequest>(request())->choseActionIndex();
        }
        // Must advance before the state is executed again, or the same question would be sent once
        // more.
        ++_step;
        return arbiter()->executeCurrentStateResult();
    }

    bool sawModel = false;
    std::string sawRules;
    uint32_t draw = 0;
    bool tookDiscovery = false;
    // Starts at -2 because an unanswered ChooseActionRequest holds -1; a state that never got its
    // second answer can thus be told from one that got an unfilled record.
    int32_t chosenAction = -2;
    // Per answer: "sent" when it was the record sent, else "other".
    std::vector<std::string> answers;

    // These three raw pointers do not own their nodes; they are bound through the reference paths
    // given in the class definition below, and `execute` relies on them.
    TestGameRootNode* _gameRoot = nullptr;
    tavimore::model::GameModelNode* _gameModel = nullptr;
    tavimore::logic::GameRulesNode* _gameRules = nullptr;

private:
    // The seat at the position of the colour's player model.
    std::shared_ptr<quandrel::arbiter::player::PlayerNode> seatOf(const std::shared_ptr<PlayerColor>& color) const {
        const auto& players = *_gameModel->playerModels();
        for (int32_t i = 0; i < players.size(); ++i) {
            // Colours are compared as shared pointers, so the state must be given the same colour
            // object that the player model holds.
            if (players.getAs<tavimore::model::player::PlayerModel>(i)->color() == color) {
                // Uses the model's index as the seat's index, which holds because seats are in the
                // order of the player models; the last test below checks that order.
                return arbiter()->players()->getPlayer(i);
            }
        }
        // Reached when no player model has the colour, for example with the constructor's default
        // null colour if each model has one.
        return nullptr;
    }

    std::shared_ptr<PlayerColor> _color;
    int32_t _step = 0;
    std::shared_ptr<quandrel::arbiter::request::Request> _sent;
};

ORVIK_DEFINE_CLASS(AskingState, "tests.logic::AskingState", quandrel::arbiter::state::StateNode,
                   .field("gameRoot", "GlobalReference", "GameRoot://", &AskingState::_gameRoot)
                       .field("gameModel", "GlobalReference", "GameRoot://GameModel", &AskingState::_gameModel)
                       .field("gameRules", "GlobalReference", "GameRoot://GameRules", &AskingState::_gameRules))

}  // namespace logic_test_support

using logic_test_support::AskingState;

namespace {

std::vector<game_model_test_support::Seat> twoSeats() {
    return game_model_test_support::firstSeats(2);
}

}  // namespace

// Covers both ways of answering in one run: the discovery is filled in on the sent record, the
// action comes from a record of its own.
TEST(ScriptedSeat, AnswersByFillingTheRequestOrWithItsPreparedRecord) {
    TestGame game(twoSeats());
    const auto& second = game.seatFor(PlayerColor::Second());
    second->answer<DiscoveryRequest>([](DiscoveryRequest& r) { r.setGetDiscovery(true); });
    auto prepared = std::make_shared<ChooseActionRequest>(PlayerColor::Second());
    prepared->setChoseActionIndex(3);
    second->answerWith(prepared);

    // Read before the run, because drawing moves the generator on. The fresh generator seeded with
    // it must give the state's number, which shows that the state reached the root's own generator
    // and that nothing in the run drew earlier.
    uint32_t seedBefore = game.root->logicRandom()->seed();
    auto state = quandrel::core::Node::create<AskingState>(PlayerColor::Second());
    game.run(state);

    EXPECT_TRUE(state->sawModel);
    EXPECT_EQ(state->sawRules, "StandardGameRules");
    orvik::random::Random replay;
    replay.setSeed(seedBefore);
    EXPECT_EQ(state->draw, replay.nextUnsignedInteger());
    EXPECT_TRUE(state->tookDiscovery);
    EXPECT_EQ(state->chosenAction, 3);
    // The fill keeps the sent pointer, the prepared record replaces it, hence one of each.
    EXPECT_EQ(state->answers, (std::vector<std::string>{"sent", "other"}));
    EXPECT_EQ(second->pending(), 0u);
    ASSERT_EQ(second->asked().size(), 2u);
    // The first answer was the request that was sent, the second the prepared record.
    auto asked = std::dynamic_pointer_cast<DiscoveryRequest>(second->asked()[0]);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->discoveryIndex(), game.model->currentDiscoveryIndex());
    // True although `asked()` logged the request before the fill ran, since the log shares the
    // record.
    EXPECT_TRUE(asked->getDiscovery());
    // Still -1: the chosen 3 sits in the prepared record, and the request that was sent stays
    // untouched.
    EXPECT_EQ(std::dynamic_pointer_cast<ChooseActionRequest>(second->asked()[1])->choseActionIndex(), -1);
    EXPECT_TRUE(game.seatFor(PlayerColor::First())->asked().empty());
}

// Same two answers as above but with stream copying on and the tutorial rules, so the state has to
// read its results from the response and not from the record it sent.
TEST(ScriptedSeat, CanHandItsAnswersOverAsStreamCopies) {
    TestGame game(twoSeats(), 777, quandrel::core::Node::create<tavimore::logic::TutorialGameRules>());
    const auto& first = game.seatFor(PlayerColor::First());
    first->setCopyThroughStream(true);
    first->answer<DiscoveryRequest>([](DiscoveryRequest& r) { r.setGetDiscovery(true); });
    auto prepared = std::make_shared<ChooseActionRequest>(PlayerColor::First());
    prepared->setChoseActionIndex(1);
    first->answerWith(prepared);
    auto state = quandrel::core::Node::create<AskingState>(PlayerColor::First());
    game.run(state);
    EXPECT_EQ(state->sawRules, "TutorialGameRules");
    EXPECT_TRUE(state->tookDiscovery);
    EXPECT_EQ(state->chosenAction, 1);
    // Even the filled discovery arrives as "other", because the seat returns the object read back
    // from the stream.
    EXPECT_EQ(state->answers, (std::vector<std::string>{"other", "other"}));
}

TEST(ScriptedSeat, AnUnexpectedRequestFailsTheRun) {
    {
        TestGame game(twoSeats());
        // The discovery is asked first, so an action record at the front of the queue has the
        // wrong class, and with no standing answer set the run stops at the first request.
        game.seatFor(PlayerColor::First())->answerWith(std::make_shared<ChooseActionRequest>());
        EXPECT_ERROR(game.run(quandrel::core::Node::create<AskingState>(PlayerColor::First())), runtime::error::Error,
                     "scripted seat 'First' has a ChooseActionRequest ready but was asked "
                     "[DiscoveryRequest discoveryIndex=0 getDiscovery=false]");
    }
    {
        TestGame game(twoSeats());
        // The empty fill still counts as an answer and uses up the only entry, so the discovery
        // passes and the following action request finds the queue empty.
        game.seatFor(PlayerColor::First())->answer<DiscoveryRequest>([](DiscoveryRequest&) {});
        EXPECT_ERROR(game.run(quandrel::core::Node::create<AskingState>(PlayerColor::First())), runtime::error::Error,
                     "scripted seat 'First' has no answer left for "
                     "[ChooseActionRequest playerColor=First choseActionIndex=-1]");
    }
}

// Checks the set-up the other tests lean on: seat i carries the colour name of player model i, and
// the model depends only on the seats and the seed.
TEST(TestGameRoot, SeatsFollowThePlayerModelsAndTheModelIsDealtFromTheRootsGenerator) {
    TestGame game(game_model_test_support::firstSeats(3), 4242);
    ASSERT_EQ(game.players->playerCount(), 3);
    const auto& models = *game.model->playerModels();
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(game.players->getPlayer(i)->name(),
                  models.getAs<tavimore::model::player::PlayerModel>(i)->color()->toString());
    }
    game_model_test_support::Factories factories;
    // Builds a second model from the same three seats and seed 4242, outside the game root;
    // equality shows that the root deals the same model for the same seed.
    auto same = factories.standard(game_model_test_support::firstSeats(3), 4242);
    EXPECT_TRUE(same->equals(Value(game.model)));
    EXPECT_EQ(game.model->parentNode(), game.root.get());
    EXPECT_EQ(game.rules->name(), "GameRules");
}
