#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::board {
class HexDirection;
class HexModel;
}  // namespace tavimore::model::board
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::research::technology {
class Technology;
}
namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::model::structure {
class SpaceStructureType;
}

namespace tavimore::display::navigation::screens::game::controllers {

// The rule questions the action bar controller asks to tell which actions a
// player could take at all. The rules live above the display code, so the
// controller finds them as this interface on "GameRoot://GameRules"; the
// rules node implements it (its own methods of these signatures serve).
class IActionBarRules {
public:
    template <class T>
    using Ptr = std::shared_ptr<T>;

    virtual ~IActionBarRules() = default;

    virtual bool canExploreFromHexModel(const Ptr<model::board::HexModel>& hexModel,
                                        const Ptr<model::board::HexDirection>& hexDirection,
                                        const Ptr<model::PlayerColor>& playerColor,
                                        const Ptr<model::GameModelNode>& gameModel) = 0;
    virtual orvik::collection::TypedListPtr<model::board::HexModel> hexesToInfluenceByPlayerColor(
        const Ptr<model::PlayerColor>& playerColor, const Ptr<model::GameModelNode>& gameModel,
        const orvik::collection::TypedListPtr<model::board::HexModel>& result = nullptr) = 0;
    virtual bool canResearchTechnology(const Ptr<model::research::technology::Technology>& technology, bool isFree,
                                       const Ptr<model::PlayerColor>& playerColor,
                                       const Ptr<model::GameModelNode>& gameModel) = 0;
    virtual bool canMoveShipTypeFrom(const Ptr<model::ship::ShipType>& shipType, int32_t sourceHexIndex,
                                     const Ptr<model::PlayerColor>& playerColor,
                                     const Ptr<model::GameModelNode>& gameModel) = 0;
    virtual bool canBuildShips(const Ptr<model::ship::ShipType>& shipType, int32_t shipsCount,
                               const Ptr<model::PlayerColor>& playerColor,
                               const Ptr<model::GameModelNode>& gameModel) = 0;
    virtual bool canBuildSpaceStructure(const Ptr<model::structure::SpaceStructureType>& spaceStructureType,
                                        int32_t hexIndex, const Ptr<model::PlayerColor>& playerColor,
                                        const Ptr<model::GameModelNode>& gameModel) = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
