// The achievements of a finished game: what a human winner earns, awarded
// through a fake back-end, and when the updater decides.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/TypedMap.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/achievements/AchievementControllerNode.h"
#include "tavimore/logic/achievements/AchievementID.h"
#include "tavimore/logic/achievements/AchievementUpdaterNode.h"
#include "tavimore/logic/state/AbstractStateNode.h"
#include "tavimore/logic/state/game/EndGameStateNode.h"
#include "tavimore/logic/support/FakeAchievementBackend.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/RemotePlayerProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

using quandrel::core::ContainerNode;
using quandrel::core::Node;
using tavimore::logic::achievements::AchievementControllerNode;
using tavimore::logic::achievements::AchievementID;
using tavimore::logic::achievements::AchievementUpdaterNode;
using tavimore::model::player::AICharacter;
using tavimore::model::player::AIPlayerProfile;
using tavimore::model::PlayerColor;
using tavimore::model::player::RemotePlayerProfile;
using tavimore::model::species::SpeciesFactory;

namespace logic_test_support {

// The standard rules with the final places given by the test.
class FixedPlacesRules : public tavimore::logic::StandardGameRules {
    ORVIK_CLASS(FixedPlacesRules)
public:
    FixedPlacesRules() : StandardGameRules("GameRules") {}
    // Ignores the model and hands back the shared map itself, so a test may fill in places before
    // or after the game is built, as long as it does so before the updater checks the game.
    PlacesByColorPtr placesByPlayerColorsOnGameEnd(const Ptr<GameModel>&) override { return places; }
    // Starts empty; a colour that the test does not set has no entry at all, rather than a last
    // place.
    PlacesByColorPtr places = orvik::collection::TypedMap<Ptr<PlayerColor>, int32_t>::create();
};

ORVIK_DEFINE_CLASS(FixedPlacesRules, "tests.logic::FixedPlacesRules", tavimore::logic::StandardGameRules)

// Pushes the end-game state once, then returns.
class EndGameCallerState : public tavimore::logic::state::AbstractStateNode {
    ORVIK_CLASS(EndGameCallerState)
public:
    EndGameCallerState() : AbstractStateNode("EndGameCallerState") {}
    // Runs twice in a game: the first time it pushes the end-game state, and once that state has
    // finished it returns that state's result, which ends the run.
    runtime::Value execute() override {
        if (_done) return previousStateResult();
        // Set before the push, because the next call of this method must take the return branch;
        // without the flag the state would push a new end-game state each time it ran.
        _done = true;
        return pushStateResult(Node::create<tavimore::logic::state::game::EndGameStateNode>());
    }

private:
    bool _done = false;
};

ORVIK_DEFINE_CLASS(EndGameCallerState, "tests.logic::EndGameCallerState", tavimore::logic::state::AbstractStateNode)

}  // namespace logic_test_support

namespace {

using logic_test_support::FakeAchievementBackend;
using logic_test_support::TestGame;
using Ids = std::vector<std::string>;

// A seat of a finished game: who sits there and the place it ends on.
struct Sitter {
    // Only 'A' and 'R' are acted on; a seat with another letter keeps the profile the game gave
    // it, which is how 'H' works.
    char kind;  // 'H' a human at the device, 'A' a computer seat, 'R' a remote player
    std::string species;
    // Takes effect only where a test copies it into FixedPlacesRules; tests that score the game by
    // victory points leave it unread.
    int32_t place;
    // Used for 'A' seats alone. A computer listed without a character is therefore a Hard one,
    // which is why so many expected lists contain AI_HARD_DEFEATED.
    std::shared_ptr<AICharacter> character = AICharacter::Hard();
};

// A game on the stand-in root with the achievement nodes where the game
// screen puts them, and the fake back-end in the scene.
struct AchievementGame {
    explicit AchievementGame(const std::vector<Sitter>& sitters,
                             tavimore::logic::GameRulesNodePtr rules = nullptr)
        : game(seatsOf(sitters), 12345, std::move(rules)) {
        for (size_t i = 0; i < sitters.size(); ++i) {
            // Sitter i plays colour i + 1, the same offset as in seatsOf, so the profile lands on
            // the seat created for that sitter. Change both together, along with the loop that
            // fills the places.
            auto player = game.model->playerModelForColor(PlayerColor::all()[i + 1]);
            if (sitters[i].kind == 'A') {
                player->setProfile(std::make_shared<AIPlayerProfile>("Computer", sitters[i].character));
            } else if (sitters[i].kind == 'R') {
                player->setProfile(std::make_shared<RemotePlayerProfile>("Remote"));
            }
        }
        game.scene->addNode(backend);
        // The container's name matters: one test looks up "Controllers" under the root to take the
        // controller out of the game while the updater stays.
        auto controllers = Node::create<ContainerNode>("Controllers");
        controllers->addNode(controller);
        game.root->addNode(controllers);
        auto updaters = Node::create<ContainerNode>("Updaters");
        updaters->addNode(updater);
        game.root->addNode(updaters);
    }

    // Static because it runs in the constructor's initializer list, before any member of the
    // struct exists.
    static std::vector<game_model_test_support::Seat> seatsOf(const std::vector<Sitter>& sitters) {
        std::vector<game_model_test_support::Seat> seats;
        for (size_t i = 0; i < sitters.size(); ++i) seats.push_back({PlayerColor::all()[i + 1], sitters[i].species});
        return seats;
    }

    // Declared first, so the game is built before the three nodes below; those are created by
    // their default initializers, before the constructor body attaches them.
    TestGame game;
    std::shared_ptr<FakeAchievementBackend> backend = Node::create<FakeAchievementBackend>();
    std::shared_ptr<AchievementControllerNode> controller = Node::create<AchievementControllerNode>();
    std::shared_ptr<AchievementUpdaterNode> updater = Node::create<AchievementUpdaterNode>();
};

std::string joined(const Ids& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : " ") + id;
    return text;
}

// Runs the real state sequence and notes, at each coming switch, which awards the back-end has
// received so far. That pins the award to the moment the end-game state is left.
TEST(AchievementUpdaterNodeTest, LeavingTheEndGameStateAwardsAndEnteringItDoesNot) {
    AchievementGame g({{'H', SpeciesFactory::terranFederationSpecies(), 0},
                       {'A', SpeciesFactory::zadurSpecies(), 0, AICharacter::Hard()}});
    // The places in the sitters are not read here, so the human's win has to come from the score.
    g.game.model->playerModelForColor(PlayerColor::First())->setVictoryPoints(50);
    std::vector<std::string> lines;
    g.game.arbiter->addEventListener(
        quandrel::arbiter::ArbiterStateEvent::WILL_SWITCH_STATE,
        quandrel::event::Listener::keyed(&lines, [&](quandrel::event::Event& e) {
            // The cast is unchecked and relies on this event type being dispatched as an
            // ArbiterStateEvent.
            auto& event = static_cast<quandrel::arbiter::ArbiterStateEvent&>(e);
            // The new state is null when the last state leaves the arbiter; that switch is written
            // as "none".
            lines.push_back(event.currentState()->name() + ">" +
                            (event.newState() ? event.newState()->name() : std::string("none")) + ": " +
                            joined(g.backend->calls));
        }));

    g.game.run(Node::create<logic_test_support::EndGameCallerState>());

    // The first line ends without awards, the second already has both. So the updater has acted on
    // the switch out of the end-game state by the time this listener is called for it, and the
    // last switch adds nothing.
    EXPECT_EQ(lines, (Ids{"EndGameCallerState>EndGameStateNode: ",
                          "EndGameStateNode>EndGameCallerState: AI_HARD_DEFEATED TERRAN_CONQUEROR",
                          "EndGameCallerState>none: AI_HARD_DEFEATED TERRAN_CONQUEROR"}));
    // The back-end was never set to connected, so the awards land in its offline list.
    EXPECT_EQ(g.backend->offline, (Ids{"AI_HARD_DEFEATED", "TERRAN_CONQUEROR"}));
}

TEST(AchievementUpdaterNodeTest, AnUpdaterWithoutItsControllerStopsListening) {
    AchievementGame g({{'H', SpeciesFactory::terranFederationSpecies(), 0}, {'A', SpeciesFactory::zadurSpecies(), 0}});
    g.game.model->playerModelForColor(PlayerColor::First())->setVictoryPoints(50);
    // Detached before the run: the same won game then passes through the same states, but no award
    // reaches the back-end.
    g.game.root->getNodeByName("Controllers")->removeFromParent();
    g.game.run(Node::create<logic_test_support::EndGameCallerState>());
    EXPECT_TRUE(g.backend->calls.empty());
}

TEST(AchievementUpdaterNodeTest, AGameCheckedAgainAwardsAgainHarmlessly) {
    AchievementGame g({{'H', SpeciesFactory::terranRepublicSpecies(), 0}, {'A', SpeciesFactory::rerudoSpecies(), 0}});
    g.game.model->playerModelForColor(PlayerColor::First())->setVictoryPoints(50);
    g.updater->onGameEnd();
    g.updater->onGameEnd();
    // Two awards per check make four calls, yet the offline list below still has two entries:
    // repeating an award is passed on but not stored twice.
    EXPECT_EQ(g.backend->calls.size(), 4U);
    EXPECT_EQ(g.backend->offline, (Ids{"AI_HARD_DEFEATED", "TERRAN_CONQUEROR"}));
}

// One row of the table below. The awards are compared as a vector, so their order counts as well
// as their names.
struct AwardCase {
    std::string name;
    std::vector<Sitter> sitters;
    Ids held;  // confirmed for the account before the game
    Ids awarded;
    // Marks the first colour only, so a row that sets it must list the human first.
    bool loser = false;
};

// The opponents decide the first award. One computer gives the award for its level, and a Beginner
// counts as easy; several computers or only remote players give the award for the number of seats,
// so a human with three computers earns THE_BEST_OF_4. Mixed opponents, or a second human at the
// device, leave just the species award. Sharing place 1 still wins, but an eliminated human earns
// nothing even there.
TEST(AchievementUpdaterNodeTest, WhatAWonGameEarns) {
    const std::string terran = SpeciesFactory::terranDirectorateSpecies();
    const std::string zadur = SpeciesFactory::zadurSpecies();
    const std::string duduz = SpeciesFactory::duduzSpecies();
    const std::string vedeviz = SpeciesFactory::vedevizSpecies();
    const std::string rerudo = SpeciesFactory::rerudoSpecies();
    // Four of the five online wins: THE_BEST_OF_6_ONLINE is left out, so a win against a computer
    // must not complete the collection. With that fifth one earned in the same game, even offline,
    // the collection award follows last.
    const Ids fourOnline{"THE_BEST_OF_2_ONLINE", "THE_BEST_OF_3_ONLINE", "THE_BEST_OF_4_ONLINE", "THE_BEST_OF_5_ONLINE"};
    const std::vector<AwardCase> cases{
        {"a Hard computer beaten with a Terran", {{'H', terran, 1}, {'A', zadur, 2}}, {}, {"AI_HARD_DEFEATED", "TERRAN_CONQUEROR"}},
        {"a Beginner beaten", {{'A', terran, 2, AICharacter::Beginner()}, {'H', zadur, 1}}, {}, {"AI_EASY_DEFEATED", "ZADUR_CONQUEROR"}},
        {"place 1 shared with a Medium computer", {{'H', duduz, 1}, {'A', zadur, 1, AICharacter::Medium()}}, {},
         {"AI_MEDIUM_DEFEATED", "DUDUZ_CONQUEROR"}},
        {"a computer alone at place 1", {{'H', terran, 2}, {'A', zadur, 1}}, {}, {}},
        {"an eliminated human at place 1", {{'H', terran, 1}, {'A', zadur, 2}}, {}, {}, true},
        {"a remote opponent", {{'R', terran, 2}, {'H', vedeviz, 1}}, {}, {"THE_BEST_OF_2_ONLINE", "VEDEVIZ_CONQUEROR"}},
        {"three computers", {{'A', terran, 2}, {'A', zadur, 3}, {'H', rerudo, 1}, {'A', duduz, 2}}, {},
         {"THE_BEST_OF_4", "RERUDO_CONQUEROR"}},
        {"two computers and a remote player", {{'H', vedeviz, 1}, {'A', zadur, 2}, {'A', terran, 3}, {'R', duduz, 4}},
         {}, {"VEDEVIZ_CONQUEROR"}},
        {"another human at the device", {{'H', zadur, 1}, {'H', terran, 2}, {'A', duduz, 3}}, {}, {"ZADUR_CONQUEROR"}},
        {"four online wins held", {{'H', zadur, 1}, {'A', terran, 2}}, fourOnline, {"AI_HARD_DEFEATED", "ZADUR_CONQUEROR"}},
        {"the fifth online win earned offline", {{'H', zadur, 1}, {'R', terran, 2}, {'R', duduz, 3}, {'R', vedeviz, 4},
                                                  {'R', rerudo, 5}, {'R', SpeciesFactory::dazeroSpecies(), 6}},
         {"THE_BEST_OF_2_ONLINE", "THE_BEST_OF_3_ONLINE", "THE_BEST_OF_4_ONLINE", "THE_BEST_OF_5_ONLINE"},
         {"THE_BEST_OF_6_ONLINE", "ZADUR_CONQUEROR", "ALL_ONLINE_ACHIEVEMENTS"}},
        {"all five online wins held", {{'H', terran, 1}, {'A', zadur, 2, AICharacter::Medium()}},
         {"THE_BEST_OF_2_ONLINE", "THE_BEST_OF_3_ONLINE", "THE_BEST_OF_4_ONLINE", "THE_BEST_OF_5_ONLINE",
          "THE_BEST_OF_6_ONLINE"},
         {"AI_MEDIUM_DEFEATED", "TERRAN_CONQUEROR", "ALL_ONLINE_ACHIEVEMENTS"}},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own rules, game and back-end, so neither places nor recorded calls
        // carry over from the row before.
        auto rules = Node::create<logic_test_support::FixedPlacesRules>();
        for (size_t i = 0; i < c.sitters.size(); ++i) rules->places->set(PlayerColor::all()[i + 1], c.sitters[i].place);
        AchievementGame g(c.sitters, rules);
        g.backend->universal = c.held;
        if (c.loser) g.game.model->playerModelForColor(PlayerColor::First())->setLoser(true);
        // Calls the check directly instead of running the states; when it is triggered is covered
        // by the first test.
        g.updater->onGameEnd();
        EXPECT_EQ(g.backend->calls, c.awarded);
    }
}

// While connected, an award is only sent and does not count towards the collection until it is
// confirmed. This differs from the offline case in the table, where the win counts at once.
TEST(AchievementUpdaterNodeTest, TheCollectionCountsOnlineWinsConfirmedSinceTheLastCheck) {
    AchievementGame g({{'H', SpeciesFactory::zadurSpecies(), 1}, {'R', SpeciesFactory::terranUnionSpecies(), 2}},
                      Node::create<logic_test_support::FixedPlacesRules>());
    // The game keeps its rules under a base type, hence the cast back to reach the map. Only the
    // human gets a place; the remote player has no entry.
    std::static_pointer_cast<logic_test_support::FixedPlacesRules>(g.game.rules)->places->set(PlayerColor::First(), 1);
    g.backend->connected = true;
    // THE_BEST_OF_2_ONLINE is the one missing, and a won game against a single remote player earns
    // exactly that.
    g.backend->universal = {"THE_BEST_OF_3_ONLINE", "THE_BEST_OF_4_ONLINE", "THE_BEST_OF_5_ONLINE",
                            "THE_BEST_OF_6_ONLINE"};
    g.updater->onGameEnd();
    // The fifth online win is on its way but not confirmed, so the collection award must not be
    // among those sent.
    EXPECT_EQ(g.backend->sent, (Ids{"THE_BEST_OF_2_ONLINE", "ZADUR_CONQUEROR"}));
    g.backend->confirmSent();
    g.updater->onGameEnd();
    EXPECT_EQ(g.backend->calls.back(), AchievementID::ACH_ALL_ONLINE_ACHIEVEMENTS);
    // The second check asks for the earlier awards again, but they are now confirmed, so the
    // collection award is the only one waiting to be sent.
    EXPECT_EQ(g.backend->sent, (Ids{"ALL_ONLINE_ACHIEVEMENTS"}));
}

TEST(AchievementUpdaterNodeTest, TheTwentyIdentifiers) {
    EXPECT_EQ(AchievementID::all().size(), 20U);
    EXPECT_EQ(AchievementID::theBestOf(3), "THE_BEST_OF_3");
    EXPECT_EQ(AchievementID::theBestOf(2), "");
    EXPECT_EQ(AchievementID::theBestOfOnline(6), "THE_BEST_OF_6_ONLINE");
}

}  // namespace
