// A whole game on the real phases with fights, a bankruptcy and an
// elimination, recorded under the seats' names, then replayed from the seed
// and the log to a byte-identical model.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/TypedMap.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/request/RequestPlaybackProxyNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/logic/state/game/GameStateNode.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/logic/support/ScriptedSeat.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

using namespace logic_test_support::scenario;
using namespace logic_test_support::battle;
using quandrel::arbiter::request::Request;
using quandrel::core::Node;
using runtime::Value;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::cleanup::CleanupPopulationRequest;
using tavimore::logic::request::combat::AssignHitsRequest;
using tavimore::logic::request::combat::AssignPlanetHitsRequest;
using tavimore::logic::request::combat::TakeControlRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::logic::request::upkeep::BankruptcyRequest;
using tavimore::model::GamePhaseType;
namespace game = tavimore::logic::state::game;

namespace logic_test_support {

// The game state of a prepared game: after the set-up, before the first
// round begins, it lays the scenario on the dealt board. A replay runs the
// same state, so it prepares the same board.
class FightingGameStateNode : public game::GameStateNode {
    ORVIK_CLASS(FightingGameStateNode)
public:
    using Prepare = std::function<void(GameModelNode&)>;
    // Passes "GameStateNode" as the node's name, not the name of this class. Without a callback
    // the state behaves as its base does.
    explicit FightingGameStateNode(Prepare prepare = nullptr)
        : GameStateNode("GameStateNode"), _prepare(std::move(prepare)) {}

protected:
    // The base asks here for the state that plays a phase, which gives a point between two phases
    // where the board can be changed without touching the phases themselves.
    quandrel::arbiter::state::StateNodePtr stateForGamePhase(const GamePhaseTypePtr& gamePhase) override {
        // The flag is set before the callback and never cleared, so later rounds that begin with
        // the same phase do not lay the scenario again over a game in progress.
        if (!_prepared && gamePhase == GamePhaseType::BeginTurn()) {
            _prepared = true;
            if (_prepare) _prepare(*requireGameModel());
        }
        // The base still chooses the state for each phase, the prepared one included, so the real
        // phases run from here.
        return GameStateNode::stateForGamePhase(gamePhase);
    }

private:
    Prepare _prepare;
    bool _prepared = false;
};

ORVIK_DEFINE_CLASS(FightingGameStateNode, "tests.logic::FightingGameStateNode", game::GameStateNode)

}  // namespace logic_test_support

namespace {

// The text is what the last check of the test compares, so it has to come out the same for two
// equal games.
std::string modelText(const GameModelNode& model) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(Value(model.selfAs<GameModelNode>()), "model");
    return output.saveToJSONString();
}

// Returns the first hex, in board order, whose sector the colour owns. It means the home only
// while the colour owns a single sector, so it is called before the scenario hands out another.
// Colours are compared as shared instances, and a colour without a sector throws.
std::shared_ptr<HexModel> homeOf(const GameModelNode& model, const std::shared_ptr<PlayerColor>& color) {
    for (const auto& hex : *model.boardModel()->hexModels()) {
        if (hex->sector() && hex->sector()->ownerColor() == color) return hex;
    }
    throw std::logic_error("no sector of " + color->toString());
}

// Four seats: Second's strong interceptors wait on First's home; Third owns
// a second, empty sector and cannot pay its discs; Fourth is far too short
// of money to be saved.
void prepareFights(GameModelNode& model, tavimore::logic::GameRulesNode& rules, int32_t& firstHomeIndex) {
    auto modelPtr = model.selfAs<GameModelNode>();
    auto firstHome = homeOf(model, PlayerColor::First());
    // Handed back to the game because the fight changes the owner: afterwards homeOf could no
    // longer find this hex by First's colour.
    firstHomeIndex = firstHome->idx();
    // First gets one weak ship against three with more cannons, a computer, more hull and higher
    // initiative. The lopsided designs are there so that Second wins the hex and goes on to attack
    // its population.
    setDesign(model, PlayerColor::First(), ShipType::Interceptor(), {cannon(), hull(0)});
    setDesign(model, PlayerColor::Second(), ShipType::Interceptor(),
              {cannon(), cannon(), cannon(), computer(3), hull(2), initiative(4)});
    placeShips(model, firstHome, PlayerColor::First(), ShipType::Interceptor(), 1);
    placeShips(model, firstHome, PlayerColor::Second(), ShipType::Interceptor(), 3);
    // An orbital cube, taken from First's Money track, whose graveyard First chooses when it is hit.
    auto orbital = std::make_shared<tavimore::model::board::sector::Orbital>();
    orbital->populationPlaces()->at(0)->setIsOccupied(true);
    firstHome->sector()->planets()->add(orbital);
    // One step on the Money track pays for the cube placed on the orbital. Without it First would
    // have a cube more than its track accounts for.
    model.playerModelForColor(PlayerColor::First())->populationTrack()->changeIncomeIndexForResourceType(
        ResourceType::Money(), 1);

    auto third = model.playerModelForColor(PlayerColor::Third());
    auto& influence = *third->influenceTrack();
    int32_t index = -1;
    // Looks for the first disc position where the upkeep value drops below that of the position
    // before, so that taking back a single disc makes a difference. The search starts three steps
    // past the track's start, and the i > 0 test keeps i - 1 from going below 0.
    for (int32_t i = influence.influenceStartIndex() + 3; i <= influence.influenceMaxIndex(); ++i) {
        if (i > 0 && influence.influenceCostForIndex(i) < influence.influenceCostForIndex(i - 1)) {
            index = i;
            break;
        }
    }
    // A fatal assertion returns from the function it stands in, which must therefore return void.
    // The lines below need a valid index.
    ASSERT_GE(index, 0);
    influence.setInfluenceIndex(index);
    // Takes the first hex without a sector, passing over index 0, and stops after one. Its single
    // science place stays empty, so giving this sector up returns no cube.
    for (const auto& hex : *model.boardModel()->hexModels()) {
        if (hex->sector() || hex->idx() == 0) continue;
        auto sector = makeSector(990, allEdges(), false, {{science()}});
        sector->setOwnerColor(PlayerColor::Third());
        lay(model, hex->idx(), sector);
        break;
    }
    // Sets a player's money so that the upkeep ends at a chosen value. The upkeep is first worked
    // out with no money, and the gap is then stored. If it came to -4 with no money, a wish for -1
    // would store -1 - (-4) = 3.
    auto moneyAfterUpkeepBecomes = [&](const std::shared_ptr<PlayerColor>& color, int32_t value) {
        auto player = model.playerModelForColor(color);
        player->setResources(0, *ResourceType::Money());
        int32_t after = rules.moneyAfterUpkeepForPlayerModel(player, player->influenceTrack()->influenceIndex(), modelPtr);
        player->setResources(value - after, *ResourceType::Money());
    };
    // Must follow the new disc position and the extra sector, since the rules work out the upkeep
    // from the player's present index and the model.
    moneyAfterUpkeepBecomes(PlayerColor::Third(), -1);
    // Checks the other half of the setting: at the present position Third ends at -1, and with one
    // disc fewer it is no longer below zero. If the drop found above were worth 2, the result
    // would be 1.
    EXPECT_GE(rules.moneyAfterUpkeepForPlayerModel(third, index - 1, modelPtr), 0);
    // So far below zero that giving up sectors cannot make up for it, which takes the game down
    // the path of elimination instead of a bankruptcy request.
    moneyAfterUpkeepBecomes(PlayerColor::Fourth(), -100);
}

// What every seat answers: it passes, assigns hits as the rules would,
// takes every hex offered and keeps discoveries for their points; cubes
// return to the Money graveyard; a bankrupt seat gives up the sectors the
// rules' order puts first.
bool answerAsPlanned(Request& request, const std::shared_ptr<PlayerColor>& color, GameModelNode& model,
                     tavimore::logic::GameRulesNode& rules) {
    auto modelPtr = model.selfAs<GameModelNode>();
    // The kind of request decides the answer, which is written into the request itself. Everything
    // is worked out from the model and the rules at the moment of asking, with no random draw made
    // here.
    if (auto* choice = dynamic_cast<ChooseActionRequest*>(&request)) {
        choice->setChoseActionIndex(model.playerModelForColor(color)->availableActions()->indexOfClass(
            &tavimore::model::speciesability::coreability::PassSpeciesAbility::staticClass()));
    } else if (auto* hits = dynamic_cast<AssignHitsRequest*>(&request)) {
        // The fleet is looked up again by its index in the request, so the hits are assigned to
        // the ships as they are now.
        hits->setAssignedHits(rules.autoAssignHitsWithHitIndexes(
            *hits->hitIndexes(), model.fleetAtFleetIndex(hits->fleetIndex()), nullptr, false, modelPtr));
    } else if (auto* planetHits = dynamic_cast<AssignPlanetHitsRequest*>(&request)) {
        planetHits->setAssignedHits(rules.autoAssignPlanetHitsWithHitIndexes(*planetHits->hitIndexes(),
                                                                             planetHits->hexIndex(), nullptr, modelPtr));
    } else if (auto* cleanup = dynamic_cast<CleanupPopulationRequest*>(&request)) {
        auto targets = orvik::collection::TypedMap<std::shared_ptr<ResourceType>, int32_t>::create();
        // Sends all the cubes to one track, those from planets and those from orbitals together: 2
        // and 1 would give a Money target of 3.
        targets->set(ResourceType::Money(), cleanup->populationCount() + cleanup->orbitalCount());
        cleanup->setPopulationTargets(targets);
    } else if (auto* take = dynamic_cast<TakeControlRequest*>(&request)) {
        for (const auto& index : *take->hexIndexes()) take->hexIndexesToAdd()->add(index);
    } else if (auto* discovery = dynamic_cast<DiscoveryRequest*>(&request)) {
        discovery->setGetDiscovery(false);
    } else if (auto* bankruptcy = dynamic_cast<BankruptcyRequest*>(&request)) {
        auto player = model.playerModelForColor(color);
        // The rules say how many discs must come back, and the seat gives up that many sectors and
        // no more.
        int32_t count = rules.influencesToRemoveForBankruptcy(player, modelPtr);
        auto owned = orvik::collection::TypedList<HexModel>::create();
        for (const auto& hex : *model.boardModel()->hexModels()) {
            if (hex->sector() && hex->sector()->ownerColor() == color) owned->add(hex);
        }
        auto sorted = rules.sortHexesForBankruptcyWithHexModels(owned, modelPtr);
        // Bounded by both numbers, so a count larger than the sectors owned ends with the list.
        for (int32_t i = 0; i < count && i < sorted->size(); ++i) {
            const auto& hex = sorted->at(i);
            // The disc and the cubes of a sector go together: each occupied place needs a track
            // for its cube to return to.
            bankruptcy->removeInfluenceFromHexIndex(hex->idx());
            for (const auto& planet : *hex->sector()->planets()) {
                for (const auto& place : *planet->populationPlaces()) {
                    if (place->isOccupied()) {
                        // A place may accept several resources. The first it lists is taken, which
                        // gives the same answer each time.
                        bankruptcy->addPopulationTargetForResourceType(place->acceptedResourcesTypes()->at(0));
                    }
                }
            }
        }
    } else {
        // An unplanned kind of request is reported as not answered, and its caller then leaves it
        // out of the counts.
        return false;
    }
    return true;
}

// The game on the stand-in root with the game's recorder: every seat is
// wrapped in its playback proxy. Played, the seats answer as planned and
// note what they were asked; replayed, they have no answer at all.
struct FightingGame {
    // An empty log means a game to play, any other text a replay. The nodes already exist when the
    // body starts, since their member initialisers run first, so the body only deals the model and
    // joins the tree.
    explicit FightingGame(const std::string& log = "") {
        scene->addNode(root);
        root->addNode(states);
        root->addNode(players);
        // Dealt from the root's generator with its fixed seed, after the root has joined the
        // scene. The played and the replayed game go through the same steps here and so get the
        // same board before the fights are laid on it.
        model = factories.standard(factories.playerModels(game_model_test_support::firstSeats(4)),
                                   *root->logicRandom());
        root->addNode(model);
        root->addNode(rules);
        root->addNode(recorder);
        for (const auto& player : *model->playerModels()) {
            auto color = player->color();
            auto seat = Node::create<logic_test_support::ScriptedSeat>(color->toString());
            // In a replay the seats are left without an answer, so a question that the log fails
            // to cover cannot be quietly answered by the plan.
            if (log.empty()) {
                // Captures this for the model, the rules and the counts, so the game must not be
                // copied or moved after construction. The colour is copied, as the loop variable
                // is gone by the time a question comes.
                seat->setStandingAnswer([this, color](Request& request) {
                    bool answered = answerAsPlanned(request, color, *model, *rules);
                    // Counts by colour and request class under one text key. count builds the same
                    // key, so the two must change together.
                    if (answered) ++asked[color->toString() + " " + request.getClass().name()];
                    return answered;
                });
            }
            players->registerPlayer(recorder->createPlaybackProxy(seat));
        }
        if (!log.empty()) recorder->decodeRecordedRequests(log);
        root->addNode(arbiter);
    }

    void run() {
        // The rules and firstHomeIndex are reached when the state calls back during the run, so
        // the index is still -1 until the set-up is over.
        gameState = Node::create<logic_test_support::FightingGameStateNode>(
            [this](GameModelNode& m) { prepareFights(m, *rules, firstHomeIndex); });
        states->pushState(gameState);
        auto previous = runtime::Trace::setSink([](std::string_view) {});
        arbiter->beginExecution();
        runtime::Trace::setSink(previous);
    }

    // Gives 0 for a request never put to that seat. It uses find because indexing the map would
    // insert an entry, which a const method cannot do.
    int count(const std::shared_ptr<PlayerColor>& color, const runtime::ClassInfo& requestClass) const {
        auto found = asked.find(color->toString() + " " + requestClass.name());
        return found == asked.end() ? 0 : found->second;
    }

    game_model_test_support::Factories factories;
    std::shared_ptr<quandrel::core::SceneNode> scene = Node::create<quandrel::core::SceneNode>();
    // The seed is fixed in the member itself, so no caller can build the played and the replayed
    // game from different ones.
    std::shared_ptr<logic_test_support::TestGameRootNode> root =
        Node::create<logic_test_support::TestGameRootNode>(2027);
    std::shared_ptr<quandrel::arbiter::state::StateContainerNode> states =
        Node::create<quandrel::arbiter::state::StateContainerNode>();
    std::shared_ptr<quandrel::arbiter::player::PlayerContainerNode> players =
        Node::create<quandrel::arbiter::player::PlayerContainerNode>();
    tavimore::model::GameModelNodePtr model;
    std::shared_ptr<tavimore::logic::StandardGameRules> rules = Node::create<tavimore::logic::StandardGameRules>();
    std::shared_ptr<tavimore::logic::player::TavimoreRequestRecorderNode> recorder =
        Node::create<tavimore::logic::player::TavimoreRequestRecorderNode>();
    std::shared_ptr<quandrel::arbiter::ArbiterNode> arbiter = Node::create<quandrel::arbiter::ArbiterNode>("Arbiter");
    std::shared_ptr<logic_test_support::FightingGameStateNode> gameState;
    std::map<std::string, int> asked;
    int32_t firstHomeIndex = -1;
};

TEST(FightingGame, PlaysToItsFinalPlacesAndReplaysFromSeedAndLogToTheSameModel) {
    FightingGame played;
    played.run();
    const auto& model = *played.model;
    EXPECT_EQ(played.states->stateCount(), 0);
    EXPECT_TRUE(played.gameState->endGameDone());
    EXPECT_EQ(model.gamePhase(), GamePhaseType::EndGame());

    // The fight on First's home: Second's hits, its attack on the
    // population, First's cubes to the graveyard and the take-over.
    EXPECT_GE(played.count(PlayerColor::Second(), AssignHitsRequest::staticClass()) +
                  played.count(PlayerColor::First(), AssignHitsRequest::staticClass()),
              1);
    EXPECT_GE(played.count(PlayerColor::Second(), AssignPlanetHitsRequest::staticClass()), 1);
    EXPECT_GE(played.count(PlayerColor::First(), CleanupPopulationRequest::staticClass()), 1);
    // Exactly one: the only fight prepared is the one on First's home, and Second is asked once
    // whether to take it.
    EXPECT_EQ(played.count(PlayerColor::Second(), TakeControlRequest::staticClass()), 1);
    EXPECT_EQ(hexAt(model, played.firstHomeIndex)->sector()->ownerColor(), PlayerColor::Second());
    // Losing its home does not make First a loser. Only Fourth, checked below, goes out of the
    // game.
    EXPECT_FALSE(model.playerModelForColor(PlayerColor::First())->loser());
    // Third gave up its second sector; Fourth could not be saved.
    EXPECT_GE(played.count(PlayerColor::Third(), BankruptcyRequest::staticClass()), 1);
    // Fourth is never asked what to give up, because no choice could bring its money back. It
    // becomes a loser directly and leaves the player order.
    EXPECT_EQ(played.count(PlayerColor::Fourth(), BankruptcyRequest::staticClass()), 0);
    EXPECT_TRUE(model.playerModelForColor(PlayerColor::Fourth())->loser());
    EXPECT_EQ(model.playerOrder()->indexOf(Value(PlayerColor::Fourth())), -1);

    auto places = played.rules->placesByPlayerColorsOnGameEnd(played.model);
    // The places still cover all four seats: a loser is out of the player order but is ranked with
    // the others.
    ASSERT_EQ(places->size(), 4);
    for (const auto& player : *model.playerModels()) {
        SCOPED_TRACE(player->color()->toString());
        int32_t place = places->valueFor(player->color());
        EXPECT_GE(place, 1);
        EXPECT_LE(place, 4);
        if (player->loser()) {
            // An eliminated player ends with no points, whatever it had gathered before.
            EXPECT_EQ(player->victoryPoints(), 0);
        }
    }

    // Replayed by seats that may not be asked.
    FightingGame replayed(played.recorder->encodeRecordedRequests());
    replayed.run();
    EXPECT_EQ(replayed.states->stateCount(), 0);
    // The replay used up the log exactly. A lower index would mean that it ended with recorded
    // answers left over.
    EXPECT_EQ(replayed.recorder->requestIndex(), played.recorder->requestCount());
    // The models must agree in their own equality and, below, in the text they write, which also
    // covers the order in which things were written.
    EXPECT_TRUE(replayed.model->equals(Value(played.model)));
    EXPECT_EQ(modelText(*replayed.model), modelText(model));
}

}  // namespace
