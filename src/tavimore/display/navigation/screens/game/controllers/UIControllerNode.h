#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/notice/NoticeDispatcher.h"
#include "orvik/collection/TypedList.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"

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
class Species;
}
namespace tavimore::model::player {
class PlayerModel;
}
namespace tavimore::model::research::technology {
class Technology;
class TechnologyFactory;
}  // namespace tavimore::model::research::technology
namespace tavimore::model::ship {
class ShipPart;
}
namespace tavimore::model::speciesability {
class ActionSpeciesAbility;
}
namespace tavimore::display::game::ui {
class UILayerDisplay;
}
namespace tavimore::display::game::ui::diplomacy {
class DiplomacyTrackDisplay;
}
namespace tavimore::display::game::ui::resources {
class ResourcesDisplay;
}
namespace tavimore::display::game::ui::round {
class RoundOrderDisplay;
}
namespace tavimore::display::game::ui::ships {
class ShipsPanelDisplay;
}
namespace tavimore::display::game::ui::technology {
class ResearchTrackDisplay;
class TechnologyTrackDisplay;
}  // namespace tavimore::display::game::ui::technology

namespace tavimore::display::navigation::screens::game::controllers {

class IGameScreenSprite;
class IUIRules;
class PanelVisibilityHandler;
class ResearchDragAndDropHandler;
class ShipDowngradeHandler;
class ShipUpgradeHandler;
class UIRoundOrderTouchHandler;

// The node "UIController": what the HUD panels show and how they behave,
// the action bar and the popups apart. Its refreshers read the active model
// (the UI clone while it exists) and the rules and write one panel each; it
// keeps no game state of its own. It slides the four side panels (digit
// keys 1 to 4 and the panels' own buttons), runs the round-order peek, the
// research, upgrade and downgrade drags and their flights, and turns the
// HUD's button presses into its events (event/UIController*Event), all
// dispatched on itself.
//
// It sets up once its six references (asset store, locale texts, game
// screen, model, rules, technology factory) are all set, and tears down at
// the first loss: every listener on the node goes first, then the clock is
// advanced a million seconds (running slides and flights land, their
// updaters run, their events reach nobody), purged and detached, and the
// handlers are disposed. The UI clone is apart from the group.
//
// Operations expect the controller set up; otherwise the illegal operation
// error "UI controller is not set up".
class UIControllerNode : public quandrel::core::Node, public IUIController {
    ORVIK_CLASS(UIControllerNode)
public:
    static constexpr const char* NAME = "UIController";

    static constexpr double SHOW_HIDE_PANEL_ANIM_DURATION = 0.25;
    static constexpr double RESEARCH_ANIM_DELAY = 0.75;
    static constexpr double RESEARCH_ANIM_DURATION = 2;
    static constexpr double UPGRADE_ANIM_DELAY = 0.75;
    static constexpr double UPGRADE_ANIM_DURATION = 2;
    // The digit keys 1 to 4 that slide the research, technology, diplomacy and ships panels.
    static constexpr int32_t RESEARCH_PANEL_KEY = 49;
    static constexpr int32_t TECHNOLOGY_PANEL_KEY = 50;
    static constexpr int32_t DIPLOMACY_PANEL_KEY = 51;
    static constexpr int32_t SHIPS_PANEL_KEY = 52;
    // Passed to the resources bar for a threshold no field reaches.
    static constexpr int32_t NO_THRESHOLD = 2147483647;

    explicit UIControllerNode(std::string name = NAME);
    ~UIControllerNode() override;

    // The handler of the reference group; only the framework calls it.
    void onNodePropertiesChanged(bool allSet);
    bool isSetUp() const noexcept { return _setUp; }

    quandrel::event::EventDispatcher& eventDispatcher() override { return *this; }
    std::shared_ptr<model::GameModelNode> activeGameModel() const override;
    bool singlePlayerGame() const override { return _singlePlayerGame; }

    bool userPanelInteractionEnabled() const override;
    void setUserPanelInteractionEnabled(bool value) override;
    bool undoEnabled() const override;
    void setUndoEnabled(bool value) override;

    bool userResearchDragEnabled() const override;
    void setUserResearchDragEnabled(bool value) override;
    bool userDiscoveryResearchEnabled() const override;
    void setUserDiscoveryResearchEnabled(bool value) override;
    bool userUpgradeDragEnabled() const override;
    void setUserUpgradeDragEnabled(bool value) override;
    bool userDiscoveryUpgradeEnabled() const override;
    void setUserDiscoveryUpgradeEnabled(bool value) override;
    bool userDowngradeDragEnabled() const override;
    void setUserDowngradeDragEnabled(bool value) override;

    void showResearchPanel(bool animated) override;
    void hideResearchPanel(bool animated) override;
    void showTechnologyPanel(bool animated) override;
    void hideTechnologyPanel(bool animated) override;
    void showDiplomacyPanel(bool animated) override;
    void hideDiplomacyPanel(bool animated) override;
    void showShipsPanel(bool animated) override;
    void hideShipsPanel(bool animated) override;
    bool researchPanelVisible() const override;
    bool technologyPanelVisible() const override;
    bool diplomacyPanelVisible() const override;
    bool shipsPanelVisible() const override;

    void updateAvailableActions(const ColorPtr& playerColor = nullptr) override;
    void updateRoundOrder(const ColorPtr& playerColor = nullptr, bool showActivePlayer = true) override;
    void updateResourcesAndInfluence(const ColorPtr& playerColor = nullptr, bool updateLevels = true,
                                     bool updateValues = false) override;
    void updateResearchPanel(const ColorPtr& playerColor = nullptr, bool highlightForPurchase = false,
                             bool discoveryResearch = false) override;
    void updateTechnologyPanel(const ColorPtr& playerColor = nullptr) override;
    void updateDiplomacyPanel(const ColorPtr& playerColor = nullptr, bool updateTrack = true,
                              bool revealVP = false) override;
    void updateShipPanel(const ColorPtr& playerColor = nullptr, bool updateParts = true, bool updateShips = true,
                         bool updateStructures = true, bool highlightForUpgrade = false,
                         bool highlightForDowngrade = false, bool highlightForDiscoveryUpgrade = false) override;
    void updateValidSlotsForUpgrade(const std::string& partName, const ColorPtr& playerColor = nullptr) override;
    void updateValidSlotsForTutorialUpgrade(const std::vector<ShipTypePtr>& allowedShipTypes,
                                            const std::string& partName) override;

    void researchTechnology(const std::string& name, const CategoryPtr& category, Updater sourceUpdater = nullptr,
                            Updater destinationUpdater = nullptr) override;
    void upgradeShip(const std::string& partName, const ShipTypePtr& shipType, int32_t slotIndex,
                     Updater sourceUpdater = nullptr, Updater destinationUpdater = nullptr) override;
    void downgradeShip(const ShipTypePtr& shipType, int32_t slotIndex, Updater sourceUpdater = nullptr) override;

    // What the handlers share, valid while set up.
    engine::animation::AnimationClock& animationClock() noexcept { return *_animationClock; }
    IUIRules& rules() const;
    const std::shared_ptr<engine::audio::SoundManager>& audioManager() const noexcept { return _audioManager; }
    const std::shared_ptr<engine::assets::AssetStore>& assets() const noexcept { return _assets; }
    const std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay>& uiLayer() const noexcept { return _uiLayer; }
    // The colour given, or the active model's current seat for null.
    ColorPtr colorOrCurrent(const ColorPtr& playerColor) const;
    // The seats' colours: the round's turn order first, then the others in model order.
    void displayOrder(std::vector<ColorPtr>& result) const;
    // The part the discovery being resolved grants, when it is an ancient
    // ship part discovery; else null.
    std::shared_ptr<model::ship::ShipPart> discoveryPart() const;
    // Plays "click" (nothing without an audio manager).
    void playClick() const;

    PanelVisibilityHandler* researchVisibility() const noexcept { return _researchVisibility.get(); }
    PanelVisibilityHandler* technologyVisibility() const noexcept { return _technologyVisibility.get(); }
    PanelVisibilityHandler* diplomacyVisibility() const noexcept { return _diplomacyVisibility.get(); }
    PanelVisibilityHandler* shipsVisibility() const noexcept { return _shipsVisibility.get(); }
    UIRoundOrderTouchHandler* roundOrderTouchHandler() const noexcept { return _roundOrderTouch.get(); }
    ResearchDragAndDropHandler* researchDragHandler() const noexcept { return _researchDrag.get(); }
    ShipUpgradeHandler* upgradeDragHandler() const noexcept { return _upgradeDrag.get(); }
    ShipDowngradeHandler* downgradeDragHandler() const noexcept { return _downgradeDrag.get(); }

protected:
    using SlotTest = bool (*)(UIControllerNode& controller, const ShipTypePtr& shipType,
                              const std::shared_ptr<model::ship::ShipPart>& part, int32_t slot,
                              const ColorPtr& playerColor, const std::vector<ShipTypePtr>& allowedShipTypes,
                              const std::shared_ptr<model::GameModelNode>& gameModel);
    void updateValidSlotsForUpgradeCore(const std::string& partName, const ColorPtr& playerColor,
                                        const std::vector<ShipTypePtr>& allowedShipTypes, SlotTest slotTest);

private:
    void setUp();
    void tearDown();
    void checkSetUp() const;
    void buildTechnologyList();
    void fillSpareParts(const std::shared_ptr<model::GameModelNode>& model, const ColorPtr& color,
                        model::player::PlayerModel& seat, bool highlightForUpgrade, bool highlightForDiscoveryUpgrade);
    void fillBlueprints(const std::shared_ptr<model::GameModelNode>& model, const ColorPtr& color,
                        model::player::PlayerModel& seat, bool highlightForDowngrade);
    void fillStructures(model::player::PlayerModel& seat);
    void relay(const char* type, bool click);
    void listenPanels();
    void unlistenPanels();

    std::weak_ptr<engine::assets::AssetStore> _assetManager;
    std::weak_ptr<tavimore::locale::LocaleService> _localeService;
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<quandrel::core::Node> _gameRules;
    std::weak_ptr<model::research::technology::TechnologyFactory> _technologyFactory;
    std::weak_ptr<quandrel::core::Node> _gameScreen;
    std::weak_ptr<model::GameModelNode> _uiGameModel;

    std::shared_ptr<engine::animation::AnimationClock> _animationClock;
    bool _setUp = false;
    bool _singlePlayerGame = false;

    IUIRules* _rules = nullptr;
    std::shared_ptr<engine::assets::AssetStore> _assets;
    std::shared_ptr<tavimore::locale::LocaleService> _texts;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<IGameScreenSprite> _sprite;
    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> _uiLayer;
    std::shared_ptr<::tavimore::display::game::ui::resources::ResourcesDisplay> _resources;
    std::shared_ptr<::tavimore::display::game::ui::round::RoundOrderDisplay> _roundOrder;
    std::shared_ptr<::tavimore::display::game::ui::technology::ResearchTrackDisplay> _research;
    std::shared_ptr<::tavimore::display::game::ui::technology::TechnologyTrackDisplay> _technology;
    std::shared_ptr<::tavimore::display::game::ui::diplomacy::DiplomacyTrackDisplay> _diplomacy;
    std::shared_ptr<::tavimore::display::game::ui::ships::ShipsPanelDisplay> _ships;

    std::unique_ptr<PanelVisibilityHandler> _diplomacyVisibility;
    std::unique_ptr<PanelVisibilityHandler> _researchVisibility;
    std::unique_ptr<PanelVisibilityHandler> _technologyVisibility;
    std::unique_ptr<PanelVisibilityHandler> _shipsVisibility;
    std::unique_ptr<UIRoundOrderTouchHandler> _roundOrderTouch;
    std::unique_ptr<ResearchDragAndDropHandler> _researchDrag;
    std::unique_ptr<ShipUpgradeHandler> _upgradeDrag;
    std::unique_ptr<ShipDowngradeHandler> _downgradeDrag;
    std::vector<std::pair<engine::notice::NoticeDispatcher*, engine::notice::NoticeDispatcher::ListenerId>>
        _panelListeners;

    // Built by the first research refresh, emptied at teardown.
    std::vector<std::shared_ptr<model::research::technology::Technology>> _technologies;
    // Scratch shared by the refreshers (not re-entrant).
    orvik::collection::TypedListPtr<model::speciesability::ActionSpeciesAbility> _scratchActions;
    orvik::collection::TypedListPtr<model::research::technology::Technology> _scratchTechnologies;
    orvik::collection::TypedListPtr<model::PlayerColor> _scratchColors;
    std::vector<ColorPtr> _scratchOrder;
    std::vector<std::shared_ptr<model::Species>> _scratchSpecies;
    std::vector<std::shared_ptr<model::ship::ShipPart>> _scratchParts;
    std::array<std::shared_ptr<quandrel::event::Event>, 6> _selectionEvents;
};

using UIControllerNodePtr = std::shared_ptr<UIControllerNode>;

}  // namespace tavimore::display::navigation::screens::game::controllers
