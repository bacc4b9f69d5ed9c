#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player

namespace tavimore::logic::ai::conditions {

// Board readings the military conditions share.
class AIConditionSupport {
public:
    AIConditionSupport() = delete;

    // The hex holding a placed sector (the null-reference error for one off the board).
    static std::shared_ptr<model::board::HexModel> hexOfSector(const model::GameModelNode& gameModel,
                                                               const model::board::sector::Sector& sector);
    // A sector whose ships the seat may send away: its ships are the only
    // ones there, or they share it only with ancients the seat may stand with.
    static bool isFreeShipSector(const std::shared_ptr<model::board::sector::Sector>& sector,
                                 const std::shared_ptr<model::PlayerColor>& playerColor,
                                 const helper::AIConfig& aiConfig);
    // The move factor of the seat's offered Move action; 0 when none is offered.
    static int32_t moveFactor(const model::player::PlayerModel& playerModel);
    // Move factor times the influence discs still to use, less the moves
    // already promised; kept in 64 bits so no product wraps.
    static int64_t moveBudget(const model::player::PlayerModel& playerModel, int32_t potentialInfluencesToUse,
                              int32_t reservedMoves);
    static bool isLastRound(const model::GameModelNode& gameModel);
    // A sum of move counts that stops at the largest int (an unreachable count stays so).
    static int32_t addMoves(int32_t moves, int64_t more);
};

}  // namespace tavimore::logic::ai::conditions
