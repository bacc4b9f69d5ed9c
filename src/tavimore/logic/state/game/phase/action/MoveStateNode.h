#pragma once

#include <memory>
#include <string>

#include "orvik/collection/HashSet.h"
#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::model::speciesability {
class MoveSpeciesAbility;
}

namespace tavimore::logic::state::game::phase::action {

// The main action Move: asks the mover once for all of its ship moves and
// moves one ship per move along the rules' route, each move on the board
// as the moves before it left it and each within the action's full move
// factor. The colours whose ambassador the mover holds and whose ships or
// sectors lie on a route taken (its start included) are collected; when
// there are any, the alliance-breaking state follows. A move with no route
// from its source to its destination moves nothing and is noted as a trace
// line. The answer is not checked otherwise.
class MoveStateNode : public AbstractStateNode {
    ORVIK_CLASS(MoveStateNode)
public:
    explicit MoveStateNode(std::shared_ptr<model::PlayerColor> newPlayerColor = nullptr,
                           std::shared_ptr<model::speciesability::MoveSpeciesAbility> newMoveSpeciesAbility = nullptr,
                           std::string name = "MoveStateNode");
    ~MoveStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const std::shared_ptr<model::speciesability::MoveSpeciesAbility>& moveSpeciesAbility() const noexcept {
        return _moveSpeciesAbility;
    }
    // The colours whose alliance the last answer broke, a set of PlayerColor.
    const orvik::collection::HashSetPtr& enemyAmbassadorColors() const noexcept { return _enemyAmbassadorColors; }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    // The ability's move factor, 1 without an ability.
    int32_t moveFactor() const;

    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::speciesability::MoveSpeciesAbility> _moveSpeciesAbility;
    bool _isMoveProcessed = false;
    orvik::collection::TypedListPtr<model::PlayerColor> _scratchPlayerColors =
        orvik::collection::TypedList<model::PlayerColor>::create();
    orvik::collection::HashSetPtr _enemyAmbassadorColors = orvik::collection::HashSet::create();
};

using MoveStateNodePtr = std::shared_ptr<MoveStateNode>;

}  // namespace tavimore::logic::state::game::phase::action
