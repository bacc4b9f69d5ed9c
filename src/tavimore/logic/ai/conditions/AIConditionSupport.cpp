/*
 * Answers stateless questions about a game model: which hex holds a sector, whether the ships in a
 * sector are free to leave it, and how many moves the offered Move action yields. The move budget
 * multiplies the move factor in 64 bits, and addMoves folds such a wide amount back into a 32-bit
 * count. Nothing is kept between calls, so they can be made in any order.
 */
#include "tavimore/logic/ai/conditions/AIConditionSupport.h"

#include <algorithm>
#include <limits>

#include "orvik/collection/CollectionUtil.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

std::shared_ptr<model::board::HexModel> AIConditionSupport::hexOfSector(const model::GameModelNode& gameModel,
                                                                        const model::board::sector::Sector& sector) {
    auto hex = RulesSupport::present(gameModel.boardModel()).hexModelForSectorNumber(sector.sectorNumber());
    if (!hex) RulesSupport::throwNullReference();
    return hex;
}

bool AIConditionSupport::isFreeShipSector(const std::shared_ptr<model::board::sector::Sector>& sector,
                                          const std::shared_ptr<model::PlayerColor>& playerColor,
                                          const helper::AIConfig& aiConfig) {
    const auto& tile = RulesSupport::present(sector);
    // Counts colours with ships here, not ships. An empty sector ends at 0 and one with three
    // colours at 3, and both are refused below; only a count of exactly 2 goes on to the rules'
    // question about ancients.
    int32_t colours = 0;
    for (const auto& color : model::PlayerColor::all()) {
        if (tile.allShipsPerPlayer(*color) > 0) ++colours;
    }
    if (colours == 1) return true;
    return colours == 2 && RulesSupport::present(aiConfig.gameRules())
                               .canPlayerStandWithAncientOnSector(playerColor, sector, aiConfig.gameModel());
}

int32_t AIConditionSupport::moveFactor(const model::player::PlayerModel& playerModel) {
    const auto& offered = playerModel.availableActions();
    if (!offered) return 0;
    using model::speciesability::MoveSpeciesAbility;
    auto move = orvik::collection::CollectionUtil::findObjectOfClass<MoveSpeciesAbility>(*offered);
    return move ? move->moveFactor() : 0;
}

int64_t AIConditionSupport::moveBudget(const model::player::PlayerModel& playerModel,
                                       int32_t potentialInfluencesToUse, int32_t reservedMoves) {
    // The factor is widened before the multiplication. With factor 3, 2 discs and 1 reserved move
    // the budget is 5; it turns negative when more moves are reserved than the discs can pay for.
    return int64_t{moveFactor(playerModel)} * potentialInfluencesToUse - reservedMoves;
}

bool AIConditionSupport::isLastRound(const model::GameModelNode& gameModel) {
    return gameModel.currentRound() == gameModel.maximalRound();
}

int32_t AIConditionSupport::addMoves(int32_t moves, int64_t more) {
    constexpr int64_t largest = std::numeric_limits<int32_t>::max();
    constexpr int64_t smallest = std::numeric_limits<int32_t>::min();
    // The sum is formed in 64 bits and clamped before the cast, so 2147483647 plus 5 stays
    // 2147483647 instead of wrapping to a negative count.
    return static_cast<int32_t>(std::clamp(int64_t{moves} + more, smallest, largest));
}

}  // namespace tavimore::logic::ai::conditions
