#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"

namespace tavimore::display::navigation::screens::game::controllers {

// The input records the popup controller's show operations hand to their
// handlers (a handler's `data`); the simple inputs go in as plain values.
namespace popupdata {

struct PlanetInfo {
    int32_t sectorId = 0;
    IPopupController::PlanetPtr planet;
};

struct PlayerFleetInfo {
    int32_t hexIdx = 0;
    IPopupController::ColorPtr playerColor;
};

struct PlanetColonization {
    int32_t sectorId = 0;
    IPopupController::PlanetPtr planet;
    bool isMoneyAvailable = false;
    bool isScienceAvailable = false;
    bool isMaterialsAvailable = false;
};

struct OrbitalColonization {
    int32_t sectorId = 0;
    IPopupController::OrbitalPtr orbital;
    bool isMoneyAvailable = false;
    bool isScienceAvailable = false;
};

struct MoveShip {
    IPopupController::ColorPtr playerColor;
    int32_t hexIdx = 0;
};

struct PopulationCleanup {
    int32_t planetPopulation = 0;
    int32_t orbitalPopulation = 0;
};

// Which tapped HUD item the item info popup explains.
enum class ItemInfoPopupMode : uint8_t {
    UnresearchedTechnology,
    ResearchedTechnology,
    UnusedShipPart,
    ShipPartSlotIndex
};

struct ItemInfo {
    ItemInfoPopupMode mode = ItemInfoPopupMode::UnresearchedTechnology;
    IPopupController::TechnologyPtr technology;
    IPopupController::ShipPartPtr shipPart;
    int32_t slotIndex = -1;
    IPopupController::ShipTypePtr shipType;
};

}  // namespace popupdata

}  // namespace tavimore::display::navigation::screens::game::controllers
