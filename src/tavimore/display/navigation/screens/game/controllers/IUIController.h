#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quandrel::event {
class EventDispatcher;
}
namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}
namespace tavimore::model::research::technology {
class TechnologyCategory;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::navigation::screens::game::controllers {

// The UI controller ("GameRoot://Controllers/UIController") as the seats,
// plugins and updaters call it: the HUD refreshers, the panel slides and
// their queries, the drag switches and the flights. The UIControllerNode
// implements it; its events (event/UIController*Event) are dispatched on
// `eventDispatcher()`, where listeners register.
//
// A null colour means the current seat of `activeGameModel()`. An updater is
// a function without arguments; an empty one means none.
class IUIController {
public:
    using ColorPtr = std::shared_ptr<model::PlayerColor>;
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;
    using CategoryPtr = std::shared_ptr<model::research::technology::TechnologyCategory>;
    using Updater = std::function<void()>;

    virtual ~IUIController() = default;

    // The node the controller's events are dispatched on.
    virtual quandrel::event::EventDispatcher& eventDispatcher() = 0;

    // The UI clone of the model while it exists, else the live model.
    virtual std::shared_ptr<model::GameModelNode> activeGameModel() const = 0;
    // Fewer than two human seats (counted once at set-up).
    virtual bool singlePlayerGame() const = 0;

    virtual bool userPanelInteractionEnabled() const = 0;
    virtual void setUserPanelInteractionEnabled(bool value) = 0;
    virtual bool undoEnabled() const = 0;
    virtual void setUndoEnabled(bool value) = 0;

    virtual bool userResearchDragEnabled() const = 0;
    virtual void setUserResearchDragEnabled(bool value) = 0;
    virtual bool userDiscoveryResearchEnabled() const = 0;
    virtual void setUserDiscoveryResearchEnabled(bool value) = 0;
    virtual bool userUpgradeDragEnabled() const = 0;
    virtual void setUserUpgradeDragEnabled(bool value) = 0;
    virtual bool userDiscoveryUpgradeEnabled() const = 0;
    virtual void setUserDiscoveryUpgradeEnabled(bool value) = 0;
    virtual bool userDowngradeDragEnabled() const = 0;
    virtual void setUserDowngradeDragEnabled(bool value) = 0;

    // Panel slides; each ends in the panel's show or hide event.
    virtual void showResearchPanel(bool animated) = 0;
    virtual void hideResearchPanel(bool animated) = 0;
    virtual void showTechnologyPanel(bool animated) = 0;
    virtual void hideTechnologyPanel(bool animated) = 0;
    virtual void showDiplomacyPanel(bool animated) = 0;
    virtual void hideDiplomacyPanel(bool animated) = 0;
    virtual void showShipsPanel(bool animated) = 0;
    virtual void hideShipsPanel(bool animated) = 0;
    // Shown and not on its way out.
    virtual bool researchPanelVisible() const = 0;
    virtual bool technologyPanelVisible() const = 0;
    virtual bool diplomacyPanelVisible() const = 0;
    virtual bool shipsPanelVisible() const = 0;

    // Refreshers: read the active model and the rules, write one panel.
    virtual void updateAvailableActions(const ColorPtr& playerColor = nullptr) = 0;
    virtual void updateRoundOrder(const ColorPtr& playerColor = nullptr, bool showActivePlayer = true) = 0;
    virtual void updateResourcesAndInfluence(const ColorPtr& playerColor = nullptr, bool updateLevels = true,
                                             bool updateValues = false) = 0;
    virtual void updateResearchPanel(const ColorPtr& playerColor = nullptr, bool highlightForPurchase = false,
                                     bool discoveryResearch = false) = 0;
    virtual void updateTechnologyPanel(const ColorPtr& playerColor = nullptr) = 0;
    virtual void updateDiplomacyPanel(const ColorPtr& playerColor = nullptr, bool updateTrack = true,
                                      bool revealVP = false) = 0;
    virtual void updateShipPanel(const ColorPtr& playerColor = nullptr, bool updateParts = true,
                                 bool updateShips = true, bool updateStructures = true,
                                 bool highlightForUpgrade = false, bool highlightForDowngrade = false,
                                 bool highlightForDiscoveryUpgrade = false) = 0;
    virtual void updateValidSlotsForUpgrade(const std::string& partName, const ColorPtr& playerColor = nullptr) = 0;
    virtual void updateValidSlotsForTutorialUpgrade(const std::vector<ShipTypePtr>& allowedShipTypes,
                                                    const std::string& partName) = 0;

    // Flights: animationStarted… at once, animationFinished… 3.5 s later.
    virtual void researchTechnology(const std::string& name, const CategoryPtr& category,
                                    Updater sourceUpdater = nullptr, Updater destinationUpdater = nullptr) = 0;
    virtual void upgradeShip(const std::string& partName, const ShipTypePtr& shipType, int32_t slotIndex,
                             Updater sourceUpdater = nullptr, Updater destinationUpdater = nullptr) = 0;
    virtual void downgradeShip(const ShipTypePtr& shipType, int32_t slotIndex, Updater sourceUpdater = nullptr) = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
