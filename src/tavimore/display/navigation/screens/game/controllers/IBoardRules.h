#pragma once

#include <cstdint>
#include <memory>

namespace tavimore::model {
class GameModelNode;
class ResourceType;
}  // namespace tavimore::model
namespace tavimore::model::board {
class HexDirection;
class HexModel;
}  // namespace tavimore::model::board
namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::display::navigation::screens::game::controllers {

// The rule questions the board controller asks. The rules live in a layer
// above the display code, so the controller finds them as this interface on
// the node under "GameRoot://GameRules"; the rules node implements it.
class IBoardRules {
public:
    virtual ~IBoardRules() = default;

    virtual bool canExploreFromHexModel(const std::shared_ptr<model::board::HexModel>& hexModel,
                                        const std::shared_ptr<model::board::HexDirection>& hexDirection,
                                        const std::shared_ptr<model::PlayerColor>& playerColor,
                                        const std::shared_ptr<model::GameModelNode>& gameModel) = 0;
    virtual bool isConnectionWithSector(const std::shared_ptr<model::board::sector::Sector>& sector,
                                        const std::shared_ptr<model::board::HexDirection>& hexDirection,
                                        const std::shared_ptr<model::PlayerColor>& playerColor,
                                        const std::shared_ptr<model::GameModelNode>& gameModel) = 0;
    virtual bool canColonizeHexIndex(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                                     const std::shared_ptr<model::ResourceType>& resourceType,
                                     const std::shared_ptr<model::PlayerColor>& playerColor,
                                     const std::shared_ptr<model::GameModelNode>& gameModel) = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
