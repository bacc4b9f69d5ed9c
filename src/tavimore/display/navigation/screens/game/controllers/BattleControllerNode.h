#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/audio/Sound.h"
#include "engine/notice/NoticeDispatcher.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleController.h"

namespace engine::animation {
class Tween;
}
namespace engine::assets {
class AssetStore;
}
namespace engine::audio {
class SoundManager;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::combat {
class BattleModel;
class Fleet;
class Hit;
}  // namespace tavimore::model::combat
namespace tavimore::model::species {
class SpeciesProfile;
}
namespace tavimore::model::board::sector {
class Planet;
}
namespace tavimore::display::game::battle {
class BattleAssets;
class BattleLayerDisplay;
}  // namespace tavimore::display::game::battle
namespace tavimore::display::game::battle::groups {
class BattleFleetDisplay;
class BattleGroupDisplay;
class BattlePlanetDisplay;
}  // namespace tavimore::display::game::battle::groups
namespace tavimore::display::game::battle::ships {
class BattleShipDisplay;
}
namespace tavimore::display::navigation::screens::game::controllers::event {
class BattleControllerButtonEvent;
class BattleControllerEvent;
}  // namespace tavimore::display::navigation::screens::game::controllers::event

namespace tavimore::display::navigation::screens::game::controllers {

class IBattleRules;
class IGameScreenSprite;
class MoreShotsHandler;
class PlanetSelectionHandler;
class PlanetShotDragHandler;
class ShipSelectionHandler;
class ShipShotDragHandler;

// The one node that shows a battle over the game screen: it builds the
// battle layer from the live game model's battle, plays its salvos,
// casualties, retreats and neutron bombs, turns the player's drags, taps and
// button presses into its events (event package, dispatched on itself) and
// asks the rules only whether a dropped shot hits. It never changes the model.
//
// It binds while its five references (asset manager, locale service, game
// model, rules, game screen) are all set: takes the scene's "AudioManager"
// and its four sounds, the game screen's sprite, and puts its own clock on
// the main clock (or the clock a test gives). Losing one unbinds: every
// ordinary listener on the node goes, the input handlers are disposed, and
// the clock is advanced a million seconds (a running fade ends and reports),
// purged and taken off. A battle layer on the sprite stays: it goes with the
// game screen. The game screen and the rules are found through the
// interfaces IGameScreen and IBattleRules, which their nodes implement.
//
// Ships are found by (owner colour, unit ID): unit IDs are unique within one
// fleet only. Every ship display is named with its unit ID in decimal, every
// fleet group with its ship type's name, and in a planet battle the defender
// groups are the battle sector's planets in order, so a defender group's
// index is its planet's index.
class BattleControllerNode : public quandrel::core::Node, public IBattleController {
    ORVIK_CLASS(BattleControllerNode)
public:
    static constexpr const char* NAME = "BattleController";
    static constexpr double SHOW_HIDE_ANIM_DURATION = 0.5;
    static constexpr double NUKE_DELAY = 0.15;
    static constexpr double PLANET_COMBAT_HIDE_DELAY = 1;

    explicit BattleControllerNode(std::string name = NAME);
    ~BattleControllerNode() override;

    // The handler of the reference group; only the framework calls it.
    void onNodePropertiesChanged(bool allSet);
    bool isBound() const noexcept { return _bound; }

    // The folder of the built battle skeletons: "<asset folder>/skeletons"
    // of the locale service's asset folder unless set (tests).
    void setSkeletonFolder(std::string folder) { _skeletonFolder = std::move(folder); }
    // The clock the controller's own clock and every battle layer run on
    // (the main clock unless set, before binding).
    void setParentClock(engine::animation::AnimationClock* clock) noexcept { _parentClock = clock; }
    // Seeds each new battle layer's generators with a fixed time (tests).
    void setLayerCreationMillis(std::optional<double> millis) noexcept { _layerCreationMillis = millis; }

    engine::animation::AnimationClock& animationClock() noexcept { return *_animationClock; }
    const std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay>& battleLayer() const noexcept {
        return _layer;
    }
    bool planetCombat() const noexcept { return _planetCombat; }
    const std::shared_ptr<engine::audio::SoundManager>& audioManager() const noexcept { return _audioManager; }
    std::shared_ptr<model::GameModelNode> gameModel() const { return _gameModel.lock(); }
    IBattleRules* rules() const noexcept { return _rules; }
    engine::assets::AssetStore& assetStore() const;

    quandrel::event::IEventDispatcher& eventDispatcher() override { return *this; }

    void createBattleDisplay(bool animated, bool show = true) override;
    void destroyBattleDisplay(bool animated, bool hide = true) override;
    void showBattleDisplay(bool animated) override;
    void hideBattleDisplay(bool animated, double delay = 0) override;
    void updateFleets(bool updaterShips = true, bool updateHits = true) override;

    void fireSalvos(const ColorPtr& playerColor, const orvik::collection::ArrayList& hitIndexes) override;
    engine::audio::SoundPtr getShotSoundForWeapon(
        const std::shared_ptr<model::ship::shippartability::ShipPartAbility>& weapon) override;
    void receiveSalvos(const ColorPtr& playerColor, const IntMap& unitIDsByHitIndex) override;
    void receivePlanetSalvos(const IntMap& planetIndicesByHitIndex) override;
    void receiveNuke() override;
    void destroyShips(const ColorPtr& playerColor, const orvik::collection::ArrayListPtr& destroyedUnitIDs) override;
    void retreatShips(const ColorPtr& playerColor, const orvik::collection::ArrayListPtr& retreatingUnitIDs) override;
    void revealHits(const orvik::collection::ArrayList& hitIndexes, const ColorPtr& playerColor) override;
    void hideHits() override;
    void tapHit(int32_t hitIndex) override;
    void untapHit(int32_t hitIndex) override;
    void updateShipHits(int32_t ionCount, int32_t plasmaCount, int32_t antimatterCount, const ColorPtr& targetColor,
                        int32_t unitID) override;
    void updatePlanetHits(int32_t count, int32_t planetIndex) override;
    void updateSelectedShipHits(int32_t hull, int32_t maxHull, int32_t ionCount, int32_t plasmaCount,
                                int32_t antimatterCount, const ColorPtr& targetColor,
                                const ShipTypePtr& shipType) override;

    bool userShipHitDragEnabled() const override;
    void setUserShipHitDragEnabled(bool value) override;
    bool userShipHitSelectionEnabled() const override;
    void setUserShipHitSelectionEnabled(bool value) override;
    bool userPlanetHitDragEnabled() const override;
    void setUserPlanetHitDragEnabled(bool value) override;
    bool userPlanetHitSelectionEnabled() const override;
    void setUserPlanetHitSelectionEnabled(bool value) override;
    void selectShip(const ColorPtr& playerColor, const ShipTypePtr& shipType, int32_t unitID) override;
    void deselectShip(const ColorPtr& playerColor, const ShipTypePtr& shipType) override;

    void showGroupButtons(bool showAttack, bool showRetreat, const ShipTypePtr& shipType,
                          const ColorPtr& playerColor) override;
    void hideGroupButtons(const ShipTypePtr& shipType, const ColorPtr& playerColor) override;
    void updateCenterPanelButtons(const ColorPtr& playerColor, bool allShotsAssigned,
                                  bool noShotsAssigned = false) override;
    void showAttackInfoText(const ColorPtr& playerColor, const ShipTypePtr& shipType) override;
    void showRetreatInfoText(const ColorPtr& playerColor, const ShipTypePtr& shipType) override;
    void showAssignHitsInfoText(const ColorPtr& playerColor) override;
    void showShootAssignedHitsInfoText(const ColorPtr& playerColor) override;
    void showSkipHitsInfoText(const ColorPtr& playerColor) override;
    void hideInfoText() override;

    // The weapon id of a hit's weapon; errors "invalid cannon type", "invalid
    // missile type" and "invalid hit.weapon: " with the ability.
    static std::string weaponIDForWeapon(const model::ship::shippartability::ShipPartAbility* weapon);

    // For the input handlers and tests: the side's species profile (the
    // player's, or the ancients'), the battle's fleet of a colour, and the
    // handlers while a battle display exists.
    std::shared_ptr<model::species::SpeciesProfile> profileForColor(const ColorPtr& color) const;
    ShipShotDragHandler* shipShotDragHandler() const noexcept { return _shipShotDragHandler.get(); }
    ShipSelectionHandler* shipSelectionHandler() const noexcept { return _shipSelectionHandler.get(); }
    PlanetShotDragHandler* planetShotDragHandler() const noexcept { return _planetShotDragHandler.get(); }
    PlanetSelectionHandler* planetSelectionHandler() const noexcept { return _planetSelectionHandler.get(); }
    MoreShotsHandler* moreShotsHandler() const noexcept { return _moreShotsHandler.get(); }
    // Plays the click sound.
    void playClick();
    // A display's name read as a hit index or unit ID: its decimal digits
    // (an optional minus first); -1 for any other name.
    static int32_t hitIndexOfName(const std::string& name) noexcept;
    // The colour of a side of the battle.
    ColorPtr sideColor(bool attacker) const;
    // The side's fleet (null: the planets defend).
    std::shared_ptr<model::combat::Fleet> sideFleet(bool attacker) const;

private:
    // A ship of the battle: its owner's colour (by enumeration index) and its
    // unit ID, which is unique within one fleet only.
    struct UnitIndex {
        int32_t color = -1;
        int32_t unitID = -1;
        bool operator<(const UnitIndex& other) const noexcept {
            return color != other.color ? color < other.color : unitID < other.unitID;
        }
    };
    using GroupList = std::vector<std::shared_ptr<::tavimore::display::game::battle::groups::BattleGroupDisplay>>;
    using EventPtr = std::shared_ptr<event::BattleControllerEvent>;
    using ButtonEventPtr = std::shared_ptr<event::BattleControllerButtonEvent>;

    void bind();
    void unbind();
    void checkLayer() const;
    void disposeHandlers();
    void destroyNow();
    void onHiddenForDestroy();
    void dispatchKept(const EventPtr& kept);
    void dispatchButton(const ButtonEventPtr& kept);
    static UnitIndex unitIndex(const ColorPtr& color, int32_t unitID);

    const model::combat::BattleModel& battleModel() const;
    model::GameModelNode& liveModel() const;
    bool isAttacker(const ColorPtr& color) const;
    const GroupList& sideGroups(bool attacker) const;
    std::shared_ptr<::tavimore::display::game::battle::groups::BattleFleetDisplay> findGroup(
        const ColorPtr& color, const ShipTypePtr& shipType) const;
    std::shared_ptr<::tavimore::display::game::battle::ships::BattleShipDisplay> findShip(
        const ColorPtr& color, int32_t unitID,
        std::shared_ptr<::tavimore::display::game::battle::groups::BattleFleetDisplay>* group);
    std::shared_ptr<model::combat::Hit> hitAt(int32_t hitIndex) const;
    std::shared_ptr<model::board::sector::Planet> battlePlanet(int32_t planetIndex) const;
    std::string playerName(const ColorPtr& color) const;

    void fillLayer();
    void fillFleetGroup(const std::shared_ptr<::tavimore::display::game::battle::groups::BattleFleetDisplay>& group,
                        const model::ship::ShipType& shipType, const ColorPtr& color,
                        const model::species::SpeciesProfile& profile, const model::combat::Fleet& fleet);
    void updateSide(const model::combat::Fleet& fleet, bool attacker, const ColorPtr& color, bool updateShips,
                    bool updateHits);
    // Destruction and retreat share their bookkeeping.
    void removeShips(const ColorPtr& playerColor, const orvik::collection::ArrayListPtr& unitIDs, bool retreat);

    std::weak_ptr<engine::assets::AssetStore> _assetManager;
    std::weak_ptr<locale::LocaleService> _localeService;
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<quandrel::core::Node> _gameRules;
    std::weak_ptr<quandrel::core::Node> _gameScreen;

    bool _bound = false;
    std::optional<std::string> _skeletonFolder;
    engine::animation::AnimationClock* _parentClock = nullptr;
    engine::animation::AnimationClock* _boundParentClock = nullptr;
    std::optional<double> _layerCreationMillis;
    std::shared_ptr<engine::animation::AnimationClock> _animationClock;

    IBattleRules* _rules = nullptr;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    std::unique_ptr<::tavimore::display::game::battle::BattleAssets> _battleAssets;
    engine::audio::SoundPtr _clickSound;
    engine::audio::SoundPtr _explosionSound;
    engine::audio::SoundPtr _hitSound;
    engine::audio::SoundPtr _nukeSound;

    std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> _layer;
    bool _planetCombat = false;
    std::optional<engine::notice::NoticeDispatcher::ListenerId> _mapButtonListener;
    std::shared_ptr<engine::animation::Tween> _showTween;
    std::shared_ptr<engine::animation::Tween> _hideTween;

    std::unique_ptr<ShipShotDragHandler> _shipShotDragHandler;
    std::unique_ptr<ShipSelectionHandler> _shipSelectionHandler;
    std::unique_ptr<PlanetShotDragHandler> _planetShotDragHandler;
    std::unique_ptr<PlanetSelectionHandler> _planetSelectionHandler;
    std::unique_ptr<MoreShotsHandler> _moreShotsHandler;

    std::map<UnitIndex, std::shared_ptr<::tavimore::display::game::battle::groups::BattleFleetDisplay>>
        _fleetDisplaysByUnitIndex;
    std::map<UnitIndex, std::vector<std::string>> _salvosPerUnitIndex;
    std::map<UnitIndex, std::vector<engine::audio::SoundPtr>> _soundsPerUnitIndex;
    std::map<int32_t, int32_t> _salvoCountPerPlanetIndex;

    EventPtr _createdEvent;
    EventPtr _destroyedEvent;
    EventPtr _shownEvent;
    EventPtr _hiddenEvent;
    EventPtr _firedEvent;
    EventPtr _receivedFireEvent;
    EventPtr _receivedNukeEvent;
    EventPtr _shipsDestroyedEvent;
    EventPtr _shipsRetreatedEvent;
    EventPtr _hitsRevealedEvent;
    EventPtr _hitsHiddenEvent;
    EventPtr _buttonsShownEvent;
    EventPtr _buttonsHiddenEvent;
    ButtonEventPtr _autoEvent;
    ButtonEventPtr _skipEvent;
    ButtonEventPtr _shootEvent;
    ButtonEventPtr _attackEvent;
    ButtonEventPtr _retreatEvent;
    ButtonEventPtr _hideEvent;
};

using BattleControllerNodePtr = std::shared_ptr<BattleControllerNode>;

}  // namespace tavimore::display::navigation::screens::game::controllers
