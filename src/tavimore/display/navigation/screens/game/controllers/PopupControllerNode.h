#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"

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
namespace tavimore::display::game::ui {
class UILayerDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class IGameScreenSprite;
class IPopupRules;
class PopupVisibilityHandler;
class TapInfoHandler;

// Owns the popup slot of the HUD layer: one popup at a time, built from the
// active model by one handler per popup kind, with its sound, reveal and
// touch modality; closes the information and announcement popups on the
// next touch, turns taps on the board and three HUD panels into
// information popups, and reports the choices made in popups as events
// dispatched on itself (the event package's PopupController* classes).
//
// It binds while its five references (game screen, game model, rules, asset
// manager, locale service) are all set: fetches the scene's "AudioManager",
// takes the sprite and its HUD layer, makes the handlers and hooks its own
// animation clock into the main clock. Losing one unbinds: every listener
// on the node goes, the clock is advanced a million seconds (a running
// transition completes, heard by nobody), purged and unhooked, and the
// handlers are disposed. The UI clone ("GameRoot://UIClones/GameModel")
// is apart: while it is set, every popup reads it.
//
// Operations expect the references complete; a call otherwise is the
// illegal operation error "popup controller is not bound". A popup kind
// whose handler this build lacks is the illegal operation error "no popup
// handler for <show operation>".
class PopupControllerNode : public quandrel::core::Node, public IPopupController {
    ORVIK_CLASS(PopupControllerNode)
public:
    static constexpr const char* NAME = "PopupController";
    static constexpr double POPUP_ANIM_DURATION = 0.25;

    // The popup handlers in their order of making.
    enum class Kind : uint8_t {
        NewRound,
        BeginTurn,
        PlanetInfo,
        OrbitalInfo,
        PlayerFleetInfo,
        AncientFleetInfo,
        GCDSFleetInfo,
        ExchangeResources,
        PlanetColonization,
        OrbitalColonization,
        ProposeDiplomacy,
        ReplyDiplomacy,
        MoveShip,
        Build,
        Explore,
        Discovery,
        CleanUpPopulation,
        CleanUpAmbassadors,
        Artifact,
        BattleResult,
        BeginBattle,
        ItemInfo,
        TotalBankruptcy,
    };
    static constexpr size_t KIND_COUNT = 23;

    explicit PopupControllerNode(std::string name = NAME);
    ~PopupControllerNode() override;

    // The handler of the reference group; only the framework calls it.
    void onNodePropertiesChanged(bool allSet);
    bool isBound() const noexcept { return _bound; }

    void showNewRoundPopup(bool animated) override;
    void hideNewRoundPopup(bool animated) override;
    void showBeginTurnPopup(bool animated) override;
    void hideBeginTurnPopup(bool animated) override;
    void showTotalBankruptcyPopup(bool animated, bool toPlayer) override;
    void hideTotalBankruptcyPopup(bool animated) override;
    void showPlanetInfoPopup(bool animated, int32_t sectorId, const PlanetPtr& planet) override;
    void hidePlanetInfoPopup(bool animated) override;
    void showOrbitalInfoPopup(bool animated, const OrbitalPtr& orbital) override;
    void hideOrbitalInfoPopup(bool animated) override;
    void showPlayerFleetInfoPopup(bool animated, int32_t hexIdx, const ColorPtr& color) override;
    void hidePlayerFleetInfoPopup(bool animated) override;
    void showAncientFleetInfoPopup(bool animated, int32_t hexIdx) override;
    void hideAncientFleetInfoPopup(bool animated) override;
    void showGCDSFleetInfoPopup(bool animated, int32_t hexIdx) override;
    void hideGCDSFleetInfoPopup(bool animated) override;
    void showExchangeResourcesPopup(bool animated) override;
    void hideExchangeResourcesPopup(bool animated) override;
    void showPlanetColonizationPopup(bool animated, int32_t sectorId, const PlanetPtr& planet, bool isMoneyAvailable,
                                     bool isScienceAvailable, bool isMaterialsAvailable) override;
    void hidePlanetColonizationPopup(bool animated) override;
    void showOrbitalColonizationPopup(bool animated, int32_t sectorId, const OrbitalPtr& orbital, bool isMoneyAvailable,
                                      bool isScienceAvailable) override;
    void hideOrbitalColonizationPopup(bool animated) override;
    void showProposeDiplomacyPopup(bool animated) override;
    void hideProposeDiplomacyPopup(bool animated) override;
    void showReplyDiplomacyPopup(bool animated, const ColorPtr& playerColor) override;
    void hideReplyDiplomacyPopup(bool animated) override;
    void showMoveShipPopup(bool animated, const ColorPtr& playerColor, int32_t hexIdx) override;
    void hideMoveShipPopup(bool animated) override;
    void showBuildPopup(bool animated, int32_t idx) override;
    void hideBuildPopup(bool animated) override;
    void showExplorePopup(bool animated, const std::vector<int32_t>& sectorIDs) override;
    void hideExplorePopup(bool animated) override;
    void showDiscoveryPopup(bool animated, int32_t discoveryIndex) override;
    void hideDiscoveryPopup(bool animated) override;
    void showPopulationCleanupPopup(bool animated, int32_t planetCount, int32_t orbitalCount) override;
    void hidePopulationCleanupPopup(bool animated) override;
    void showAmbassadorCleanupPopup(bool animated, const std::vector<ColorPtr>& playerColors) override;
    void hideAmbassadorCleanupPopup(bool animated) override;
    void showArtifactPopup(bool animated, int32_t artifactCount) override;
    void hideArtifactPopup(bool animated) override;
    void showBattleResultPopup(bool animated, const ColorPtr& playerColor) override;
    void hideBattleResultPopup(bool animated) override;
    void showBeginBattlePopup(bool animated) override;
    void hideBeginBattlePopup(bool animated) override;
    void showUnresearchedTechnologyInfoPopup(bool animated, const TechnologyPtr& technology) override;
    void hideUnresearchedTechnologyInfoPopup(bool animated) override;
    void showResearchedTechnologyInfoPopup(bool animated, const TechnologyPtr& technology) override;
    void hideResearchedTechnologyInfoPopup(bool animated) override;
    void showUnusedShiPartInfoPopup(bool animated, const ShipPartPtr& part) override;
    void hideUnusedShipPartInfoPopup(bool animated) override;
    void showShipPartSlotInfoPopup(bool animated, const ShipPartPtr& part, int32_t slotIndex,
                                   const ShipTypePtr& shipType) override;
    void hideShipPartSlotInfoPopup(bool animated) override;
    void flashPopupDiscoveryVP() override;
    void flashPopupDiscoveryBonus() override;

    bool userCloseEnabled() const override { return _userCloseEnabled; }
    void setUserCloseEnabled(bool value) override { _userCloseEnabled = value; }
    bool userInfoEnabled() const override { return _userInfoEnabled; }
    void setUserInfoEnabled(bool value) override { _userInfoEnabled = value; }
    bool singlePlayerGame() const override { return _singlePlayerGame; }

    // The UI clone while one exists, else the live model.
    std::shared_ptr<model::GameModelNode> activeGameModel() const;
    const std::shared_ptr<engine::audio::SoundManager>& audioManager() const noexcept { return _audioManager; }
    const std::shared_ptr<PopupVisibilityHandler>& currentPopupHandler() const noexcept { return _current; }
    // Only the handlers set it.
    void setCurrentPopupHandler(std::shared_ptr<PopupVisibilityHandler> handler) { _current = std::move(handler); }
    std::shared_ptr<engine::assets::AssetStore> assetManager() const { return _assetManager.lock(); }
    std::shared_ptr<locale::LocaleService> localeService() const { return _localeService.lock(); }
    IPopupRules* gameRules() const noexcept { return _rules; }
    const std::shared_ptr<IGameScreenSprite>& gameScreenSprite() const noexcept { return _gameSprite; }
    const std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay>& uiLayer() const noexcept { return _uiLayer; }
    engine::animation::AnimationClock& animationClock() noexcept { return *_animationClock; }
    // The handler of one popup kind (null when this build has none).
    const std::shared_ptr<PopupVisibilityHandler>& handler(Kind kind) const {
        return _handlers.at(static_cast<size_t>(kind));
    }
    // The board tap handler, for the game's own tap path and tests.
    TapInfoHandler* boardInfoHandler() const noexcept { return _tapHandlers[0].get(); }
    TapInfoHandler* researchInfoHandler() const noexcept { return _tapHandlers[1].get(); }
    TapInfoHandler* technologyInfoHandler() const noexcept { return _tapHandlers[2].get(); }
    TapInfoHandler* shipPartInfoHandler() const noexcept { return _tapHandlers[3].get(); }

private:
    void bind();
    void unbind();
    void checkBound() const;
    PopupVisibilityHandler& need(Kind kind, const char* operation) const;
    void show(Kind kind, const char* operation, bool animated, bool userClose);
    // Stores the handler's input, then shows.
    template <class Data>
    void showWith(Kind kind, const char* operation, bool animated, bool userClose, Data&& data);
    void hide(Kind kind, const char* operation, bool animated, bool clearData);

    std::weak_ptr<engine::assets::AssetStore> _assetManager;
    std::weak_ptr<locale::LocaleService> _localeService;
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<quandrel::core::Node> _gameRules;
    std::weak_ptr<model::GameModelNode> _uiGameModel;
    std::weak_ptr<quandrel::core::Node> _gameScreen;

    std::shared_ptr<engine::animation::AnimationClock> _animationClock;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> _uiLayer;
    IPopupRules* _rules = nullptr;
    std::shared_ptr<PopupVisibilityHandler> _current;
    std::array<std::shared_ptr<PopupVisibilityHandler>, KIND_COUNT> _handlers{};
    std::array<std::unique_ptr<TapInfoHandler>, 4> _tapHandlers{};
    bool _userCloseEnabled = true;
    bool _userInfoEnabled = true;
    bool _singlePlayerGame = false;
    bool _bound = false;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
