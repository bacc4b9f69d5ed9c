#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::logic::state::game::phase::combat {

// The combat phase of a round: every hex with a battle, highest sector
// number first; on each hex the colours meet two at a time in a fighting
// order (latest arrival first, the owner and the ancients last, the owner's
// populated planets as a last entry), the winner keeping its damaged fleet
// for the next pair; each hex ends with its reputation draw. After the last
// hex come the graveyard clean-up and the take-over of sectors. In pure
// combat mode (the simulator's) only the one given hex is fought, with no
// draw, clean-up or take-over.
//
// The battle under way is the game model's battle model, from the moment a
// pair's battle is made until the phase turns to the next hex.
class CombatPhaseStateNode : public AbstractStateNode {
    ORVIK_CLASS(CombatPhaseStateNode)
public:
    using HexModelPtr = std::shared_ptr<model::board::HexModel>;
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;

    explicit CombatPhaseStateNode(std::string name = "CombatPhaseStateNode");
    ~CombatPhaseStateNode() override;

    // No reputation draw is owed before the first hex. The game cycle calls
    // it on the state it pushes.
    void initialize();
    // initialize, pure combat mode, and the one hex as the list of battle hexes.
    void initWithBattlePlaceHexModel(const HexModelPtr& hexModel);

    runtime::Value execute() override;

    bool isPureCombatMode() const noexcept { return _isPureCombatMode; }
    const HexModelPtr& hexModelWithBattle() const noexcept { return _hexModelWithBattle; }
    // The fighting order of the current hex; null between hexes.
    const orvik::collection::TypedListPtr<model::PlayerColor>& playerColorsOrderForBattle() const noexcept {
        return _playerColorsOrderForBattle;
    }

protected:
    // The arrival history reversed, the owner then the ancients moved to the
    // end, and the owner once more when its planets can be attacked.
    virtual orvik::collection::TypedListPtr<model::PlayerColor> orderedPlayerColorsForBattle(
        const HexModelPtr& hexModel);
    // Whether one of the two is the ancients and the other may stand with
    // them on the current hex.
    virtual bool canPlayerColorStandWithAncients(const PlayerColorPtr& attackerColor,
                                                 const PlayerColorPtr& defenderColor);

    // The after-battle states; subclasses (tests) may give their own.
    virtual quandrel::arbiter::state::StateNodePtr battleReputationState();
    virtual quandrel::arbiter::state::StateNodePtr cleanupPopulationInGraveyardState();
    virtual quandrel::arbiter::state::StateNodePtr takeControlState();

private:
    runtime::Value battlesStep();
    // Drops the colours without ships on the hex, keeping the owner's planet
    // entry at the end while its population stands.
    void dropOut();

    orvik::collection::TypedListPtr<model::board::HexModel> _hexModelsWithBattle;
    // Position of the next hex in _hexModelsWithBattle.
    int32_t _hexModelsWithBattleIterator = 0;
    HexModelPtr _hexModelWithBattle;
    orvik::collection::TypedListPtr<model::PlayerColor> _playerColorsOrderForBattle;
    bool _isBattleReputationProcessed = false;
    bool _isBattlesResolved = false;
    bool _isCleanupPopulationInGraveyardRevolved = false;
    bool _isTakeControlResolved = false;
    bool _isPureCombatMode = false;
};

using CombatPhaseStateNodePtr = std::shared_ptr<CombatPhaseStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
