#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/Sound.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedMap.h"

namespace quandrel::event {
class IEventDispatcher;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::model::ship::shippartability {
class ShipPartAbility;
}

namespace tavimore::display::navigation::screens::game::controllers {

// The battle controller as the battle updater and the human seat's battle
// plugins drive it: the node "GameRoot://Controllers/BattleController"
// implements it. It reports the end of every animation and every input of
// the player through the events of its event package, dispatched on
// `eventDispatcher()` (the node itself), never bubbling.
//
// Hits are named by their index in the game model's hit list; lists of hit
// indexes and unit IDs are lists of numbers. Every operation but the four
// of the display's life cycle presupposes a battle display (between the
// created and the destroyed event).
class IBattleController {
public:
    using ColorPtr = std::shared_ptr<model::PlayerColor>;
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;
    using IntMap = orvik::collection::TypedMap<int32_t, int32_t>;

    virtual ~IBattleController() = default;

    // Where the controller's events are dispatched and listened to.
    virtual quandrel::event::IEventDispatcher& eventDispatcher() = 0;

    // Life cycle of the battle layer on the game screen.
    virtual void createBattleDisplay(bool animated, bool show = true) = 0;
    virtual void destroyBattleDisplay(bool animated, bool hide = true) = 0;
    virtual void showBattleDisplay(bool animated) = 0;
    virtual void hideBattleDisplay(bool animated, double delay = 0) = 0;
    virtual void updateFleets(bool updaterShips = true, bool updateHits = true) = 0;

    // Salvos, hits and casualties.
    virtual void fireSalvos(const ColorPtr& playerColor, const orvik::collection::ArrayList& hitIndexes) = 0;
    virtual engine::audio::SoundPtr getShotSoundForWeapon(
        const std::shared_ptr<model::ship::shippartability::ShipPartAbility>& weapon) = 0;
    virtual void receiveSalvos(const ColorPtr& playerColor, const IntMap& unitIDsByHitIndex) = 0;
    virtual void receivePlanetSalvos(const IntMap& planetIndicesByHitIndex) = 0;
    virtual void receiveNuke() = 0;
    // A null list is an empty one.
    virtual void destroyShips(const ColorPtr& playerColor, const orvik::collection::ArrayListPtr& destroyedUnitIDs) = 0;
    virtual void retreatShips(const ColorPtr& playerColor,
                              const orvik::collection::ArrayListPtr& retreatingUnitIDs) = 0;
    virtual void revealHits(const orvik::collection::ArrayList& hitIndexes, const ColorPtr& playerColor) = 0;
    virtual void hideHits() = 0;
    virtual void tapHit(int32_t hitIndex) = 0;
    virtual void untapHit(int32_t hitIndex) = 0;
    virtual void updateShipHits(int32_t ionCount, int32_t plasmaCount, int32_t antimatterCount,
                                const ColorPtr& targetColor, int32_t unitID) = 0;
    virtual void updatePlanetHits(int32_t count, int32_t planetIndex) = 0;
    virtual void updateSelectedShipHits(int32_t hull, int32_t maxHull, int32_t ionCount, int32_t plasmaCount,
                                        int32_t antimatterCount, const ColorPtr& targetColor,
                                        const ShipTypePtr& shipType) = 0;

    // The player's input: each switch reads false while its handler does
    // not exist, and setting it then does nothing.
    virtual bool userShipHitDragEnabled() const = 0;
    virtual void setUserShipHitDragEnabled(bool value) = 0;
    virtual bool userShipHitSelectionEnabled() const = 0;
    virtual void setUserShipHitSelectionEnabled(bool value) = 0;
    virtual bool userPlanetHitDragEnabled() const = 0;
    virtual void setUserPlanetHitDragEnabled(bool value) = 0;
    virtual bool userPlanetHitSelectionEnabled() const = 0;
    virtual void setUserPlanetHitSelectionEnabled(bool value) = 0;
    virtual void selectShip(const ColorPtr& playerColor, const ShipTypePtr& shipType, int32_t unitID) = 0;
    virtual void deselectShip(const ColorPtr& playerColor, const ShipTypePtr& shipType) = 0;

    // Decision buttons and instruction texts.
    virtual void showGroupButtons(bool showAttack, bool showRetreat, const ShipTypePtr& shipType,
                                  const ColorPtr& playerColor) = 0;
    virtual void hideGroupButtons(const ShipTypePtr& shipType, const ColorPtr& playerColor) = 0;
    virtual void updateCenterPanelButtons(const ColorPtr& playerColor, bool allShotsAssigned,
                                          bool noShotsAssigned = false) = 0;
    virtual void showAttackInfoText(const ColorPtr& playerColor, const ShipTypePtr& shipType) = 0;
    virtual void showRetreatInfoText(const ColorPtr& playerColor, const ShipTypePtr& shipType) = 0;
    virtual void showAssignHitsInfoText(const ColorPtr& playerColor) = 0;
    virtual void showShootAssignedHitsInfoText(const ColorPtr& playerColor) = 0;
    virtual void showSkipHitsInfoText(const ColorPtr& playerColor) = 0;
    virtual void hideInfoText() = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
