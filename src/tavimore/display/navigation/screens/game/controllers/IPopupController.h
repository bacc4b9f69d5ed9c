#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tavimore::model::board::sector {
class Orbital;
class Planet;
}  // namespace tavimore::model::board::sector
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::research::technology {
class Technology;
}
namespace tavimore::model::ship {
class ShipPart;
class ShipType;
}  // namespace tavimore::model::ship

namespace tavimore::display::navigation::screens::game::controllers {

// The popup controller as the human seat and the updaters see it: the node
// under "GameRoot://Controllers/PopupController" implements it. It holds
// one popup at a time: a show waits for, or displaces, the popup in the
// slot; "showPopupControllerEvent" says the popup is fully shown and
// "hidePopupControllerEvent" that a popup (any popup) has left. With
// `animated` false both come before the call returns unless the show waits.
// A hide is asked by whoever showed that popup.
class IPopupController {
public:
    using PlanetPtr = std::shared_ptr<model::board::sector::Planet>;
    using OrbitalPtr = std::shared_ptr<model::board::sector::Orbital>;
    using ColorPtr = std::shared_ptr<model::PlayerColor>;
    using TechnologyPtr = std::shared_ptr<model::research::technology::Technology>;
    using ShipPartPtr = std::shared_ptr<model::ship::ShipPart>;
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;

    virtual ~IPopupController() = default;

    virtual void showNewRoundPopup(bool animated) = 0;
    virtual void hideNewRoundPopup(bool animated) = 0;
    virtual void showBeginTurnPopup(bool animated) = 0;
    virtual void hideBeginTurnPopup(bool animated) = 0;
    virtual void showTotalBankruptcyPopup(bool animated, bool toPlayer) = 0;
    virtual void hideTotalBankruptcyPopup(bool animated) = 0;
    virtual void showPlanetInfoPopup(bool animated, int32_t sectorId, const PlanetPtr& planet) = 0;
    virtual void hidePlanetInfoPopup(bool animated) = 0;
    virtual void showOrbitalInfoPopup(bool animated, const OrbitalPtr& orbital) = 0;
    virtual void hideOrbitalInfoPopup(bool animated) = 0;
    virtual void showPlayerFleetInfoPopup(bool animated, int32_t hexIdx, const ColorPtr& color) = 0;
    virtual void hidePlayerFleetInfoPopup(bool animated) = 0;
    virtual void showAncientFleetInfoPopup(bool animated, int32_t hexIdx) = 0;
    virtual void hideAncientFleetInfoPopup(bool animated) = 0;
    virtual void showGCDSFleetInfoPopup(bool animated, int32_t hexIdx) = 0;
    virtual void hideGCDSFleetInfoPopup(bool animated) = 0;
    virtual void showExchangeResourcesPopup(bool animated) = 0;
    virtual void hideExchangeResourcesPopup(bool animated) = 0;
    virtual void showPlanetColonizationPopup(bool animated, int32_t sectorId, const PlanetPtr& planet,
                                             bool isMoneyAvailable, bool isScienceAvailable,
                                             bool isMaterialsAvailable) = 0;
    virtual void hidePlanetColonizationPopup(bool animated) = 0;
    virtual void showOrbitalColonizationPopup(bool animated, int32_t sectorId, const OrbitalPtr& orbital,
                                              bool isMoneyAvailable, bool isScienceAvailable) = 0;
    virtual void hideOrbitalColonizationPopup(bool animated) = 0;
    virtual void showProposeDiplomacyPopup(bool animated) = 0;
    virtual void hideProposeDiplomacyPopup(bool animated) = 0;
    virtual void showReplyDiplomacyPopup(bool animated, const ColorPtr& playerColor) = 0;
    virtual void hideReplyDiplomacyPopup(bool animated) = 0;
    virtual void showMoveShipPopup(bool animated, const ColorPtr& playerColor, int32_t hexIdx) = 0;
    virtual void hideMoveShipPopup(bool animated) = 0;
    virtual void showBuildPopup(bool animated, int32_t idx) = 0;
    virtual void hideBuildPopup(bool animated) = 0;
    virtual void showExplorePopup(bool animated, const std::vector<int32_t>& sectorIDs) = 0;
    virtual void hideExplorePopup(bool animated) = 0;
    virtual void showDiscoveryPopup(bool animated, int32_t discoveryIndex) = 0;
    virtual void hideDiscoveryPopup(bool animated) = 0;
    virtual void showPopulationCleanupPopup(bool animated, int32_t planetCount, int32_t orbitalCount) = 0;
    virtual void hidePopulationCleanupPopup(bool animated) = 0;
    virtual void showAmbassadorCleanupPopup(bool animated, const std::vector<ColorPtr>& playerColors) = 0;
    virtual void hideAmbassadorCleanupPopup(bool animated) = 0;
    virtual void showArtifactPopup(bool animated, int32_t artifactCount) = 0;
    virtual void hideArtifactPopup(bool animated) = 0;
    virtual void showBattleResultPopup(bool animated, const ColorPtr& playerColor) = 0;
    virtual void hideBattleResultPopup(bool animated) = 0;
    virtual void showBeginBattlePopup(bool animated) = 0;
    virtual void hideBeginBattlePopup(bool animated) = 0;
    virtual void showUnresearchedTechnologyInfoPopup(bool animated, const TechnologyPtr& technology) = 0;
    virtual void hideUnresearchedTechnologyInfoPopup(bool animated) = 0;
    virtual void showResearchedTechnologyInfoPopup(bool animated, const TechnologyPtr& technology) = 0;
    virtual void hideResearchedTechnologyInfoPopup(bool animated) = 0;
    // The show is spelled without the second "p"; its hide twin with it.
    virtual void showUnusedShiPartInfoPopup(bool animated, const ShipPartPtr& part) = 0;
    virtual void hideUnusedShipPartInfoPopup(bool animated) = 0;
    virtual void showShipPartSlotInfoPopup(bool animated, const ShipPartPtr& part, int32_t slotIndex,
                                           const ShipTypePtr& shipType) = 0;
    virtual void hideShipPartSlotInfoPopup(bool animated) = 0;

    // The discovery popup's victory-point flash and bonus flash.
    virtual void flashPopupDiscoveryVP() = 0;
    virtual void flashPopupDiscoveryBonus() = 0;

    // Handed to the popups that close on the next touch.
    virtual bool userCloseEnabled() const = 0;
    virtual void setUserCloseEnabled(bool value) = 0;
    // While false, taps on the board and the panels open no information popup.
    virtual bool userInfoEnabled() const = 0;
    virtual void setUserInfoEnabled(bool value) = 0;
    // Fewer than two seats of the active model are people at the device.
    virtual bool singlePlayerGame() const = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
