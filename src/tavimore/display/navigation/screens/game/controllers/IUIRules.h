/*
 * Declares the pure virtual questions that let display code ask for legality, costs and choices
 * without including the rules layer. An answer travels back only as a return value, and the class
 * holds no data of its own. The game model comes with each call because the UI controller's active
 * model may be its UI clone or the live one, so an answer has to be judged on the model passed in.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"

namespace tavimore::model {
// Forward declarations are enough to name these types in shared pointers; code that dereferences
// one needs its full header.
class GameModelNode;
class PlayerColor;
}
namespace tavimore::model::research::technology {
class Technology;
}
namespace tavimore::model::ship {
class ShipPart;
class ShipType;
}  // namespace tavimore::model::ship
namespace tavimore::model::speciesability {
class ActionSpeciesAbility;
}

namespace tavimore::display::navigation::screens::game::controllers {

// The rule questions the UI controller asks to fill the HUD and judge its
// drags. The rules live in a layer above the display code, so the
// controller finds them as this interface on the node under
// "GameRoot://GameRules"; the rules node implements it.
class IUIRules {
public:
    // Aliases add no new type: an override may spell out std::shared_ptr and still match.
    template <class T>
    using Ptr = std::shared_ptr<T>;
    template <class T>
    using TypedListPtr = orvik::collection::TypedListPtr<T>;
    using GameModel = model::GameModelNode;
    using PlayerColor = model::PlayerColor;
    using Technology = model::research::technology::Technology;
    using ShipPart = model::ship::ShipPart;
    using ShipType = model::ship::ShipType;
    using ActionSpeciesAbility = model::speciesability::ActionSpeciesAbility;

    virtual ~IUIRules() = default;

    // IPopupRules declares this with the same signature, so one function in a class deriving from
    // both overrides both. Changing the return type here alone would stop such a class compiling.
    // The pair is ordered lowest, then highest.
    virtual std::array<int32_t, 2> victoryPointsRangeForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                    const Ptr<GameModel>& gameModel) = 0;
    virtual TypedListPtr<ActionSpeciesAbility> actionsPoolForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result) = 0;
    virtual bool isDiplomacyAvailableForGameMode(const Ptr<GameModel>& gameModel) = 0;
    virtual bool canFormDiplomaticRelationsWithAnyPlayer(const Ptr<PlayerColor>& fromPlayerColor,
                                                         const Ptr<GameModel>& gameModel) = 0;
    // Also shared with IPopupRules, where a null `result` yields a new list. The caller can reach
    // that list only through the return value, so read that and not the argument.
    virtual TypedListPtr<PlayerColor> possiblePlayerColorsToAlliance(const Ptr<PlayerColor>& playerColor,
                                                                     const Ptr<GameModel>& gameModel,
                                                                     const TypedListPtr<PlayerColor>& result) = 0;
    virtual bool canResearchTechnology(const Ptr<Technology>& technology, bool isFree,
                                       const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) = 0;
    // Takes no `isFree` flag, unlike canResearchTechnology, so the number cannot reflect a free
    // pick.
    virtual int32_t currentTechnologyCost(const Ptr<Technology>& technology, const Ptr<PlayerColor>& playerColor,
                                          const Ptr<GameModel>& gameModel) = 0;
    virtual TypedListPtr<Technology> cheapestTechnologiesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                        const Ptr<GameModel>& gameModel,
                                                                        const TypedListPtr<Technology>& result) = 0;
    virtual bool canUpgradeShipType(const Ptr<ShipType>& shipType, const Ptr<ShipPart>& shipPart,
                                    int32_t shipPartIndexOnDesign, const Ptr<PlayerColor>& playerColor,
                                    const Ptr<GameModel>& gameModel) = 0;
    virtual bool canUpgradeAnyShipType(const Ptr<ShipPart>& shipPart, const Ptr<PlayerColor>& playerColor,
                                       const Ptr<GameModel>& gameModel) = 0;
    // No part is passed: the slot index and the design have to identify it.
    virtual bool canDowngradeShipType(const Ptr<ShipType>& shipType, int32_t shipPartIndexOnDesign,
                                      const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
