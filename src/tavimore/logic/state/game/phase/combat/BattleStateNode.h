#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace runtime {
class ClassInfo;
}
namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::combat {
class BattleModel;
class Fleet;
class InitiativeQueue;
class InitiativeQueueNode;
}  // namespace tavimore::model::combat
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::state::game::phase::combat {

// One battle between an attacker and a defender on one hex: one volley of
// missiles, then cannon rounds in initiative order (each round a freshly
// built and sorted queue of the ship types on the hex) until one side has no
// unit left or no ship in the queue carries a cannon (a stalemate, after
// which the attacker must leave); a ship type that could retreat is asked
// first, and a declared retreat leaves at that type's next activation. After
// the hex's last battle a victorious attacker attacks the population.
//
// The whole progress lives in the battle model (bound with initialize), so a
// copy taken in the middle of a battle can be fought on by a new state; the
// state keeps only its position in the queue and the retreat question it
// asked, whose ship type, owner and obligation it reads back from its own
// fields rather than from the answer.
class BattleStateNode : public AbstractStateNode {
    ORVIK_CLASS(BattleStateNode)
public:
    using BattleModelPtr = std::shared_ptr<model::combat::BattleModel>;
    using FleetPtr = std::shared_ptr<model::combat::Fleet>;
    using InitiativeQueuePtr = std::shared_ptr<model::combat::InitiativeQueue>;
    using InitiativeQueueNodePtr = std::shared_ptr<model::combat::InitiativeQueueNode>;
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;

    explicit BattleStateNode(std::string name = "BattleStateNode");
    ~BattleStateNode() override;

    // Binds the battle. A battle copied in its middle keeps its current
    // entry: the position is set on that very entry (or the queue's end).
    void initialize(BattleModelPtr newBattleModel);
    // initialize, and the next cannon step lets the current entry act again
    // instead of advancing (a battle played on from a retreat question).
    void initializeFromRetreatPhase(BattleModelPtr newBattleModel);

    runtime::Value execute() override;
    // The answer to the BattleRetreatRequest this state sent.
    runtime::Value executeWithResponse() override;

    const BattleModelPtr& battleModel() const noexcept { return _battleModel; }

protected:
    // The queue of both sides' ship types on the hex (with missiles only, or
    // all): the defender's entries, then the attacker's, sorted by initiative
    // with the defender first on ties; the position restarts. Nothing
    // happens unless both fleets exist.
    virtual void prepareShipsQueueWithMissiles(bool isWithMissiles);
    // The colour's ship types on the battle hex in type order (with a missile
    // only, when asked) with their design's initiative; none when no type
    // qualifies.
    virtual InitiativeQueuePtr shipsQueueForPlayerColor(const PlayerColorPtr& playerColor, bool isWithMissiles);
    // The next entry whose owner's fleet still has units of its type; none
    // at the end of the queue.
    virtual InitiativeQueueNodePtr nextCurrentInitiativeQueueNode();
    // The current entry's ship type fires its weapons of that class at the other fleet.
    virtual runtime::Value executeAttackStateWithWeapon(const runtime::ClassInfo& weaponClass);
    // No entry of the current queue has a design with a cannon.
    virtual bool isStalemate();
    // When exactly one side cannot fight and has no retreat hex, its ship
    // types in the queue are destroyed, credited to the other side.
    virtual void checkAbilityToFight();
    virtual bool isAnyShipsCanFightForPlayerColor(const PlayerColorPtr& playerColor);
    // The colour's fleet has a unit whose type has no pending retreat.
    virtual bool isAnyShipsInvolvedInBattleForPlayerColor(const PlayerColorPtr& playerColor);
    // Every ship of the type that the fleet's owner has on the hex, recorded
    // as destroyed by the colour, leaves the hex and the fleet.
    virtual void destroyShipsForShipType(const ShipTypePtr& ownerShipType, const FleetPtr& ownerFleet,
                                         const PlayerColorPtr& byPlayerColor,
                                         const std::shared_ptr<model::board::HexModel>& hexModel);
    // Drops the pending retreats of ship types without units, with their destinations.
    virtual void removeDestroyedUnitsFromRetreatingQueue();
    // The state of the attack on the population of the hex; subclasses
    // (tests) may give their own.
    virtual quandrel::arbiter::state::StateNodePtr attackPlanetState(
        const FleetPtr& attackerFleet, const std::shared_ptr<model::board::HexModel>& hexModel);

private:
    model::combat::BattleModel& battle() const;
    // The battle's fleet of the colour: the attacker's when it belongs to
    // the colour, else the defender's.
    const FleetPtr& fleetOf(const PlayerColorPtr& playerColor) const;
    const PlayerColorPtr& otherColor(const PlayerColorPtr& playerColor) const;
    void ensureRetreatingLists();
    bool isAnyRetreatPending() const;
    runtime::Value askRetreat(const InitiativeQueueNodePtr& entry, bool isObligatory);
    // The result to return, or undefined once the stalemate is dealt with.
    runtime::Value stalemateStep();
    runtime::Value endOfBattleStep();

    BattleModelPtr _battleModel;
    // Position of the current entry in the battle model's queue; -1 before the first.
    int32_t _initiativeQueueIterator = -1;
    bool _isStartFromRetreatPhase = false;
    // The retreat question last sent.
    ShipTypePtr _retreatShipType;
    PlayerColorPtr _retreatShipOwnerColor;
    bool _isObligatoryRetreat = false;
    bool _isAttackPlanetPushed = false;
};

using BattleStateNodePtr = std::shared_ptr<BattleStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
