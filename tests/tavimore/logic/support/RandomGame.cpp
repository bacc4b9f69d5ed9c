/*
 * Builds a complete game around one seeded root, runs it to its stop and inspects the model on the
 * way. The constructor wires the node tree, wraps each random seat in a playback proxy that shares
 * one recorder, and loads a log if there is one. play() then pushes the game state and starts the
 * arbiter. invariantFault() is meant to run before each answer, since it carries population
 * baselines and bankruptcy marks from one call to the next.
 */
#include "tavimore/logic/support/RandomGame.h"

#include <utility>

#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/core/Node.h"
#include "runtime/Trace.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipType.h"

namespace logic_test_support {

using quandrel::core::Node;
using tavimore::model::ResourceType;
using tavimore::model::PlayerColor;
using tavimore::model::player::PlayerModel;
using tavimore::model::ship::ShipType;

RandomGame::RandomGame(size_t seatCount, double seed, bool autoCombat, const std::string& log)
    : scene(Node::create<quandrel::core::SceneNode>()),
      root(Node::create<TestGameRootNode>(seed)),
      states(Node::create<quandrel::arbiter::state::StateContainerNode>()),
      players(Node::create<quandrel::arbiter::player::PlayerContainerNode>()),
      recorder(Node::create<tavimore::logic::player::TavimoreRequestRecorderNode>()) {
    scene->addNode(root);
    root->addNode(states);
    root->addNode(players);
    // Must precede standard(), which builds the model from these factories.
    factories.technologies->setNoPlasmaMissiles(true);
    model = factories.standard(factories.playerModels(game_model_test_support::firstSeats(seatCount)),
                               *root->logicRandom());
    root->addNode(model);
    root->addNode(Node::create<tavimore::logic::StandardGameRules>());
    const auto& playerModels = *model->playerModels();
    for (int32_t i = 0; i < playerModels.size(); ++i) {
        auto player = playerModels.at(i);
        // Gives the seats of one game separate seeds, and those of neighbouring whole seeds too:
        // seed 2 yields 32, 33, 34 and so on, seed 3 starts at 48. This holds for up to 16 seats.
        auto seat = Node::create<RandomSeat>(player, player->color()->toString(), seed * 16 + i);
        seats.push_back(seat);
        auto proxy = tavimore::logic::player::TavimoreRequestPlaybackProxyNode::wrapSeat(recorder, seat, autoCombat);
        proxies.push_back(proxy);
        // The proxy is registered, not the seat, so requests reach the seat through the recorder's
        // wrapper.
        players->registerPlayer(proxy);
    }
    if (!log.empty()) recorder->decodeRecordedRequests(log);
    root->addNode(Node::create<quandrel::arbiter::ArbiterNode>("Arbiter"));
    root->addNode(recorder);
}

void RandomGame::setOnAsked(std::function<void(const quandrel::arbiter::request::Request&)> onAsked) {
    // Each seat gets the same callback and calls it before it fills in the request.
    for (const auto& seat : seats) seat->setOnAsked(onAsked);
}

void RandomGame::play() {
    // isOver() reads gameState, so it may be called only after play() has set it.
    gameState = Node::create<tavimore::logic::state::game::GameStateNode>();
    states->pushState(gameState);
    auto arbiter = root->getNodeByName("Arbiter")->selfAs<quandrel::arbiter::ArbiterNode>();
    // The sink is shared by the whole process, so it has to be put back on both ways out;
    // otherwise one throwing game would silence the traces of the tests after it.
    auto previous = runtime::Trace::setSink([](std::string_view) {});
    try {
        arbiter->beginExecution();
    } catch (...) {
        runtime::Trace::setSink(previous);
        throw;
    }
    runtime::Trace::setSink(previous);
}

std::string RandomGame::modelText() const {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(model), "model");
    return output.saveToJSONString();
}

int64_t RandomGame::populationOf(const PlayerModel& player) const {
    int64_t cubes = 0;
    const auto& track = *player.populationTrack();
    for (const auto& type : ResourceType::all()) {
        // An income index of i means i + 1 places of the track are empty, and the rest still hold
        // cubes. A track of 12 at index 3 has 12 - 1 - 3 = 8 cubes.
        cubes += int64_t{track.incomeSizeForResourceType(type)} - 1 - track.incomeIndexForResourceType(type);
        cubes += player.graveyardsResourcesForType(*type);
    }
    cubes += player.populationPlacesToResolveForGraveyard() + player.orbitalsToResolveForGraveyard();
    for (const auto& sector : *model->boardModel()->sectors()) {
        if (sector->ownerColor() != player.color()) continue;
        for (const auto& planet : *sector->planets()) cubes += planet->occupiedPopulationPlacesCount();
    }
    for (const auto& other : *model->playerModels()) {
        // Ambassador cubes lie on the tracks of the other players, so the player's own track is
        // skipped; a player may also have no reputation track.
        if (other.get() == &player || !other->reputationTrack()) continue;
        for (const auto& tile : *other->reputationTrack()->reputationTrack()) {
            auto ambassador = std::dynamic_pointer_cast<tavimore::model::reputation::AmbassadorTile>(tile);
            if (ambassador && ambassador->ownerColor() == player.color()) ++cubes;
        }
    }
    return cubes;
}

std::string RandomGame::invariantFault(const quandrel::arbiter::request::Request& asked) {
    const auto& colors = PlayerColor::all();
    for (const auto& sector : *model->boardModel()->sectors()) {
        for (const auto& color : colors) {
            for (const auto& type : ShipType::all()) {
                if (sector->shipsPerPlayerAndType(*color, *type) < 0) {
                    return "sector " + std::to_string(sector->sectorNumber()) + " holds fewer than 0 " +
                           type->toString() + " of " + color->toString();
                }
            }
        }
    }
    // Compares the exact class, so a request of a derived class does not count as an action
    // choice.
    bool choice = &asked.getClass() == &tavimore::logic::request::action::ChooseActionRequest::staticClass();
    for (const auto& player : *model->playerModels()) {
        const std::string name = player->color()->toString();
        for (const auto& type : ShipType::all()) {
            if (player->shipsForType(*type) < 0) return name + " has fewer than 0 " + type->toString();
        }
        const auto& influence = *player->influenceTrack();
        // With a start index of 3 and a maximum of 13, the values 2 to 13 pass.
        if (influence.influenceIndex() < influence.influenceStartIndex() - 1 ||
            influence.influenceIndex() > influence.influenceMaxIndex()) {
            return name + "'s influence index " + std::to_string(influence.influenceIndex()) + " is off its track";
        }
        if (&asked.getClass() == &tavimore::logic::request::upkeep::BankruptcyRequest::staticClass() &&
            model->currentPlayerColor() == player->color()) {
            // The mark stays until the next action choice, so the check must also see the requests
            // in between.
            _mayLose[name] = true;
        }
        // A colour missing from the player order is neither compared nor given a new baseline.
        if (!choice || !model->playerOrder()->contains(runtime::Value(player->color()))) continue;
        int64_t now = populationOf(*player);
        auto before = _population.find(name);
        // The first choice only stores a baseline. Later, 30 cubes turning into 31 is a fault in
        // any case, and 30 turning into 29 is one unless the mark is set.
        if (before != _population.end() &&
            (now > before->second || (now < before->second && !_mayLose[name]))) {
            return name + " had " + std::to_string(before->second) + " population cubes and has " +
                   std::to_string(now);
        }
        _population[name] = now;
        _mayLose[name] = false;
    }
    return {};
}

}  // namespace logic_test_support
