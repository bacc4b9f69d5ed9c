// The state pool: which kept states it hands out again, and that one handed
// out again is set up and wired as a new one.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/state/AbstractStateNode.h"
#include "tavimore/logic/state/StatePool.h"
#include "tavimore/logic/support/TestGameRoot.h"

using logic_test_support::TestGame;
using tavimore::logic::state::StatePool;

namespace logic_test_support {

// Notes its mark and what it reached when it ran, then returns.
class MarkedState : public tavimore::logic::state::AbstractStateNode {
    ORVIK_CLASS(MarkedState)
public:
    // The mark goes in through assign, so a newly built state and one set up again by assign start
    // with the same field values.
    explicit MarkedState(int32_t mark = 0) : AbstractStateNode("MarkedState") { assign(mark); }
    // Resets what execute writes as well as the mark. A field that execute changes has to be reset
    // here too, or a reused state would still show its earlier run.
    void assign(int32_t newMark) {
        mark = newMark;
        runs = 0;
        sawModel = nullptr;
    }
    runtime::Value execute() override {
        ++runs;
        sawModel = gameModel();
        return previousStateResult();
    }

    int32_t mark = 0;
    int32_t runs = 0;
    tavimore::model::GameModelNodePtr sawModel;
};

class OtherMarkedState : public MarkedState {
    ORVIK_CLASS(OtherMarkedState)
public:
    explicit OtherMarkedState(int32_t mark = 0) : MarkedState(mark) {}
};

ORVIK_DEFINE_CLASS(MarkedState, "tests.logic::MarkedState", tavimore::logic::state::AbstractStateNode)
ORVIK_DEFINE_CLASS(OtherMarkedState, "tests.logic::OtherMarkedState", logic_test_support::MarkedState)

}  // namespace logic_test_support

using logic_test_support::MarkedState;
using logic_test_support::OtherMarkedState;

TEST(StatePool, HandsOutAgainOnlyAStateOfTheClassThatNothingElseHolds) {
    StatePool pool;
    auto first = pool.take<MarkedState>(1);
    auto held = pool.take<MarkedState>(2);
    EXPECT_NE(first, held);
    // Only the raw address is kept for the comparison below. Another shared pointer would count as
    // a holder and keep the pool from handing the state out again.
    MarkedState* const firstAddress = first.get();
    first.reset();

    // Of another class, even a derived one: made anew.
    auto other = pool.take<OtherMarkedState>(3);
    EXPECT_NE(static_cast<MarkedState*>(other.get()), firstAddress);
    // The one nothing holds any more, set as the constructor would set it.
    auto again = pool.take<MarkedState>(4);
    EXPECT_EQ(again.get(), firstAddress);
    EXPECT_EQ(again->mark, 4);
    // Four takes but three states: marks 1, 2 and 3 each had one made, and mark 4 went to the
    // state that first had mark 1.
    EXPECT_EQ(pool.size(), 3u);
}

TEST(StatePool, AStateTakenAgainIsWiredUnderTheRootAsANewOneAndLeftAsANewOne) {
    TestGame game(game_model_test_support::firstSeats(2));
    game.root->poolStates();
    auto& pool = *game.root->statePool();
    auto state = pool.take<MarkedState>(1);
    state->sawModel = game.model;
    game.run(state);
    EXPECT_EQ(state->runs, 1);
    EXPECT_EQ(state->sawModel, game.model);
    MarkedState* const address = state.get();
    // The assertion on the address holds only if the root and its containers have let go of the
    // state after the run.
    state.reset();

    auto again = pool.take<MarkedState>(2);
    ASSERT_EQ(again.get(), address);
    EXPECT_EQ(again->runs, 0);
    EXPECT_EQ(again->sawModel, nullptr);
    EXPECT_EQ(again->parentNode(), nullptr);
    EXPECT_EQ(again->gameModel(), nullptr);
    EXPECT_EQ(again->gameRoot(), nullptr);
    EXPECT_EQ(again->random(), nullptr);
    game.run(again);
    // One run and not two, because taking the state again set its count back to 0.
    EXPECT_EQ(again->runs, 1);
    EXPECT_EQ(again->sawModel, game.model);
    EXPECT_EQ(again->gameModel(), nullptr);
    EXPECT_EQ(again->gameRules(), nullptr);
    EXPECT_EQ(again->random(), nullptr);
}

TEST(StatePool, AStateStillUnderTheRootIsNotHandedOut) {
    TestGame game(game_model_test_support::firstSeats(2));
    StatePool pool;
    auto state = pool.take<MarkedState>(1);
    // Pushed but never run, so the state container still holds it once the test drops its own
    // pointer. That holder alone must stop the pool from reusing it.
    game.states->pushState(state);
    MarkedState* const address = state.get();
    state.reset();
    auto other = pool.take<MarkedState>(2);
    EXPECT_NE(other.get(), address);
}
