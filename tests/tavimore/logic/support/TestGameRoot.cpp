/*
 * Builds a whole game under one scene, ready for a test to push a state and run it. The
 * constructor hangs the containers, the dealt model and the rules on the root, then registers one
 * seat per player model, and adds the arbiter last. Running relies on that finished tree, and
 * looking up a seat relies on the names given here.
 */
#include "tavimore/logic/support/TestGameRoot.h"

#include <stdexcept>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

namespace logic_test_support {

using quandrel::core::Node;

ORVIK_DEFINE_CLASS(TestGameRootNode, "tests.logic::TestGameRootNode", quandrel::core::ContainerNode)

TestGame::TestGame(const std::vector<game_model_test_support::Seat>& seatList, double seed,
                   tavimore::logic::GameRulesNodePtr gameRules)
    : scene(Node::create<quandrel::core::SceneNode>()),
      root(Node::create<TestGameRootNode>(seed)),
      states(Node::create<quandrel::arbiter::state::StateContainerNode>()),
      players(Node::create<quandrel::arbiter::player::PlayerContainerNode>()),
      rules(gameRules ? std::move(gameRules) : Node::create<tavimore::logic::StandardGameRules>()) {
    scene->addNode(root);
    root->addNode(states);
    root->addNode(players);
    // The deal draws from the root's own generator, so the seed settles it and later draws
    // continue the same sequence.
    model = factories.standard(factories.playerModels(seatList), *root->logicRandom());
    root->addNode(model);
    root->addNode(rules);
    const auto& playerModels = *model->playerModels();
    for (int32_t i = 0; i < playerModels.size(); ++i) {
        auto player = playerModels.getAs<tavimore::model::player::PlayerModel>(i);
        // The colour's text is the key that seatFor compares, so both must use toString().
        auto seat = Node::create<ScriptedSeat>(player->color()->toString());
        seats.push_back(seat);
        players->registerPlayer(seat);
    }
    arbiter = Node::create<quandrel::arbiter::ArbiterNode>("Arbiter");
    root->addNode(arbiter);
}

// A null colour matches no seat and ends in the exception. The returned reference points into
// `seats` and lasts only while that vector is unchanged.
const ScriptedSeatPtr& TestGame::seatFor(const std::shared_ptr<tavimore::model::PlayerColor>& color) const {
    for (const ScriptedSeatPtr& seat : seats) {
        if (color && seat->name() == color->toString()) return seat;
    }
    throw std::out_of_range("no seat of colour " + (color ? color->toString() : std::string("null")));
}

void TestGame::run(const std::shared_ptr<quandrel::arbiter::state::StateNode>& state) {
    // The state must be on the stack before execution begins, as the arbiter takes its work from
    // there.
    states->pushState(state);
    arbiter->beginExecution();
}

}  // namespace logic_test_support
