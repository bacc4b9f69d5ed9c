/*
 * Turns a colour into a seat by scanning the game's player models in order and using the matching
 * position as the index into the seat container.
 */
#include "tavimore/logic/PlayerHelper.h"

#include <cstdint>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic {

std::shared_ptr<quandrel::arbiter::player::PlayerNode> PlayerHelper::playerForPlayerColor(
    const std::shared_ptr<model::PlayerColor>& playerColor,
    const quandrel::arbiter::player::PlayerContainerNode& players, const model::GameModelNode& gameModel) {
    if (!playerColor) return nullptr;
    // A missing list raises the null-reference error, whereas an unmatched colour just yields
    // null.
    const auto& playerModels = RulesSupport::present(gameModel.playerModels());
    for (int32_t i = 0; i < playerModels.size(); ++i) {
        const auto& player = playerModels.at(i);
        // Colours match by pointer identity. Null models are skipped but still count as positions:
        // with models [null, blue], blue gives seat 1.
        if (player && player->color() == playerColor) return players.getPlayer(i);
    }
    return nullptr;
}

}  // namespace tavimore::logic
