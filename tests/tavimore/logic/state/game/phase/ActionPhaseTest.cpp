// The action phase: turns in the player order, action and reaction turns,
// the dispatch of a chosen action, on stand-in states for the actions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/state/game/phase/ActionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/MainActionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/ReactionPhaseStateNode.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

using logic_test_support::TestGame;
using quandrel::core::Node;
using runtime::Value;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::GameModelNode;
using tavimore::model::PlayerColor;
using ColorPtr = std::shared_ptr<PlayerColor>;
namespace ability = tavimore::model::speciesability;
namespace phase = tavimore::logic::state::game::phase;

namespace logic_test_support {

using Log = std::vector<std::string>;
using ActionHook = std::function<void(GameModelNode&, const ColorPtr&)>;

// Stands in for an action's state: notes the action and colour, runs the hook.
class StubActionState : public tavimore::logic::state::AbstractStateNode {
    ORVIK_CLASS(StubActionState)
public:
    // The defaults allow construction without arguments, but execute() uses the log and the colour
    // unchecked, so a state that runs needs both. An empty hook is skipped.
    StubActionState(std::shared_ptr<Log> log = nullptr, std::string action = "", ColorPtr color = nullptr,
                    ActionHook hook = nullptr)
        : AbstractStateNode("StubActionState"),
          _log(std::move(log)),
          _action(std::move(action)),
          _color(std::move(color)),
          _hook(std::move(hook)) {}

    runtime::Value execute() override {
        // Logging comes before the hook, so the line stands in the log even if the hook throws.
        _log->push_back("stub " + _action + " " + _color->toString());
        if (_hook) _hook(*requireGameModel(), _color);
        return previousStateResult();
    }

private:
    std::shared_ptr<Log> _log;
    std::string _action;
    ColorPtr _color;
    ActionHook _hook;
};

ORVIK_DEFINE_CLASS(StubActionState, "tests.logic::StubActionState", tavimore::logic::state::AbstractStateNode)

// What the turn states push for an action, in these tests.
struct Stubs {
    // PhaseGame keeps a pointer to this same vector, so the lines of the turns and those of the
    // actions fall into one sequence.
    std::shared_ptr<Log> log = std::make_shared<Log>();
    // Each action state takes a copy when it is created, so a test has to set the hook before it
    // runs the phase.
    ActionHook hook;
    quandrel::arbiter::state::StateNodePtr stateFor(const phase::ActionPhaseStateNode::ActionPtr& action,
                                                    const ColorPtr& color) const {
        // The name of the action's class becomes the text of the log line: an explore action of
        // Second gives "stub ExploreSpeciesAbility Second".
        return Node::create<StubActionState>(log, action->getClass().name(), color, hook);
    }
};

class StubbedActionTurn : public phase::ActionPhaseStateNode {
    ORVIK_CLASS(StubbedActionTurn)
public:
    // The stubs are borrowed, not owned, and stateForAction() reads them unchecked. They have to
    // outlive the run, which holds here because they sit in the test's PhaseGame.
    explicit StubbedActionTurn(ColorPtr color = nullptr, const Stubs* stubs = nullptr)
        : ActionPhaseStateNode(std::move(color)), _stubs(stubs) {}

protected:
    quandrel::arbiter::state::StateNodePtr stateForAction(const ActionPtr& action) override {
        return _stubs->stateFor(action, playerColor());
    }

private:
    const Stubs* _stubs;
};

ORVIK_DEFINE_CLASS(StubbedActionTurn, "tests.logic::StubbedActionTurn", phase::ActionPhaseStateNode)

class StubbedReactionTurn : public phase::ReactionPhaseStateNode {
    ORVIK_CLASS(StubbedReactionTurn)
public:
    // The same replacement for reaction turns, as a class of its own, so that its name in the log
    // tells a reaction turn from an action turn.
    explicit StubbedReactionTurn(ColorPtr color = nullptr, const Stubs* stubs = nullptr)
        : ReactionPhaseStateNode(std::move(color)), _stubs(stubs) {}

protected:
    quandrel::arbiter::state::StateNodePtr stateForAction(const ActionPtr& action) override {
        return _stubs->stateFor(action, playerColor());
    }

private:
    const Stubs* _stubs;
};

ORVIK_DEFINE_CLASS(StubbedReactionTurn, "tests.logic::StubbedReactionTurn", phase::ReactionPhaseStateNode)

class StubbedActionPhase : public phase::MainActionPhaseStateNode {
    ORVIK_CLASS(StubbedActionPhase)
public:
    explicit StubbedActionPhase(const Stubs* stubs = nullptr) : _stubs(stubs) {}

protected:
    // A colour that has passed gets a reaction turn, any other an action turn. The base class
    // supplies the flag, so the tests still exercise its own record of who has passed.
    quandrel::arbiter::state::StateNodePtr stateForTurn(const ColorPtr& color, bool hasPassed) override {
        if (hasPassed) return Node::create<StubbedReactionTurn>(color, _stubs);
        return Node::create<StubbedActionTurn>(color, _stubs);
    }

private:
    const Stubs* _stubs;
};

ORVIK_DEFINE_CLASS(StubbedActionPhase, "tests.logic::StubbedActionPhase", phase::MainActionPhaseStateNode)

}  // namespace logic_test_support

using logic_test_support::Log;
using logic_test_support::StubbedActionPhase;
using logic_test_support::Stubs;

namespace {

struct PhaseGame {
    // The phase is run without the game state above it, so the player order and the current colour
    // it starts from are set here. The order is that of the seats, and First begins.
    explicit PhaseGame(size_t seats)
        : game(game_model_test_support::firstSeats(seats), 12345, Node::create<tavimore::logic::StandardGameRules>()) {
        auto order = orvik::collection::TypedList<PlayerColor>::create();
        for (const auto& seat : game_model_test_support::firstSeats(seats)) order->add(seat.color);
        game.model->setPlayerOrder(order);
        game.model->setCurrentPlayerColor(PlayerColor::First());
    }

    // The seat of the colour chooses the first offered action of class T,
    // noting the turn state and the offered list.
    template <class T>
    void choose(const ColorPtr& color) {
        // Each call adds one answer for this seat, and a seat's answers are used in the order they
        // were added. The body runs only when the seat is asked, so the log line shows the state
        // of the game at that moment and not at the call of choose(). It captures this object,
        // which therefore has to stay in place until the run is over.
        game.seatFor(color)->answer<ChooseActionRequest>([this, color](ChooseActionRequest& request) {
            // The list is read from the model when the question arrives, since it shrinks within a
            // turn: ten actions at first, four after a main action.
            auto offered = game.model->playerModelForColor(color)->availableActions();
            std::string line = game.states->currentState()->getClass().name() + " " + color->toString() + ":";
            for (int32_t i = 0; i < offered->size(); ++i) line += " " + offered->get(i).object()->getClass().name();
            log->push_back(line);
            // The answer is a position in the offered list, not an action. With the full list
            // Explore is 0 and Pass is 9, while after a main action Pass is 3.
            request.setChoseActionIndex(offered->indexOfClass(&T::staticClass()));
        });
    }

    TestGame game;
    Stubs stubs;
    // Initialised from the member above, so stubs must stay declared first.
    std::shared_ptr<Log> log = stubs.log;
};

// Every name gets a leading space, as in the lines choose() writes, so the result can be appended
// right after the colon: Trade and Pass give " TradeSpeciesAbility PassSpeciesAbility".
std::string actionList(const std::vector<std::string>& names) {
    std::string line;
    for (const auto& name : names) line += " " + name + "SpeciesAbility";
    return line;
}

// The order counts, because the log lines list the actions as they are offered. The tests on the
// answer's index also rest on this list: it has ten entries and Pass is at index 9.
const std::string kActions =
    actionList({"Explore", "Influence", "Research", "Upgrade", "Build", "Move", "Diplomacy", "Trade", "Colonize", "Pass"});
// A reaction turn offers the full list without Explore, Influence and Research.
const std::string kReactions = actionList({"Upgrade", "Build", "Move", "Diplomacy", "Trade", "Colonize", "Pass"});
// What remains for the rest of a turn once its main action or reaction has been taken.
const std::string kCore = actionList({"Diplomacy", "Trade", "Colonize", "Pass"});

}  // namespace

// Pass has two effects here. Chosen before any main action it takes the seat out of the action
// turns, as for First and Third; chosen after one it merely ends the turn. Second explores and
// then passes, so it comes round again with the full list and has passed only at its second Pass.
TEST(ActionPhase, TurnsGoRoundTheOrderWithReactionTurnsUntilEverySeatHasPassed) {
    PhaseGame p(3);
    // Both indices are read before the run, so the checks at the end can compare the change and
    // need no fixed starting value.
    int32_t secondInfluence = p.game.model->playerModelForColor(PlayerColor::Second())->influenceTrack()->influenceIndex();
    int32_t firstInfluence = p.game.model->playerModelForColor(PlayerColor::First())->influenceTrack()->influenceIndex();
    // The answers are listed in the order in which the phase uses them, one for each line of a
    // turn in the expected log.
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::First());
    p.choose<ability::ExploreSpeciesAbility>(PlayerColor::Second());
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::Second());
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::Third());
    p.choose<ability::MoveSpeciesAbility>(PlayerColor::First());
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::First());
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::Second());
    p.game.run(Node::create<StubbedActionPhase>(&p.stubs));

    EXPECT_EQ(*p.log, (Log{
                          "StubbedActionTurn First:" + kActions,
                          "StubbedActionTurn Second:" + kActions,
                          "stub ExploreSpeciesAbility Second",
                          "StubbedActionTurn Second:" + kCore,
                          "StubbedActionTurn Third:" + kActions,
                          "StubbedReactionTurn First:" + kReactions,
                          "stub MoveSpeciesAbility First",
                          "StubbedReactionTurn First:" + kCore,
                          "StubbedActionTurn Second:" + kActions,
                      }));
    // The phase ends right after the last seat passes: Third gets no reaction turn.
    EXPECT_EQ(p.game.states->stateCount(), 0);
    // Third stands before Second because the Pass that followed Second's Explore did not count.
    // First's Pass in its reaction turn does not enter it a second time, so the size stays 3.
    auto passed = p.game.model->passOrder();
    ASSERT_EQ(passed->size(), 3);
    EXPECT_EQ(passed->getAs<PlayerColor>(0), PlayerColor::First());
    EXPECT_EQ(passed->getAs<PlayerColor>(1), PlayerColor::Third());
    EXPECT_EQ(passed->getAs<PlayerColor>(2), PlayerColor::Second());
    // A main action and a reaction each took one disc; every choice is in the history.
    auto second = p.game.model->playerModelForColor(PlayerColor::Second());
    auto first = p.game.model->playerModelForColor(PlayerColor::First());
    EXPECT_EQ(second->influenceTrack()->influenceIndex(), secondInfluence + 1);
    EXPECT_EQ(first->influenceTrack()->influenceIndex(), firstInfluence + 1);
    EXPECT_EQ(second->mainActionsPerformed(), 1);
    // The reaction counts as a main action performed, and the Pass choices do not: First chose
    // Pass, Move, Pass and the count is 1.
    EXPECT_EQ(first->mainActionsPerformed(), 1);
    // Second chose Explore, Pass, Pass and First chose Pass, Move, Pass.
    EXPECT_EQ(second->actionHistory()->size(), 3);
    EXPECT_EQ(first->actionHistory()->size(), 3);
    // The current colour stays with the seat whose Pass ended the phase.
    EXPECT_EQ(p.game.model->currentPlayerColor(), PlayerColor::Second());
}

TEST(ActionPhase, MainActionsAreHandedOnAsTheSpeciesOwnObjects) {
    PhaseGame p(2);
    p.choose<ability::InfluenceSpeciesAbility>(PlayerColor::First());
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::First());
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::Second());
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::First());
    p.game.run(Node::create<StubbedActionPhase>(&p.stubs));
    auto first = p.game.model->playerModelForColor(PlayerColor::First());
    auto species = first->species()->speciesAbilities();
    // Looked up by class, as choose() does in the offered list, so both find the ability of the
    // same kind.
    auto influence = species->get(species->indexOfClass(&ability::InfluenceSpeciesAbility::staticClass()));
    // The raw pointers are compared, so an equal copy of the ability would fail. Entry 0 is
    // First's first choice, Influence.
    EXPECT_EQ(first->actionHistory()->get(0).get(), influence.get());
    // After the main action the turn went on with the core actions only.
    EXPECT_EQ((*p.log)[2], "StubbedActionTurn First:" + kCore);
}

// Second ends an action turn above its maximum and falls back to it. First passes at once, so its
// later Trade happens in a reaction turn, where the surplus outlasts the Pass.
TEST(ActionPhase, ColonyShipsAboveTheMaximumLastUntilAnActionTurnEndsWithPass) {
    PhaseGame p(2);
    auto first = p.game.model->playerModelForColor(PlayerColor::First());
    auto second = p.game.model->playerModelForColor(PlayerColor::Second());
    int32_t maximum = second->maximalColonyShips();
    // Shared because the hook is copied into every action state; all the copies then write to this
    // one vector.
    auto shipsSeen = std::make_shared<std::vector<int32_t>>();
    // Influence gives two colony ships back, colonize uses one, trade (in
    // First's reaction turn) leaves three above the maximum.
    p.stubs.hook = [shipsSeen](GameModelNode& model, const ColorPtr& color) {
        auto player = model.playerModelForColor(color);
        const auto& history = *player->actionHistory();
        // The turn state enters the choice in the history before the action's state runs, so the
        // last entry is the action now being carried out.
        const Value last = history.get(history.size() - 1);
        if (last.is<ability::InfluenceSpeciesAbility>()) player->setCurrentColonyShips(player->currentColonyShips() + 2);
        if (last.is<ability::coreability::ColonizeSpeciesAbility>()) {
            player->setCurrentColonyShips(player->currentColonyShips() - 1);
        }
        if (last.is<ability::coreability::TradeSpeciesAbility>()) {
            player->setCurrentColonyShips(player->maximalColonyShips() + 3);
        }
        // Noted after the change, once for each action state. Pass has no such state, so the run
        // gives three values.
        shipsSeen->push_back(player->currentColonyShips());
    };
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::First());
    p.choose<ability::InfluenceSpeciesAbility>(PlayerColor::Second());
    p.choose<ability::coreability::ColonizeSpeciesAbility>(PlayerColor::Second());
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::Second());
    p.choose<ability::coreability::TradeSpeciesAbility>(PlayerColor::First());
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::First());
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::Second());
    p.game.run(Node::create<StubbedActionPhase>(&p.stubs));

    // Second starts at its maximum: Influence brings it to maximum + 2 and Colonize to maximum +
    // 1. The third value is First's after Trade.
    EXPECT_EQ(*shipsSeen, (std::vector<int32_t>{maximum + 2, maximum + 1, first->maximalColonyShips() + 3}));
    // The ship left above the maximum is gone after the Pass that ended Second's action turn.
    EXPECT_EQ(second->currentColonyShips(), maximum);
    // A reaction turn's Pass keeps them.
    EXPECT_EQ(first->currentColonyShips(), first->maximalColonyShips() + 3);
}

TEST(ActionPhase, TheAnswerIsAnIndexIntoTheOfferedList) {
    // The two values lie just outside the valid range of 0 to 9, one at each end. Every pass of
    // the loop builds a new game, because the error breaks off the run.
    for (int32_t index : {10, -1}) {
        PhaseGame p(2);
        // The index is set directly, since choose() takes its index from the offered list.
        p.game.seatFor(PlayerColor::First())->answer<ChooseActionRequest>([index](ChooseActionRequest& request) {
            request.setChoseActionIndex(index);
        });
        // The error has to come out of run() itself, with the index and the size of the list in
        // its text.
        EXPECT_ERROR(p.game.run(Node::create<StubbedActionPhase>(&p.stubs)), runtime::error::RangeError,
                     "Index: " + std::to_string(index) + ", Size: 10");
    }
}

TEST(ActionPhase, AnAnswerNamingAnotherColourActsForTheSeatAsked) {
    PhaseGame p(2);
    // A recorded answer whose echoed colour was edited.
    auto answer = std::make_shared<ChooseActionRequest>(PlayerColor::Second());
    // Index 9 is Pass, the last of the ten actions offered in an action turn.
    answer->setChoseActionIndex(9);
    p.game.seatFor(PlayerColor::First())->answerWith(answer);
    p.game.seatFor(PlayerColor::First())->setCopyThroughStream(true);
    p.choose<ability::coreability::PassSpeciesAbility>(PlayerColor::Second());
    p.game.run(Node::create<StubbedActionPhase>(&p.stubs));
    // Stops the test here if the order is too short, before its first entry is read.
    ASSERT_EQ(p.game.model->passOrder()->size(), 2);
    EXPECT_EQ(p.game.model->passOrder()->at(0), PlayerColor::First());
    // The request as it was put to the seat names First, although the answer given to it names
    // Second.
    auto asked = std::dynamic_pointer_cast<ChooseActionRequest>(p.game.seatFor(PlayerColor::First())->asked()[0]);
    EXPECT_EQ(asked->playerColor(), PlayerColor::First());
}
