#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"

namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}
namespace tavimore::model::structure {
class SpaceStructureType;
}

namespace tavimore::display::navigation::screens::game::controllers {

// The rule questions the popup controller asks; the rules node under
// "GameRoot://GameRules" implements it (the rules live above the display code).
class IPopupRules {
public:
    virtual ~IPopupRules() = default;

    // The lowest and the highest victory points the player may end with.
    virtual std::array<int32_t, 2> victoryPointsRangeForPlayerColor(
        const std::shared_ptr<model::PlayerColor>& playerColor,
        const std::shared_ptr<model::GameModelNode>& gameModel) = 0;
    // The seats the player may propose an ambassador exchange to, in the
    // rules' order, appended to `result` (or a new list; null for none).
    virtual orvik::collection::TypedListPtr<model::PlayerColor> possiblePlayerColorsToAlliance(
        const std::shared_ptr<model::PlayerColor>& playerColor,
        const std::shared_ptr<model::GameModelNode>& gameModel,
        const orvik::collection::TypedListPtr<model::PlayerColor>& result) = 0;
    // Whether the player may build that structure in the hex now.
    virtual bool canBuildSpaceStructure(const std::shared_ptr<model::structure::SpaceStructureType>& spaceStructureType,
                                        int32_t hexIndex,
                                        const std::shared_ptr<model::PlayerColor>& playerColor,
                                        const std::shared_ptr<model::GameModelNode>& gameModel) = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
