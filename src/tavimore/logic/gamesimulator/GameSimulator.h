#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/Catalogue.h"

namespace orvik::random {
class Random;
}
namespace quandrel::arbiter {
class ArbiterNode;
}
namespace quandrel::arbiter::request {
class Request;
}
namespace quandrel::arbiter::state {
class StateNode;
}
namespace tavimore {
class FakeGameRootNode;
}
namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::combat {
class BattleModel;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::speciesability {
class ExploreSpeciesAbility;
}

namespace tavimore::logic::gamesimulator {

// Plays pieces of the real game flow headless and synchronously on a copy of
// the model, for the computer players: battles fought again and again with
// other dice to estimate their outcome, a battle finished from its retreat
// step, and a planned exploration played out so the next planning step sees
// the explored board.
//
// A simulator is the root scene of a small tree of its own (never added to
// the application's scene): a simulation root "GameRoot" holding a standard
// rules node, the configuration's model (which leaves any tree it was in, so
// callers hand over copies) with one simulation seat per player, and a
// synchronous arbiter. Its dice come from the root's generator, derived from
// the parent generator's state and the record number; the parent is only
// read. A simulator serves its caller's thread only.
//
// The battles of one estimate run on one simulator (Roots::Reused): between
// them it is restarted on the next copy, keeping its root, rules, seats and
// arbiter, with the generator a new root of that run's number would have, so
// every run plays as on a new simulator; Roots::PerRun builds a new
// simulator for each run, with the same results.
//
// The rule-data catalogue every root holds is never read by the simulated
// states, so the simulator borrows one from its thread's pool of idle ones
// instead of building one per run (RuleData::Shared); RuleData::Fresh builds
// one of its own, with the same results.
class GameSimulator : public quandrel::core::SceneNode {
    ORVIK_CLASS(GameSimulator)
public:
    using AIConfig = ai::helper::AIConfig;
    using HexModelPtr = std::shared_ptr<model::board::HexModel>;
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;
    using RequestList = orvik::collection::TypedList<quandrel::arbiter::request::Request>;

    enum class RuleData { Shared, Fresh };
    enum class Roots { Reused, PerRun };

    // Use create: the tree is built once the simulator is owned.
    GameSimulator(AIConfig newAIConfig, const orvik::random::Random& parentRandom, int32_t recordNumber = 0,
                  RuleData ruleData = RuleData::Shared);
    ~GameSimulator() override;

    // A simulator of the configuration's model, its root, rules, seats and
    // arbiter in place. A configuration without a model is the runtime's
    // null-reference type error.
    static std::shared_ptr<GameSimulator> create(const AIConfig& newAIConfig, const orvik::random::Random& parentRandom,
                                                 int32_t recordNumber = 0, RuleData ruleData = RuleData::Shared);

    // Fights the battle due on the hex battleCount times, each run on its own
    // partial battle copy with the dice of run i (i = 0, 1, ...), and counts
    // the attacker's wins and losses. In a sector with an occupied population
    // place before the fight, unless planet attacks are ignored, a win is
    // owning the sector afterwards (which combat alone never changes, even
    // when it bombs the population away); otherwise it is keeping a ship
    // there. Without a battle due on the hex, that test on the hex as it
    // stands counts for every run and nothing is simulated.
    static void simulateBattles(const HexModelPtr& hexModel, const PlayerColorPtr& attackerColor,
                                int32_t battleCount, int32_t& attackerWin, int32_t& attackerLost,
                                bool ignorePlanetAttack, const AIConfig& aiConfig,
                                const orvik::random::Random& logicRandom, RuleData ruleData = RuleData::Shared,
                                Roots roots = Roots::Reused);
    // Plays the model's battle under way on from its retreat step
    // battleCount times, each on its own partial battle copy; a win is the
    // battle's attacker keeping a ship in the battle hex. A model without a
    // battle under way is the null-reference type error (for a count above 0).
    static void simulateBattlesFromRetreatPhase(int32_t battleCount, int32_t& attackerWin, int32_t& attackerLost,
                                                const AIConfig& aiConfig, const orvik::random::Random& logicRandom,
                                                RuleData ruleData = RuleData::Shared, Roots roots = Roots::Reused);

    // Readies the simulator for another run on the copy, which takes the
    // place of the former one in the root (and in aiConfig): the seats take
    // its player models and forget their last plugin, and the generator gets
    // the state a new simulator of the parent and record number would have.
    // Meant between runs, with the stack empty; the copy must have the same
    // players in the same order (else the root's argument error). A null
    // copy is the null-reference type error.
    void restart(const std::shared_ptr<model::GameModelNode>& copy, const orvik::random::Random& parentRandom,
                 int32_t recordNumber);

    // The combat phase in pure combat mode for the hex of the model (every
    // battle of the hex, without reputation draw, clean-up or take-over).
    void startCombatPhase(const HexModelPtr& battlePlaceHexModel);
    // One battle of the two colours on the hex, as the model's battle.
    void battleWithDefenderColor(const PlayerColorPtr& defenderColor, const PlayerColorPtr& attackerColor,
                                 const HexModelPtr& onHexModel);
    // The battle played on from its retreat step.
    void battleWithBattleModel(const std::shared_ptr<model::combat::BattleModel>& battleModel);

    // The colour's seat answers from a copy of the list. A colour without a
    // player is the type error "no player of colour <Colour> in the game model".
    void setRequestsToSimulate(const RequestList& requestsToSimulate, const PlayerColorPtr& playerColor);
    // One explore action of the model's current player with the explore
    // ability of its species, its requests answered from the list in order.
    void exploreAction(const RequestList& requestsToSimulate);
    void exploreActionWithAbility(const RequestList& requestsToSimulate,
                                  const std::shared_ptr<model::speciesability::ExploreSpeciesAbility>& ability);

    const std::shared_ptr<FakeGameRootNode>& gameRoot() const noexcept { return _gameRoot; }
    const AIConfig& aiConfig() const noexcept { return _aiConfig; }
    const std::shared_ptr<quandrel::arbiter::ArbiterNode>& arbiter() const noexcept { return _arbiter; }

protected:
    // Replaces the arbiter under the root by a new synchronous one.
    void initializeArbiter();

private:
    void build();
    // Pushes the state and runs the arbiter until the stack is empty again.
    void run(const std::shared_ptr<quandrel::arbiter::state::StateNode>& state);

    std::shared_ptr<FakeGameRootNode> _gameRoot;
    AIConfig _aiConfig;
    std::shared_ptr<quandrel::arbiter::ArbiterNode> _arbiter;
};

using GameSimulatorPtr = std::shared_ptr<GameSimulator>;

}  // namespace tavimore::logic::gamesimulator
