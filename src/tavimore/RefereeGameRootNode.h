#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/GameRootNode.h"
#include "tavimore/PlayerRow.h"

namespace quandrel::arbiter::request {
class Request;
class RequestRecorderEvent;
}  // namespace quandrel::arbiter::request
namespace tavimore::logic::player {
class TavimoreRequestRecorderNode;
class WaitingPlayerNode;
}  // namespace tavimore::logic::player
namespace tavimore::logic::state::game {
class GameStateNode;
}
namespace tavimore::model {
class GameOption;
}

namespace tavimore {

class RefereeArbiterNode;

// The root of a game that is played elsewhere and only checked here: the
// game server keeps one per challenge to judge the answers that the seats'
// devices send. It builds the game exactly as the devices' network game
// root does (the rows sorted by colour, the seed as the generator's state,
// the options, a "Medium" computer profile for a seat whose player left)
// and wraps every seat as they do, but its seats only wait: each answer is
// appended to the log and answered by the seats' playback proxies, which
// put it through the game's answer check. So an answer is taken only when
// it is the answer of the seat that is asked, at its turn, and legal there.
//
// Answers that the automatic-combat proxies give here (with the option
// AutoCombat) are recorded as the devices record theirs; takeOwnAnswers
// hands them over to be stored with the log.
//
// Use: add to a scene (set-up and nothing else runs), then start with the
// stored log. After an error of start or append the root is spoiled: the
// caller drops it and builds a new one from the stored log.
class RefereeGameRootNode : public GameRootNode {
    ORVIK_CLASS(RefereeGameRootNode)
public:
    using Request = quandrel::arbiter::request::Request;
    using GameOptions = std::vector<std::shared_ptr<model::GameOption>>;

    struct Answer {
        std::string seat;
        int32_t index = 0;
        std::shared_ptr<Request> request;
    };

    // The argument error of PlayerRow::checkRows for rows that cannot make a
    // game; the argument error "seed must be greater than 0" for seed 0.
    RefereeGameRootNode(std::vector<PlayerRow> rows, const GameOptions& options, uint32_t seed,
                        model::CataloguePtr catalogue = nullptr);
    ~RefereeGameRootNode() override;

    // Appends the stored log (in index order) and plays it. The check's
    // argument error for an answer that does not fit.
    void start(const std::vector<Answer>& log);
    // Appends the seat's answers from the log's next index on and plays
    // them. Argument errors: "the game is over"; "<seat> is not the seat
    // asked (<asked>)" when another seat is asked at the first of them, and
    // the check's error for an answer that does not fit (a later answer of
    // a seat no longer asked is "request for index <i> not found ...").
    void append(const std::string& seat, const std::vector<std::shared_ptr<Request>>& answers);

    int32_t requestCount() const;
    // The seat asked next (its colour's name), none while no seat is asked.
    std::optional<std::string> askedSeat() const;
    // The request the asked seat holds, or null.
    std::shared_ptr<Request> askedRequest() const;
    // The game has reached its end.
    bool isOver() const;
    // The answers this root's own proxies gave since the last call, in order.
    std::vector<Answer> takeOwnAnswers();
    // The victory points of the seat at the end of the game (the model's
    // score), or none for a colour not in the game.
    std::optional<int32_t> victoryPoints(const std::string& seat) const;

    void onNodePropertiesChanged(bool allSet) override;

protected:
    void setupRandom() override;
    PlayerModelList createPlayerModels() override;
    std::shared_ptr<model::GameModelNode> createGameModel(const PlayerModelList& playerModels) override;
    void setupPlayers(quandrel::arbiter::player::PlayerContainerNode& players) override;
    std::shared_ptr<quandrel::arbiter::ArbiterNode> createArbiter(const std::string& name) override;

private:
    void onRequestRecorded(quandrel::arbiter::request::RequestRecorderEvent& event);
    void advance();
    std::shared_ptr<logic::player::WaitingPlayerNode> waitingSeat() const;

    std::vector<PlayerRow> _rows;
    std::vector<std::shared_ptr<model::GameOption>> _options;
    uint32_t _seed;
    std::shared_ptr<logic::player::TavimoreRequestRecorderNode> _recorder;
    std::shared_ptr<RefereeArbiterNode> _arbiter;
    std::shared_ptr<logic::state::game::GameStateNode> _gameState;
    std::vector<std::shared_ptr<logic::player::WaitingPlayerNode>> _seats;
    std::vector<Answer> _ownAnswers;
    bool _started = false;
};

using RefereeGameRootNodePtr = std::shared_ptr<RefereeGameRootNode>;

}  // namespace tavimore
