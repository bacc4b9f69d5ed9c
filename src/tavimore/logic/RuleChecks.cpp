/*
 * Wraps model look-ups so that a null result becomes a type error before a caller can dereference
 * it. The technology query builds on the player look-up and the shared null check, so it inherits
 * their errors.
 */
#include "tavimore/logic/RuleChecks.h"

#include <string>

#include "runtime/error/TypeError.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"

namespace tavimore::logic {

std::shared_ptr<model::player::PlayerModel> RuleChecks::player(
    const std::shared_ptr<model::player::PlayerColor>& color, const model::GameModelNode& gameModel) {
    auto player = gameModel.playerModelForColor(color);
    if (!player) {
        // The parentheses are needed because + binds tighter than ?:. A null colour is reported as
        // "null" instead of being dereferenced.
        throw runtime::error::TypeError("no player of colour " + (color ? color->toString() : std::string("null")) +
                                        " in the game model");
    }
    return player;
}

std::shared_ptr<model::board::HexModel> RuleChecks::hex(int32_t hexIndex, const model::GameModelNode& gameModel) {
    // A game without a board fails here with the null-reference error; the message naming the
    // index is kept for a board that returns no hex.
    auto hex = present(gameModel.boardModel()).hexModelForIndex(hexIndex);
    if (!hex) throw runtime::error::TypeError("no hex model at hex index " + std::to_string(hexIndex));
    return hex;
}

bool RuleChecks::hasTechnology(const std::shared_ptr<model::player::PlayerColor>& color, std::string_view name,
                               const model::GameModelNode& gameModel) {
    // Throws rather than returning false when the colour has no player model or the model has no
    // technology track.
    return present(player(color, gameModel)->technologyTrack()).hasTechnologyWithName(name);
}

void RuleChecks::throwNullReference() {
    throw runtime::error::TypeError("Error #1009: Cannot access a property or method of a null object reference.");
}

}  // namespace tavimore::logic
