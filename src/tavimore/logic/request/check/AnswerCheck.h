#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quandrel::arbiter::request {
class Request;
}
namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}
namespace tavimore::logic {
class GameRulesNode;
}

namespace tavimore::logic::request::check {

// The check of an answer that comes from outside the running game (a saved
// log, a remote seat) before any state applies it. The states apply answers
// unchecked, as local seats offer only legal choices; an answer from a file
// or a peer may hold anything. It is checked against the live request the
// state sent: the same class; the in-fields equal to those sent; every index
// in range; and the answer legal by the rules queries the seats ask. What an
// answer does to the game is tried on a partial copy of the model, so a
// check never changes the live one.
//
// One function per request kind (in the topic files beside this header);
// `fault` picks the kind by the asked request's exact class.
class AnswerCheck {
public:
    AnswerCheck() = delete;

    using Request = quandrel::arbiter::request::Request;
    using ModelPtr = std::shared_ptr<model::GameModelNode>;
    using ColorPtr = std::shared_ptr<model::PlayerColor>;

    // Why the answer does not fit the asked request of the seat of `color`,
    // or an empty text when it fits.
    static std::string fault(const Request& asked, const Request& answer, const ColorPtr& color,
                             const ModelPtr& gameModel, GameRulesNode& rules);
    // The argument error "answer <entry> for seat <seat> does not fit:
    // <fault>" unless the answer fits.
    static void check(const Request& asked, const Request& answer, const ColorPtr& color, const ModelPtr& gameModel,
                      GameRulesNode& rules, int32_t entry, const std::string& seat);

    // The kinds (asked and answer are of the kind's exact class).
    static std::string chooseAction(const Request& asked, const Request& answer, const ColorPtr& color,
                                    const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string explore(const Request& asked, const Request& answer, const ColorPtr& color,
                               const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string influence(const Request& asked, const Request& answer, const ColorPtr& color,
                                 const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string colonize(const Request& asked, const Request& answer, const ColorPtr& color,
                                const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string research(const Request& asked, const Request& answer, const ColorPtr& color,
                                const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string artifactKey(const Request& asked, const Request& answer, const ColorPtr& color,
                                   const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string upgrade(const Request& asked, const Request& answer, const ColorPtr& color,
                               const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string build(const Request& asked, const Request& answer, const ColorPtr& color,
                             const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string trade(const Request& asked, const Request& answer, const ColorPtr& color,
                             const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string move(const Request& asked, const Request& answer, const ColorPtr& color,
                            const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string diplomacy(const Request& asked, const Request& answer, const ColorPtr& color,
                                 const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string diplomacyReply(const Request& asked, const Request& answer, const ColorPtr& color,
                                      const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string assignHits(const Request& asked, const Request& answer, const ColorPtr& color,
                                  const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string assignPlanetHits(const Request& asked, const Request& answer, const ColorPtr& color,
                                        const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string battleRetreat(const Request& asked, const Request& answer, const ColorPtr& color,
                                     const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string takeControl(const Request& asked, const Request& answer, const ColorPtr& color,
                                   const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string discovery(const Request& asked, const Request& answer, const ColorPtr& color,
                                 const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string shipPartFromDiscovery(const Request& asked, const Request& answer, const ColorPtr& color,
                                             const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string technologyFromDiscovery(const Request& asked, const Request& answer, const ColorPtr& color,
                                               const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string bankruptcy(const Request& asked, const Request& answer, const ColorPtr& color,
                                  const ModelPtr& gameModel, GameRulesNode& rules);
    static std::string cleanupPopulation(const Request& asked, const Request& answer, const ColorPtr& color,
                                         const ModelPtr& gameModel, GameRulesNode& rules);
};

}  // namespace tavimore::logic::request::check
