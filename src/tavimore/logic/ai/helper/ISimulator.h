#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"

namespace orvik::random {
class Random;
}
namespace quandrel::arbiter::request {
class Request;
}
namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::speciesability {
class ExploreSpeciesAbility;
}

namespace tavimore::logic::ai::helper {

class AIConfig;

// What the helper asks of the game simulator. The simulator builds a game
// root of its own and so stands above the computer opponents; it installs
// itself here before main runs (from a static object, as classes enter the
// class registry) and the installed one never changes afterwards, so every
// thread may read it freely.
class ISimulator {
public:
    using AIConfig = ai::helper::AIConfig;
    using HexModelPtr = std::shared_ptr<model::board::HexModel>;
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;
    using RequestList = orvik::collection::TypedList<quandrel::arbiter::request::Request>;

    virtual ~ISimulator() = default;

    // The attacker's wins and losses over battleCount runs of the battle due on the hex.
    virtual void simulateBattles(const HexModelPtr& hexModel, const PlayerColorPtr& attackerColor,
                                 int32_t battleCount, int32_t& attackerWin, int32_t& attackerLost,
                                 bool ignorePlanetAttack, const AIConfig& aiConfig,
                                 const orvik::random::Random& logicRandom) const = 0;
    // The same for the model's battle under way, played on from its retreat step.
    virtual void simulateBattlesFromRetreatPhase(int32_t battleCount, int32_t& attackerWin, int32_t& attackerLost,
                                                 const AIConfig& aiConfig,
                                                 const orvik::random::Random& logicRandom) const = 0;
    // One explore action of the model's current player with the ability, its
    // requests answered from the list in order.
    virtual void simulateExploreAction(const RequestList& requestsToSimulate,
                                       const std::shared_ptr<model::speciesability::ExploreSpeciesAbility>& ability,
                                       const AIConfig& aiConfig, const orvik::random::Random& logicRandom) const = 0;

    // The installed simulator; the null-reference type error when none is.
    static const ISimulator& installed();
    // Used by the simulator's installer only.
    static void install(const ISimulator& simulator) noexcept;
};

}  // namespace tavimore::logic::ai::helper
