#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/Collection.h"
#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::state::game::phase::action::diplomacy {

// Breaks the mover's alliances with the colours a move betrayed, then lets
// the mover and each betrayed player, one at a time, put the freed
// ambassador cubes back on their population tracks: the mover first (one
// cube per broken alliance), then each betrayed colour (one cube) in the
// order of the colours given. The asked player is the game's current player
// while its request is open; the mover is again when the state ends. The
// answers' counts are applied unchecked.
class BreakAllianceStateNode : public AbstractStateNode {
    ORVIK_CLASS(BreakAllianceStateNode)
public:
    // Copies the colours (PlayerColor values) in the collection's order.
    BreakAllianceStateNode(std::shared_ptr<model::PlayerColor> newPlayerColor,
                           const orvik::collection::Collection& newEnemyAmbassadorColors,
                           std::string name = "BreakAllianceStateNode");
    explicit BreakAllianceStateNode(std::shared_ptr<model::PlayerColor> newPlayerColor = nullptr,
                                    std::string name = "BreakAllianceStateNode");
    ~BreakAllianceStateNode() override;

    // The traitor.
    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const orvik::collection::TypedListPtr<model::PlayerColor>& enemyAmbassadorColors() const noexcept {
        return _enemyAmbassadorColors;
    }
    // The player whose answer is awaited, or null.
    const std::shared_ptr<model::PlayerColor>& playerColorToProcess() const noexcept {
        return _playerColorToProcess;
    }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    runtime::Value ask(const std::shared_ptr<model::PlayerColor>& color, int32_t populationCount,
                       orvik::collection::TypedListPtr<model::PlayerColor> ambassadorColors);

    std::shared_ptr<model::PlayerColor> _playerColor;
    orvik::collection::TypedListPtr<model::PlayerColor> _enemyAmbassadorColors =
        orvik::collection::TypedList<model::PlayerColor>::create();
    // The position of the next betrayed colour to ask; -1 until the mover has answered.
    int32_t _nextColorIndex = -1;
    bool _isCurrentPlayerProcessed = false;
    std::shared_ptr<model::PlayerColor> _playerColorToProcess;
    orvik::collection::TypedListPtr<model::PlayerColor> _scratchPlayerColors =
        orvik::collection::TypedList<model::PlayerColor>::create(1);
};

using BreakAllianceStateNodePtr = std::shared_ptr<BreakAllianceStateNode>;

}  // namespace tavimore::logic::state::game::phase::action::diplomacy
