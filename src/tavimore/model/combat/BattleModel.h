#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/InitiativeQueue.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::board {
class BoardModel;
class HexModel;
}  // namespace tavimore::model::board

namespace tavimore::model::combat {

// One battle in progress: the two sides on one hex and their fleets, the
// firing order with the group whose turn it is, the groups that announced
// a retreat with the hex each withdraws to, and the progress flags that let
// the combat states resume at the step where the battle paused. It holds no
// rule.
//
// The battle owns its queues and its retreat list, and takes over the
// fleets it is given (a surviving fleet goes on, damaged, into the next
// battle on the hex). The hex is the board's own object, referred to.
// Stored form: "isLastBattleOnHexModel", "attackerColor", "defenderColor",
// "attackerFleet", "defenderFleet", "battlePlaceHexModel", "initiativeQueue",
// "currentInitiativeQueueNode", "retreatingQueue", "retreatingHexModelIndexes",
// "isMissilesProcessed", "isSpaceFightProcessed",
// "isAttackPopulationProcessed", "isParticipatingAdded", "isStalemate". The
// queue is written before the current node, so a round trip keeps the
// current node a node of the queue.
class BattleModel : public orvik::record::Record<BattleModel,
                                                 runtime::Object,
                                                 orvik::object::Serializable,
                                                 orvik::object::Equalable> {
    ORVIK_CLASS(BattleModel)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the fifteen fields in declaration order: flags by value, the rest by
    // value equality (two nulls agree).
    static const orvik::record::FieldTable<BattleModel>& fields();

    // Every flag false, every reference null.
    BattleModel() = default;

    // Both colours, the hex and the flag; each side's fleet is built from
    // that colour's ships on the hex (null for a colour with none there).
    void initialize(const std::shared_ptr<PlayerColor>& defenderColor,
                    const std::shared_ptr<PlayerColor>& attackerColor,
                    const std::shared_ptr<board::HexModel>& hexModel, bool isLastBattleOnHexModel);
    // The given fleet, unchanged, is the defender's and its owner the
    // defender colour; the attacker's fleet is built from the hex. A null
    // fleet is a type error.
    void initializeWithDefenderFleet(const FleetPtr& defenderFleet,
                                     const std::shared_ptr<PlayerColor>& attackerColor,
                                     const std::shared_ptr<board::HexModel>& hexModel, bool isLastBattleOnHexModel);
    // The same with the attacker's fleet given.
    void initializeWithAttackerFleet(const std::shared_ptr<PlayerColor>& defenderColor,
                                     const FleetPtr& attackerFleet, const std::shared_ptr<board::HexModel>& hexModel,
                                     bool isLastBattleOnHexModel);

    // The copy of this battle for a partial copy of the game model, given
    // that copy's board: the flags and colours, new fleets, queues and
    // retreat list equal to these, the board's cell with this battle's hex
    // index, and as current node the first equal node of the copied queue.
    // A null board is a type error when this battle has a hex.
    std::shared_ptr<BattleModel> smartPartialCopyWithBattleModel(
        const std::shared_ptr<board::BoardModel>& boardModel) const;

    bool isLastBattleOnHexModel() const noexcept { return _isLastBattleOnHexModel; }
    void setIsLastBattleOnHexModel(bool value) noexcept { _isLastBattleOnHexModel = value; }
    const std::shared_ptr<PlayerColor>& attackerColor() const noexcept { return _attackerColor; }
    const std::shared_ptr<PlayerColor>& defenderColor() const noexcept { return _defenderColor; }
    const FleetPtr& attackerFleet() const noexcept { return _attackerFleet; }
    void setAttackerFleet(FleetPtr fleet) noexcept { _attackerFleet = std::move(fleet); }
    const FleetPtr& defenderFleet() const noexcept { return _defenderFleet; }
    void setDefenderFleet(FleetPtr fleet) noexcept { _defenderFleet = std::move(fleet); }
    const std::shared_ptr<board::HexModel>& battlePlaceHexModel() const noexcept { return _battlePlaceHexModel; }
    const InitiativeQueuePtr& initiativeQueue() const noexcept { return _initiativeQueue; }
    void setInitiativeQueue(InitiativeQueuePtr queue) noexcept { _initiativeQueue = std::move(queue); }
    const InitiativeQueueNodePtr& currentInitiativeQueueNode() const noexcept { return _currentInitiativeQueueNode; }
    void setCurrentInitiativeQueueNode(InitiativeQueueNodePtr node) noexcept {
        _currentInitiativeQueueNode = std::move(node);
    }
    const InitiativeQueuePtr& retreatingQueue() const noexcept { return _retreatingQueue; }
    void setRetreatingQueue(InitiativeQueuePtr queue) noexcept { _retreatingQueue = std::move(queue); }
    const orvik::collection::ArrayListPtr& retreatingHexModelIndexes() const noexcept {
        return _retreatingHexModelIndexes;
    }
    void setRetreatingHexModelIndexes(orvik::collection::ArrayListPtr indexes) noexcept {
        _retreatingHexModelIndexes = std::move(indexes);
    }
    bool isMissilesProcessed() const noexcept { return _isMissilesProcessed; }
    void setIsMissilesProcessed(bool value) noexcept { _isMissilesProcessed = value; }
    bool isSpaceFightProcessed() const noexcept { return _isSpaceFightProcessed; }
    void setIsSpaceFightProcessed(bool value) noexcept { _isSpaceFightProcessed = value; }
    bool isAttackPopulationProcessed() const noexcept { return _isAttackPopulationProcessed; }
    void setIsAttackPopulationProcessed(bool value) noexcept { _isAttackPopulationProcessed = value; }
    bool isParticipatingAdded() const noexcept { return _isParticipatingAdded; }
    void setIsParticipatingAdded(bool value) noexcept { _isParticipatingAdded = value; }
    bool isStalemate() const noexcept { return _isStalemate; }
    void setIsStalemate(bool value) noexcept { _isStalemate = value; }

private:
    bool _isLastBattleOnHexModel = false;
    std::shared_ptr<PlayerColor> _attackerColor;
    std::shared_ptr<PlayerColor> _defenderColor;
    FleetPtr _attackerFleet;
    FleetPtr _defenderFleet;
    std::shared_ptr<board::HexModel> _battlePlaceHexModel;
    InitiativeQueuePtr _initiativeQueue;
    InitiativeQueueNodePtr _currentInitiativeQueueNode;
    InitiativeQueuePtr _retreatingQueue;
    orvik::collection::ArrayListPtr _retreatingHexModelIndexes;
    bool _isMissilesProcessed = false;
    bool _isSpaceFightProcessed = false;
    bool _isAttackPopulationProcessed = false;
    bool _isParticipatingAdded = false;
    bool _isStalemate = false;
};

using BattleModelPtr = std::shared_ptr<BattleModel>;

}  // namespace tavimore::model::combat
