#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvik/random/Random.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"

namespace tavimore::logic {
class GameRulesNode;
}

namespace logic_test_support {

// A seat that answers every request of the game with a choice drawn
// uniformly, from its own generator (never the game's), among the options
// the rules call legal: for an answer of several steps (builds, moves,
// colonizations...) it draws how many, then each step among those still
// legal after the earlier ones, tried on a partial copy of the model. It
// answers by filling the record that was sent.
//
// Every answer is put through the library's answer check before it is
// given, so the seat and the check prove each other: an answer the check
// refuses fails the game with a plain error naming the seat, the fault and
// the answer. `onAsked` runs before each answer, on the live model as the
// earlier answers left it.
class RandomSeat : public tavimore::logic::player::TavimorePlayerNode {
    ORVIK_CLASS(RandomSeat)
public:
    using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;

    RandomSeat(std::shared_ptr<tavimore::model::player::PlayerModel> player, std::string name, double seed);
    ~RandomSeat() override;

    void setOnAsked(std::function<void(const quandrel::arbiter::request::Request&)> onAsked) {
        _onAsked = std::move(onAsked);
    }
    int32_t answered() const noexcept { return _answered; }

    runtime::Value processRequest() override;

private:
    using ModelPtr = std::shared_ptr<tavimore::model::GameModelNode>;

    // A number in [0, count).
    int32_t draw(int32_t count);
    bool coin() { return draw(2) == 0; }
    // A count in [0, most].
    int32_t upTo(int32_t most) { return most <= 0 ? 0 : draw(most + 1); }

    void answer(quandrel::arbiter::request::Request& asked, const ModelPtr& live, tavimore::logic::GameRulesNode& rules);
    void answerActions(quandrel::arbiter::request::Request& asked, const ModelPtr& live,
                       tavimore::logic::GameRulesNode& rules);
    void answerEconomy(quandrel::arbiter::request::Request& asked, const ModelPtr& live,
                       tavimore::logic::GameRulesNode& rules);
    void answerMoves(quandrel::arbiter::request::Request& asked, const ModelPtr& live,
                     tavimore::logic::GameRulesNode& rules);
    void answerCombat(quandrel::arbiter::request::Request& asked, const ModelPtr& live,
                      tavimore::logic::GameRulesNode& rules);
    void answerPopulation(quandrel::arbiter::request::Request& asked, const ModelPtr& live,
                          tavimore::logic::GameRulesNode& rules);

    orvik::random::Random _random;
    std::function<void(const quandrel::arbiter::request::Request&)> _onAsked;
    int32_t _answered = 0;
};

}  // namespace logic_test_support
