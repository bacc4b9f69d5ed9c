#include "tavimore/model/combat/BattleModel.h"

#include <string>
#include <utility>

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerColor.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::combat {

using orvik::collection::ArrayList;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(BattleModel, "com.veltrane.model.combat::BattleModel", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

namespace {
void requireFleet(const FleetPtr& fleet, const char* side) {
    if (!fleet) throw runtime::error::TypeError(std::string("the ") + side + "'s fleet is required, not null");
}

InitiativeQueuePtr copyOf(const InitiativeQueuePtr& queue) {
    if (!queue) return nullptr;
    auto copy = std::make_shared<InitiativeQueue>();
    copy->initializeWithInitiativeQueue(*queue);
    return copy;
}
}  // namespace

void BattleModel::initialize(const std::shared_ptr<player::PlayerColor>& defenderColor,
                             const std::shared_ptr<player::PlayerColor>& attackerColor,
                             const std::shared_ptr<board::HexModel>& hexModel, bool isLastBattleOnHexModel) {
    // Both fleets first: a hex that cannot hold ships leaves the battle as it was.
    auto defenderFleet = Fleet::fleetForPlayerColor(defenderColor, hexModel);
    auto attackerFleet = Fleet::fleetForPlayerColor(attackerColor, hexModel);
    _defenderColor = defenderColor;
    _attackerColor = attackerColor;
    _battlePlaceHexModel = hexModel;
    _isLastBattleOnHexModel = isLastBattleOnHexModel;
    _defenderFleet = std::move(defenderFleet);
    _attackerFleet = std::move(attackerFleet);
}

void BattleModel::initializeWithDefenderFleet(const FleetPtr& defenderFleet,
                                              const std::shared_ptr<player::PlayerColor>& attackerColor,
                                              const std::shared_ptr<board::HexModel>& hexModel,
                                              bool isLastBattleOnHexModel) {
    requireFleet(defenderFleet, "defender");
    auto attackerFleet = Fleet::fleetForPlayerColor(attackerColor, hexModel);
    _defenderColor = defenderFleet->ownerColor();
    _attackerColor = attackerColor;
    _battlePlaceHexModel = hexModel;
    _isLastBattleOnHexModel = isLastBattleOnHexModel;
    _defenderFleet = defenderFleet;
    _attackerFleet = std::move(attackerFleet);
}

void BattleModel::initializeWithAttackerFleet(const std::shared_ptr<player::PlayerColor>& defenderColor,
                                              const FleetPtr& attackerFleet,
                                              const std::shared_ptr<board::HexModel>& hexModel,
                                              bool isLastBattleOnHexModel) {
    requireFleet(attackerFleet, "attacker");
    auto defenderFleet = Fleet::fleetForPlayerColor(defenderColor, hexModel);
    _defenderColor = defenderColor;
    _attackerColor = attackerFleet->ownerColor();
    _battlePlaceHexModel = hexModel;
    _isLastBattleOnHexModel = isLastBattleOnHexModel;
    _defenderFleet = std::move(defenderFleet);
    _attackerFleet = attackerFleet;
}

std::shared_ptr<BattleModel> BattleModel::smartPartialCopyWithBattleModel(
    const std::shared_ptr<board::BoardModel>& boardModel) const {
    auto copy = std::make_shared<BattleModel>();
    copy->_isLastBattleOnHexModel = _isLastBattleOnHexModel;
    copy->_isMissilesProcessed = _isMissilesProcessed;
    copy->_isSpaceFightProcessed = _isSpaceFightProcessed;
    copy->_isAttackPopulationProcessed = _isAttackPopulationProcessed;
    copy->_isParticipatingAdded = _isParticipatingAdded;
    copy->_isStalemate = _isStalemate;
    copy->_attackerColor = _attackerColor;
    copy->_defenderColor = _defenderColor;
    if (_attackerFleet) {
        copy->_attackerFleet = std::make_shared<Fleet>();
        copy->_attackerFleet->initializeWithFleet(*_attackerFleet);
    }
    if (_defenderFleet) {
        copy->_defenderFleet = std::make_shared<Fleet>();
        copy->_defenderFleet->initializeWithFleet(*_defenderFleet);
    }
    if (_battlePlaceHexModel) {
        if (!boardModel) throw runtime::error::TypeError("a battle is copied onto the copy's board, not null");
        copy->_battlePlaceHexModel = boardModel->hexModelForIndex(_battlePlaceHexModel->idx());
    }
    if (_retreatingHexModelIndexes) {
        copy->_retreatingHexModelIndexes = ModelUtil::copyOf(_retreatingHexModelIndexes.get());
    }
    copy->_initiativeQueue = copyOf(_initiativeQueue);
    copy->_retreatingQueue = copyOf(_retreatingQueue);
    // The combat state that resumes the copy finds its current node by
    // identity, so it must be a node of the copied queue.
    if (_currentInitiativeQueueNode && copy->_initiativeQueue) {
        const auto& nodes = copy->_initiativeQueue->initiativeQueueNodes();
        int32_t index = nodes->indexOf(Value(_currentInitiativeQueueNode));
        if (index >= 0) copy->_currentInitiativeQueueNode = copy->_initiativeQueue->get(index);
    }
    return copy;
}

bool BattleModel::equals(const Value& other) const {
    auto battle = other.as<BattleModel>();
    return battle && _isLastBattleOnHexModel == battle->_isLastBattleOnHexModel &&
           ObjectUtil::equals(Value(_attackerColor), Value(battle->_attackerColor)) &&
           ObjectUtil::equals(Value(_defenderColor), Value(battle->_defenderColor)) &&
           ObjectUtil::equals(Value(_attackerFleet), Value(battle->_attackerFleet)) &&
           ObjectUtil::equals(Value(_defenderFleet), Value(battle->_defenderFleet)) &&
           ObjectUtil::equals(Value(_battlePlaceHexModel), Value(battle->_battlePlaceHexModel)) &&
           ObjectUtil::equals(Value(_initiativeQueue), Value(battle->_initiativeQueue)) &&
           ObjectUtil::equals(Value(_currentInitiativeQueueNode), Value(battle->_currentInitiativeQueueNode)) &&
           ObjectUtil::equals(Value(_retreatingQueue), Value(battle->_retreatingQueue)) &&
           ObjectUtil::equals(Value(_retreatingHexModelIndexes), Value(battle->_retreatingHexModelIndexes)) &&
           _isMissilesProcessed == battle->_isMissilesProcessed &&
           _isSpaceFightProcessed == battle->_isSpaceFightProcessed &&
           _isAttackPopulationProcessed == battle->_isAttackPopulationProcessed &&
           _isParticipatingAdded == battle->_isParticipatingAdded && _isStalemate == battle->_isStalemate;
}

void BattleModel::readObject(orvik::object::ObjectInputStream& input) {
    bool isLastBattleOnHexModel = input.readBoolean("isLastBattleOnHexModel");
    auto attackerColor = input.readObjectAs<player::PlayerColor>("attackerColor");
    auto defenderColor = input.readObjectAs<player::PlayerColor>("defenderColor");
    auto attackerFleet = input.readObjectAs<Fleet>("attackerFleet");
    auto defenderFleet = input.readObjectAs<Fleet>("defenderFleet");
    auto hexModel = input.readObjectAs<board::HexModel>("battlePlaceHexModel");
    auto initiativeQueue = input.readObjectAs<InitiativeQueue>("initiativeQueue");
    auto currentNode = input.readObjectAs<InitiativeQueueNode>("currentInitiativeQueueNode");
    auto retreatingQueue = input.readObjectAs<InitiativeQueue>("retreatingQueue");
    auto retreatingIndexes = input.readObjectAs<ArrayList>("retreatingHexModelIndexes");
    bool isMissilesProcessed = input.readBoolean("isMissilesProcessed");
    bool isSpaceFightProcessed = input.readBoolean("isSpaceFightProcessed");
    bool isAttackPopulationProcessed = input.readBoolean("isAttackPopulationProcessed");
    bool isParticipatingAdded = input.readBoolean("isParticipatingAdded");
    bool isStalemate = input.readBoolean("isStalemate");
    _isLastBattleOnHexModel = isLastBattleOnHexModel;
    _attackerColor = std::move(attackerColor);
    _defenderColor = std::move(defenderColor);
    _attackerFleet = std::move(attackerFleet);
    _defenderFleet = std::move(defenderFleet);
    _battlePlaceHexModel = std::move(hexModel);
    _initiativeQueue = std::move(initiativeQueue);
    _currentInitiativeQueueNode = std::move(currentNode);
    _retreatingQueue = std::move(retreatingQueue);
    _retreatingHexModelIndexes = std::move(retreatingIndexes);
    _isMissilesProcessed = isMissilesProcessed;
    _isSpaceFightProcessed = isSpaceFightProcessed;
    _isAttackPopulationProcessed = isAttackPopulationProcessed;
    _isParticipatingAdded = isParticipatingAdded;
    _isStalemate = isStalemate;
}

void BattleModel::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeBoolean(_isLastBattleOnHexModel, "isLastBattleOnHexModel");
    output.writeObject(Value(_attackerColor), "attackerColor");
    output.writeObject(Value(_defenderColor), "defenderColor");
    output.writeObject(Value(_attackerFleet), "attackerFleet");
    output.writeObject(Value(_defenderFleet), "defenderFleet");
    output.writeObject(Value(_battlePlaceHexModel), "battlePlaceHexModel");
    output.writeObject(Value(_initiativeQueue), "initiativeQueue");
    output.writeObject(Value(_currentInitiativeQueueNode), "currentInitiativeQueueNode");
    output.writeObject(Value(_retreatingQueue), "retreatingQueue");
    output.writeObject(Value(_retreatingHexModelIndexes), "retreatingHexModelIndexes");
    output.writeBoolean(_isMissilesProcessed, "isMissilesProcessed");
    output.writeBoolean(_isSpaceFightProcessed, "isSpaceFightProcessed");
    output.writeBoolean(_isAttackPopulationProcessed, "isAttackPopulationProcessed");
    output.writeBoolean(_isParticipatingAdded, "isParticipatingAdded");
    output.writeBoolean(_isStalemate, "isStalemate");
}

}  // namespace tavimore::model::combat
