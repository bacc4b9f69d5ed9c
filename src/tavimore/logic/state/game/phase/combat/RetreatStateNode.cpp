/*
 * Moves retreating ship types off the battle hex and takes their units out of the fleets in
 * battle. It works on two parallel lists, the queue of entries and their destination hex indexes,
 * which it shares with whoever passed them in. Before emptying these it has already made copies in
 * the constructor, and the accessors give out the copies.
 */
#include "tavimore/logic/state/game/phase/combat/RetreatStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/InitiativeQueue.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"

namespace tavimore::logic::state::game::phase::combat {

using model::combat::InitiativeQueue;
using orvik::collection::ArrayList;

ORVIK_DEFINE_CLASS(RetreatStateNode, "com.veltrane.logic.state.game.phase.combat::RetreatStateNode",
                   AbstractStateNode)

RetreatStateNode::RetreatStateNode(std::shared_ptr<model::board::HexModel> sourceHexModel,
                                   InitiativeQueuePtr retreatingQueue,
                                   orvik::collection::ArrayListPtr retreatingHexModelIndexes, std::string name)
    : AbstractStateNode(std::move(name)),
      _sourceHexModel(std::move(sourceHexModel)),
      _coreRetreatingQueue(retreatingQueue ? std::move(retreatingQueue) : std::make_shared<InitiativeQueue>()),
      _coreRetreatingHexModelIndexes(retreatingHexModelIndexes ? std::move(retreatingHexModelIndexes)
                                                               : ArrayList::create()),
      _retreatingQueue(std::make_shared<InitiativeQueue>()),
      _retreatingHexModelIndexes(model::ModelUtil::copyOf(_coreRetreatingHexModelIndexes.get())) {
    // The queue is copied here and the index list in the initialisers above. That one reads the
    // core member, so the core list must stay declared before its copy in the class.
    _retreatingQueue->initializeWithInitiativeQueue(*_coreRetreatingQueue);
}

RetreatStateNode::~RetreatStateNode() = default;

runtime::Value RetreatStateNode::execute() {
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    const auto& battle = RulesSupport::present(gameModel->battleModel());
    int32_t sourceIndex = RulesSupport::present(_sourceHexModel).idx();
    // Position ties the two lists together: entry 0 goes to destination 0, entry 1 to destination
    // 1. The index list must therefore be at least as long as the queue.
    for (int32_t i = 0; i < _coreRetreatingQueue->size(); ++i) {
        auto entry = _coreRetreatingQueue->get(i);
        int32_t destination = model::ModelUtil::intAt(*_coreRetreatingHexModelIndexes, i);
        rules->retreatShipType(entry->shipType(), sourceIndex, destination, entry->shipOwnerColor(), gameModel);
        // The board move above does not touch the battle fleets, so the units are taken out here.
        // An owner other than the attacker is taken to be the defender.
        const auto& attacker = battle.attackerFleet();
        const auto& fleet = attacker && attacker->ownerColor() == entry->shipOwnerColor() ? attacker
                                                                                          : battle.defenderFleet();
        if (fleet) fleet->removeFleetUnits(entry->shipType());
    }
    // Clearing the shared lists lets their other holders see that the retreats are done. It also
    // serves as the done flag, since another execute would find no entries.
    _coreRetreatingQueue->clearQueue();
    _coreRetreatingHexModelIndexes->clear();
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::combat
