// The state base: what a state reaches under the game root, and the seat of
// a colour.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/PlayerHelper.h"
#include "tavimore/logic/state/AbstractStateNode.h"
#include "tavimore/logic/state/IGameRoot.h"
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

using logic_test_support::TestGame;
using tavimore::logic::PlayerHelper;
using tavimore::model::PlayerColor;

namespace logic_test_support {

// Notes what it reaches while it runs, then returns.
class ProbeState : public tavimore::logic::state::AbstractStateNode {
    ORVIK_CLASS(ProbeState)
public:
    ProbeState() : AbstractStateNode("ProbeState") {}

    runtime::Value execute() override {
        sawModel = gameModel();
        sawRules = gameRules();
        sawRandom = random();
        sawRoot = gameRoot() != nullptr;
        secondSeat = seatForPlayerColor(PlayerColor::Second());
        return previousStateResult();
    }

    tavimore::model::GameModelNodePtr sawModel;
    tavimore::logic::GameRulesNodePtr sawRules;
    std::shared_ptr<orvik::random::Random> sawRandom;
    bool sawRoot = false;
    std::shared_ptr<quandrel::arbiter::player::PlayerNode> secondSeat;

    using AbstractStateNode::requireGameModel;
    using AbstractStateNode::requireGameRules;
    using AbstractStateNode::requireRandom;
};

ORVIK_DEFINE_CLASS(ProbeState, "tests.logic::ProbeState", tavimore::logic::state::AbstractStateNode)

}  // namespace logic_test_support

using logic_test_support::ProbeState;

TEST(AbstractStateNode, ReachesTheRootsModelRulesAndGeneratorWhileUnderTheRoot) {
    TestGame game(game_model_test_support::firstSeats(2));
    auto probe = quandrel::core::Node::create<ProbeState>();
    game.run(probe);

    EXPECT_EQ(probe->sawModel, game.model);
    EXPECT_EQ(probe->sawRules, game.rules);
    EXPECT_EQ(probe->sawRandom, game.root->logicRandom());
    EXPECT_TRUE(probe->sawRoot);
    EXPECT_EQ(probe->secondSeat, game.seatFor(PlayerColor::Second()));
    // Popped: the references are cleared and the generator dropped.
    EXPECT_EQ(probe->gameModel(), nullptr);
    EXPECT_EQ(probe->gameRules(), nullptr);
    EXPECT_EQ(probe->random(), nullptr);
    EXPECT_EQ(probe->gameRoot(), nullptr);
}

// A state's root is known again from the last one seen on the thread: a
// state moved between live roots, or under a root made after another is
// gone, reaches the root it is under.
TEST(AbstractStateNode, ReachesTheGeneratorOfEachRootItIsRunUnder) {
    std::vector<std::unique_ptr<TestGame>> games;
    for (int i = 0; i < 3; ++i) games.push_back(std::make_unique<TestGame>(game_model_test_support::firstSeats(2)));
    auto probe = quandrel::core::Node::create<ProbeState>();
    for (int at : {0, 1, 1, 0, -1, 2, 1}) {
        if (at < 0) {
            // The first root is dropped; a new one may take its place in memory.
            games[0] = nullptr;
            games[0] = std::make_unique<TestGame>(game_model_test_support::firstSeats(2));
            at = 0;
        }
        probe->sawRandom = nullptr;
        games[static_cast<std::size_t>(at)]->run(probe);
        EXPECT_EQ(probe->sawRandom, games[static_cast<std::size_t>(at)]->root->logicRandom()) << at;
        EXPECT_EQ(probe->sawModel, games[static_cast<std::size_t>(at)]->model) << at;
        EXPECT_EQ(probe->random(), nullptr);
    }
}

TEST(AbstractStateNode, OutsideAGameRootTheRequiredPartsAreNullReferenceErrors) {
    auto probe = quandrel::core::Node::create<ProbeState>();
    const char* text = "Error #1009: Cannot access a property or method of a null object reference.";
    EXPECT_ERROR(probe->requireGameModel(), runtime::error::TypeError, text);
    EXPECT_ERROR(probe->requireGameRules(), runtime::error::TypeError, text);
    EXPECT_ERROR(probe->requireRandom(), runtime::error::TypeError, text);
}

TEST(PlayerHelper, FindsTheSeatAtThePositionOfTheColoursPlayerModel) {
    TestGame game(game_model_test_support::firstSeats(3));
    // The stand-in root names each seat after its player model's colour.
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}) {
        auto seat = PlayerHelper::playerForPlayerColor(color, *game.players, *game.model);
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->name(), color->toString());
    }
    for (const auto& color : {PlayerColor::Ancient(), PlayerColor::Fourth(), std::shared_ptr<PlayerColor>()}) {
        EXPECT_EQ(PlayerHelper::playerForPlayerColor(color, *game.players, *game.model), nullptr);
    }
}

TEST(ActionStateFactory, PassAndNullHaveNoState) {
    using tavimore::logic::state::game::phase::ActionStateFactory;
    auto pass = std::make_shared<tavimore::model::speciesability::coreability::PassSpeciesAbility>();
    EXPECT_ERROR(ActionStateFactory::stateForAction(PlayerColor::First(), pass), runtime::error::TypeError,
                 "no state for the action PassSpeciesAbility");
    EXPECT_ERROR(ActionStateFactory::stateForAction(PlayerColor::First(), nullptr), runtime::error::TypeError,
                 "no state for a null action");
}
