#pragma once

#include <memory>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/enum/Enum.h"

namespace tavimore::model {

// The phases of one round, in the order the game state runs them.
class GamePhaseType : public orvik::enum_::Enum {
    ORVIK_CLASS(GamePhaseType)
public:
    GamePhaseType() = default;
    static const std::shared_ptr<GamePhaseType>& BeginTurn();
    static const std::shared_ptr<GamePhaseType>& Action();
    static const std::shared_ptr<GamePhaseType>& Combat();
    static const std::shared_ptr<GamePhaseType>& Upkeep();
    static const std::shared_ptr<GamePhaseType>& CleanUp();
    static const std::shared_ptr<GamePhaseType>& EndTurn();
    static const std::shared_ptr<GamePhaseType>& EndGame();
    // All constants in order.
    static const std::vector<std::shared_ptr<GamePhaseType>>& all();
    // The seven constants in index order as one list, built on the first
    // call; every call gives that same list. It is shared by every caller on
    // both threads, so it is read-only: the game state copies it to walk it.
    static const std::shared_ptr<const orvik::collection::ArrayList>& allGamePhasesTypes();
};

}  // namespace tavimore::model
