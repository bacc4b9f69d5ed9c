#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/state/game/GameStateNode.h"
#include "tavimore/logic/support/RandomSeat.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameModelTestSupport.h"

namespace logic_test_support {

// A whole game of random seats on the stand-in root, recorded as the local
// root records it (every seat in a playback proxy, with or without the
// automatic-combat proxy), the technology deck without plasma missiles.
// The game's generator is seeded with `seed`, seat i's own with seed * 16 + i.
// Given a log, the game replays it first (the seats are asked only after it).
//
// `setOnAsked` runs before every answer a seat gives; `invariantFault`
// tells what, if anything, is wrong with the model at that moment.
class RandomGame {
public:
    RandomGame(size_t seats, double seed, bool autoCombat, const std::string& log = "");

    // Runs the game until the arbiter stops: the end of the game, or a log
    // that runs out while no seat may be asked.
    void play();
    void setOnAsked(std::function<void(const quandrel::arbiter::request::Request&)> onAsked);

    std::string log() const { return recorder->encodeRecordedRequests(); }
    std::string modelText() const;
    bool isOver() const { return states->stateCount() == 0 && gameState->endGameDone(); }
    int32_t answers() const { return recorder->requestCount(); }

    // The invariants of a running game, checked before an answer: no ship
    // count below 0, every influence index within its track and, at every
    // action choice, no player with more population cubes (on its tracks,
    // its planets, in its graveyards and pending counts, and as ambassadors)
    // than at the choice before, nor fewer unless it went bankrupt in
    // between. The influence index may stand one below the start index: the
    // start index already counts the home sector's disc. Empty when all hold.
    std::string invariantFault(const quandrel::arbiter::request::Request& asked);

    game_model_test_support::Factories factories;
    std::shared_ptr<quandrel::core::SceneNode> scene;
    std::shared_ptr<TestGameRootNode> root;
    std::shared_ptr<quandrel::arbiter::state::StateContainerNode> states;
    std::shared_ptr<quandrel::arbiter::player::PlayerContainerNode> players;
    std::shared_ptr<tavimore::logic::player::TavimoreRequestRecorderNode> recorder;
    tavimore::model::GameModelNodePtr model;
    std::shared_ptr<tavimore::logic::state::game::GameStateNode> gameState;
    std::vector<std::shared_ptr<RandomSeat>> seats;
    std::vector<std::shared_ptr<tavimore::logic::player::TavimoreRequestPlaybackProxyNode>> proxies;

    // The player's population cubes, wherever they are.
    int64_t populationOf(const tavimore::model::player::PlayerModel& player) const;

private:

    // The population of each colour at the last action choice, and whether
    // it may have lost cubes since.
    std::map<std::string, int64_t> _population;
    std::map<std::string, bool> _mayLose;
};

}  // namespace logic_test_support
