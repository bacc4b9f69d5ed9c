/*
 * Holds the throwing halves of the null checks, keeping the error type's header out of the
 * templates' header.
 */
#include "tavimore/logic/RulesSupport.h"

#include <string>

#include "runtime/error/TypeError.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic {

std::shared_ptr<model::player::PlayerModel> RulesSupport::playerModelFor(
    const std::shared_ptr<model::PlayerColor>& color, const model::GameModelNode& gameModel) {
    auto player = gameModel.playerModelForColor(color);
    if (!player) {
        // The colour may itself be null here, so its name is read only after a test.
        throw runtime::error::TypeError("no player of colour " + (color ? color->toString() : std::string("null")) +
                                        " in the game model");
    }
    return player;
}

void RulesSupport::throwNullReference() {
    // Must not return: the present templates dereference straight after their null test.
    throw runtime::error::TypeError::nullReference();
}

}  // namespace tavimore::logic
