// The game root's fixed children, its set-up order and its removal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/random/Random.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PlayerPluginNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/GameRootNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/player/auto/AutoPlayerProxyNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"

using quandrel::core::Node;
using tavimore::GameRootNode;
using tavimore::logic::player::TavimorePlayerNode;
using tavimore::model::player::PlayerModel;

namespace {

// A plugin that pauses, so that it stays the seat's active plugin.
class PausingPlugin : public quandrel::arbiter::player::PlayerPluginNode {
    ORVIK_CLASS(PausingPlugin)
public:
    PausingPlugin() : PlayerPluginNode("PausingPlugin") {}
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>&) override { return true; }
    runtime::Value processRequest() override { return quandrel::arbiter::ArbiterNode::pauseExecutionResponse(); }
    // Counts calls instead of running the base, so a test can tell one deactivation from none or
    // two.
    void deactivate() override { ++deactivations; }
    int deactivations = 0;
};
ORVIK_DEFINE_CLASS(PausingPlugin, "tests.roots::PausingPlugin", quandrel::arbiter::player::PlayerPluginNode)

// A root that notes its hooks in order; its seats are game seats with a
// pausing plugin, wrapped as under automatic combat.
class JournalRoot : public GameRootNode {
    ORVIK_CLASS(JournalRoot)
public:
    // The seats are only stored here. They are read in createPlayerModels(), which runs once the
    // root joins a scene, so building a root deals nothing.
    explicit JournalRoot(std::vector<game_model_test_support::Seat> seats) : _seats(std::move(seats)) {}

    std::vector<std::string> journal;
    // The bare seats in registration order. The player container holds the proxies around them, so
    // the tests reach a seat's plugin, model and rules through this list.
    std::vector<std::shared_ptr<TavimorePlayerNode>> seats;
    tavimore::logic::player::TavimoreRequestRecorderNodePtr recorder =
        Node::create<tavimore::logic::player::TavimoreRequestRecorderNode>();

protected:
    void setupRandom() override {
        // The fixed generator goes in after the base's set-up, so the later hooks draw from seed
        // 777 and the deal is the same on each run.
        GameRootNode::setupRandom();
        journal.push_back("random");
        setLogicRandom(std::make_shared<orvik::random::Random>(777));
    }
    PlayerModelList createPlayerModels() override {
        // The entry depends on whether the generator is set at this moment, so the journal
        // comparison checks the state the hook finds as well as its place in the order.
        journal.push_back(logicRandom() ? "player models after the generator" : "player models without a generator");
        auto list = orvik::collection::TypedList<PlayerModel>::create();
        for (const auto& seat : _seats) {
            auto player = std::make_shared<PlayerModel>();
            player->initialize(std::make_shared<tavimore::model::player::HumanPlayerProfile>(seat.color->toString()),
                               seat.color,
                               std::dynamic_pointer_cast<tavimore::model::species::PlayerSpeciesProfile>(
                                   catalogue()->species().speciesProfileForName(seat.species)));
            list->add(player);
        }
        return list;
    }
    std::shared_ptr<tavimore::model::GameModelNode> createGameModel(const PlayerModelList& playerModels) override {
        journal.push_back("game model");
        return GameRootNode::createGameModel(playerModels);
    }
    std::shared_ptr<tavimore::logic::GameRulesNode> createGameRules() override {
        journal.push_back("rules");
        return GameRootNode::createGameRules();
    }
    void setupPlayers(quandrel::arbiter::player::PlayerContainerNode& players) override {
        // The arbiter is looked up among the root's children, so the text tells whether it was
        // already added. The expected entry is plain "seats": the seats come first.
        journal.push_back(getNodeByName("Arbiter") ? "seats after the arbiter" : "seats");
        // Needs the game model in place, so this hook has to run after createGameModel(). Seats
        // follow the order of its player models, which makes seats[i] belong to player model i.
        for (const auto& player : *gameModel()->playerModels()) {
            auto seat = Node::create<TavimorePlayerNode>(player, player->color()->toString());
            seat->registerPlugin(Node::create<PausingPlugin>());
            seats.push_back(seat);
            players.registerPlayer(
                tavimore::logic::player::TavimoreRequestPlaybackProxyNode::wrapSeat(recorder, seat, true));
        }
    }
    std::shared_ptr<quandrel::arbiter::ArbiterNode> createArbiter(const std::string& name) override {
        journal.push_back("arbiter");
        return Node::create<quandrel::arbiter::ArbiterNode>(name);
    }

private:
    std::vector<game_model_test_support::Seat> _seats;
};
ORVIK_DEFINE_CLASS(JournalRoot, "tests.roots::JournalRoot", GameRootNode)

std::vector<std::string> childNames(const quandrel::core::ContainerNode& node) {
    std::vector<std::string> names;
    for (const auto& child : node.nodes()) names.push_back(child->name());
    return names;
}

}  // namespace

TEST(GameRootNode, AddedToASceneItBuildsModelRulesSeatsAndArbiterInTheHookOrder) {
    // Installed before the root exists, so that the seed line is the first one it holds.
    logic_test_support::TraceLines trace;
    auto root = Node::create<JournalRoot>(game_model_test_support::firstSeats(3));
    const std::vector<std::string> fixed{"TechnologyFactory",    "ShipFactory",    "ShipPartFactory",
                                         "PlayerProfileFactory", "SpeciesFactory", "GameModelFactory",
                                         "StateContainer",       "PlayerContainer"};
    EXPECT_EQ(childNames(*root), fixed);
    EXPECT_EQ(root->name(), "GameRoot");

    auto scene = Node::create<quandrel::core::SceneNode>();
    // Joining the scene runs the whole set-up inside this call; the checks below need no frame or
    // further step.
    scene->addNode(root);

    std::vector<std::string> all = fixed;
    // Set-up appends to the fixed children: the model, then the rules, then the arbiter. Seats do
    // not show here, as they go into PlayerContainer.
    all.insert(all.end(), {"GameModel", "GameRules", "Arbiter"});
    EXPECT_EQ(childNames(*root), all);
    EXPECT_EQ(root->journal, (std::vector<std::string>{"random", "player models after the generator", "game model",
                                                       "rules", "seats", "arbiter"}));
    ASSERT_FALSE(trace.lines().empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the seed itself is left open.
    EXPECT_EQ(trace.lines()[0].rfind("JournalRoot seed: ", 0), 0u) << trace.lines()[0];

    // One seat per player model, in the model's order, wrapped outermost in
    // the playback proxy.
    const auto& playerModels = *root->gameModel()->playerModels();
    const auto& registered = root->players()->nodes();
    ASSERT_EQ(registered.size(), 3u);
    for (int32_t i = 0; i < playerModels.size(); ++i) {
        EXPECT_EQ(registered[static_cast<size_t>(i)]->name(), playerModels.at(i)->color()->toString());
        EXPECT_EQ(root->seats[static_cast<size_t>(i)]->playerModel(), playerModels.at(i));
        // A seat finds the same model and rules objects as the root, though it was created without
        // being given them.
        EXPECT_EQ(root->seats[static_cast<size_t>(i)]->gameModel(), root->gameModel());
        EXPECT_EQ(root->seats[static_cast<size_t>(i)]->gameRules(), root->gameRules());
    }
    // The deal drew from the root's generator.
    EXPECT_NE(root->logicRandom()->seed(), orvik::random::Random(777).seed());
}

TEST(GameRootNode, RemovalResetsTheActivePluginOfEverySeatAndProxyThenLeaves) {
    logic_test_support::TraceLines trace;
    auto root = Node::create<JournalRoot>(game_model_test_support::firstSeats(2));
    auto scene = Node::create<quandrel::core::SceneNode>();
    scene->addNode(root);
    auto seat = root->seats[0];
    seat->setRequest(std::make_shared<tavimore::logic::request::action::ChooseActionRequest>());
    // Processing makes the plugin active. Without this step there would be no active plugin, and
    // removal would have nothing to reset.
    ASSERT_TRUE(seat->processRequest().isString());
    // Holding the plugin by its own pointer keeps its counter readable after the seat has dropped
    // it.
    auto plugin = std::dynamic_pointer_cast<PausingPlugin>(seat->activePlugin());
    ASSERT_TRUE(plugin);

    root->removeFromParent();
    // Exactly one: the seat is reachable through its proxy as well, and the reset must not
    // deactivate the plugin twice.
    EXPECT_EQ(plugin->deactivations, 1);
    EXPECT_EQ(seat->activePlugin(), nullptr);
    EXPECT_EQ(root->parentNode(), nullptr);
}

TEST(GameRootNode, RemovalOfARootNeverInASceneOnlyDetachesIt) {
    auto holder = Node::create<quandrel::core::ContainerNode>("Holder");
    auto root = Node::create<JournalRoot>(game_model_test_support::firstSeats(2));
    holder->addNode(root);
    root->removeFromParent();
    EXPECT_EQ(root->parentNode(), nullptr);
    EXPECT_TRUE(root->journal.empty());
    // PlayerContainer is among the children from creation, yet players() gives null until set-up
    // has run, so callers must not rely on it earlier.
    EXPECT_EQ(root->players(), nullptr);
}

TEST(GameRootNode, TheBaseProvidesNoPlayerModelsSeatsOrArbiter) {
    auto scene = Node::create<quandrel::core::SceneNode>();
    logic_test_support::TraceLines trace;
    // The hooks run inside addNode(), so the error comes out of that call; it is matched on the
    // words "abstract method".
    EXPECT_ERROR(scene->addNode(Node::create<GameRootNode>()), runtime::error::Error, "abstract method");
}
