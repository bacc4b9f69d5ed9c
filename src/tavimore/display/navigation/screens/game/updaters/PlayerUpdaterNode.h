#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/display/navigation/screens/game/IPlayerUpdater.h"
#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace engine::audio {
class SoundManager;
}
namespace quandrel::arbiter {
class ArbiterNode;
class ArbiterPlayerEvent;
class ArbiterStateEvent;
}  // namespace quandrel::arbiter
namespace quandrel::arbiter::player {
class PlayerNode;
}
namespace quandrel::arbiter::request {
class Request;
}
namespace quandrel::core {
class ContainerNode;
}
namespace quandrel::tween {
class JugglerNode;
}
namespace orvik::collection {
class ArrayList;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player
namespace tavimore::logic {
class GameRulesNode;
}
namespace tavimore::logic::player {
class TavimorePlayerNode;
}
namespace tavimore::logic::player::human {
class HumanPlayerNode;
}
namespace tavimore::display::navigation {
class TavimoreScreenNavigatorNode;
}
namespace tavimore::display::navigation::screens::game::controllers {
class BoardControllerNode;
class IActionBarController;
class IPopupController;
class IUIController;
}  // namespace tavimore::display::navigation::screens::game::controllers

namespace tavimore::display::navigation::screens::game::updaters::handlers {
class BuildHandler;
class ColonizationHandler;
class DiplomacyHandler;
class DiscoveryHandler;
class ExploreHandler;
class InfluenceHandler;
class MoveHandler;
class ResearchHandler;
class TradeHandler;
class UpgradeDowngradeHandler;
}  // namespace tavimore::display::navigation::screens::game::updaters::handlers

namespace tavimore::display::navigation::screens::game::updaters {

// Shows who is playing ("AIUpdaterNode" among the root's "Updaters"): when
// a different seat is asked it refreshes the HUD for that seat's player,
// hands the turn to a person at the device with the begin-turn popup
// (holding the game until it is closed), shows "{0} is thinking..." while
// a computer or remote seat decides and "{0} has passed." or "{0} has
// finished their turn." when it passes; the answers of those seats go to
// the replays (`replayAnswer`). It also shows the total-bankruptcy popup
// when a player drops out in upkeep and opens the game-finished screen
// when the game state ends. It never answers a request, and the answers of
// a person at the device are never replayed.
//
// It is ready while every reference but the rules and the UI clone is set;
// the request events act only once the game screen has enabled it, the
// state switches always.
class PlayerUpdaterNode : public quandrel::core::Node, public IPlayerUpdater {
    ORVIK_CLASS(PlayerUpdaterNode)
public:
    static constexpr const char* NAME = "AIUpdaterNode";
    // Seconds, for the replays.
    static constexpr double INFLUENCE_ANIM_DELAY = 1.5;
    static constexpr double EXPLORE_ANIM_DELAY = 1.5;
    static constexpr double COLONIZATION_ANIM_DELAY = 2.5;
    static constexpr double TRADE_ANIM_DELAY = 1.5;
    static constexpr double DIPLOMACY_ANIM_DELAY = 1.5;
    static constexpr double RESEARCH_DELAY = 0.2;
    static constexpr const char* IS_THINKING_TEXT = "PLAYER_IS_THINKING_TEMPLATE";
    static constexpr const char* HAS_PASSED_TEXT = "PLAYER_HAS_PASSED_TEMPLATE";
    static constexpr const char* HAS_FINISHED_TURN_TEXT = "PLAYER_HAS_FINISHED_TURN_TEMPLATE";
    static constexpr const char* ACTION_BAR_GONE = "WARNING: _actionBarController is null";

    using ColorPtr = std::shared_ptr<model::PlayerColor>;
    using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;

    // The replay of one kind of answer of a computer or remote seat, in the
    // order the answer classes are tested (subclasses before their bases).
    enum class Replay {
        DiscoveryPopup,
        DiscoveryUpgrade,
        DiscoveryResearch,
        Explore,
        Move,
        Build,
        Influence,
        TakeControl,
        Bankruptcy,
        Research,
        Upgrade,
        Trade,
        Colonization,
        DiplomacyReply,
        DiplomacyProposal,
    };

    PlayerUpdaterNode();
    ~PlayerUpdaterNode() override;

    bool enabled() const override { return _enabled; }
    void setEnabled(bool value) override { _enabled = value; }
    void initialRefresh() override;
    bool ready() const noexcept { return _ready; }

    // The references, as they stand (null while unset).
    std::shared_ptr<locale::LocaleService> localeService() const noexcept { return _localeService.lock(); }
    std::shared_ptr<model::GameModelNode> gameModel() const noexcept { return _gameModel.lock(); }
    std::shared_ptr<logic::GameRulesNode> gameRules() const noexcept { return _gameRules.lock(); }
    std::shared_ptr<quandrel::arbiter::ArbiterNode> arbiter() const noexcept { return _arbiter.lock(); }
    std::shared_ptr<controllers::BoardControllerNode> boardController() const;
    std::shared_ptr<quandrel::core::Node> uiControllerNode() const noexcept { return _uiController.lock(); }
    std::shared_ptr<quandrel::core::Node> popupControllerNode() const noexcept { return _popupController.lock(); }
    std::shared_ptr<quandrel::core::Node> actionBarControllerNode() const noexcept {
        return _actionBarController.lock();
    }
    std::shared_ptr<quandrel::tween::JugglerNode> juggler() const noexcept { return _juggler.lock(); }
    std::shared_ptr<quandrel::core::ContainerNode> uiClones() const noexcept { return _uiClones.lock(); }
    std::shared_ptr<model::GameModelNode> uiGameModel() const noexcept { return _uiGameModel.lock(); }
    // Null also while the node of that name is not the navigator.
    std::shared_ptr<TavimoreScreenNavigatorNode> navigator() const;
    const std::shared_ptr<engine::audio::SoundManager>& audioManager() const noexcept { return _audioManager; }

    // A deep copy of the live model as "GameRoot://UIClones/GameModel" (the
    // one before it removed), and its removal; the controllers show the
    // clone while it exists.
    void cloneGameModel();
    void removeClonedGameModel();
    // The opening every replay shares: the engine paused, the live model
    // cloned, and the clone's current player (an error when it has none).
    std::shared_ptr<model::player::PlayerModel> beginReplay();
    // One status line on the action bar: the bar slides out, takes it and
    // slides back in, and the game waits until it is in view.
    void showActionBar(const std::string& textID, const std::vector<runtime::Value>& textParams = {},
                       const ColorPtr& playerColor = nullptr, const ColorPtr& otherPlayerColor = nullptr);
    // The bar slides out; the game waits until it is out of view.
    void hideActionBar();
    // `call` after `delayTime` seconds on the juggler, dropped when the
    // updater is no longer ready by then.
    void delayCall(double delayTime, std::function<void()> call);
    // A computer seat by its species' display name, anyone else by the
    // profile name in title case.
    std::string getProcessedPlayerName(const model::player::PlayerModel& playerModel) const;
    // The first character of every blank-separated piece upper-cased.
    static std::string stringNameToTitleCase(const std::string& txt);
    // Every hex model of the list replaced, in place, by its index.
    static void convertHexModelsToHexIdxes(orvik::collection::ArrayList& models);

    // The seat behind the proxies the arbiter names, as a person at the
    // device or as any seat of the game; null when it is not one.
    static std::shared_ptr<logic::player::human::HumanPlayerNode> toHumanPlayer(
        const std::shared_ptr<quandrel::arbiter::player::PlayerNode>& seat);
    static std::shared_ptr<logic::player::TavimorePlayerNode> toTavimorePlayer(
        const std::shared_ptr<quandrel::arbiter::player::PlayerNode>& seat);

    // The replays' handlers, made at the set-up (null before it and after
    // the teardown).
    handlers::TradeHandler* tradeHandler() const noexcept { return _tradeHandler.get(); }
    handlers::DiplomacyHandler* diplomacyHandler() const noexcept { return _diplomacyHandler.get(); }
    handlers::InfluenceHandler* influenceHandler() const noexcept { return _influenceHandler.get(); }
    handlers::ColonizationHandler* colonizationHandler() const noexcept { return _colonizationHandler.get(); }
    handlers::BuildHandler* buildHandler() const noexcept { return _buildHandler.get(); }
    handlers::ResearchHandler* researchHandler() const noexcept { return _researchHandler.get(); }
    handlers::MoveHandler* moveHandler() const noexcept { return _moveHandler.get(); }
    handlers::ExploreHandler* exploreHandler() const noexcept { return _exploreHandler.get(); }
    handlers::UpgradeDowngradeHandler* upgradeDowngradeHandler() const noexcept {
        return _upgradeDowngradeHandler.get();
    }
    handlers::DiscoveryHandler* discoveryHandler() const noexcept { return _discoveryHandler.get(); }

    // The set-up's handler; only the framework calls it.
    void onNodePropertiesChanged(bool allSet);

protected:
    // The replay of a computer or remote seat's answer, before the state
    // applies it to the live model.
    virtual void replayAnswer(Replay replay, const RequestPtr& answer);

private:
    void onWillProcessRequest(quandrel::arbiter::ArbiterPlayerEvent& event);
    void onDidProcessRequest(quandrel::arbiter::ArbiterPlayerEvent& event);
    void onWillSwitchState(quandrel::arbiter::ArbiterStateEvent& event);
    void tearDown();
    void handOver(const std::shared_ptr<quandrel::arbiter::player::PlayerNode>& seat, const RequestPtr& request);
    bool hasSomethingToDo(const logic::player::human::HumanPlayerNode& seat, const RequestPtr& request) const;
    void showIsThinking();
    void showGameFinished();
    void resume();
    controllers::IUIController* ui() const;
    controllers::IPopupController* popups() const;
    controllers::IActionBarController* actionBar() const;

    std::weak_ptr<locale::LocaleService> _localeService;
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<logic::GameRulesNode> _gameRules;
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _arbiter;
    std::weak_ptr<quandrel::core::Node> _boardController;
    std::weak_ptr<quandrel::core::Node> _uiController;
    std::weak_ptr<quandrel::core::Node> _popupController;
    std::weak_ptr<quandrel::core::Node> _actionBarController;
    std::weak_ptr<quandrel::tween::JugglerNode> _juggler;
    std::weak_ptr<quandrel::core::ContainerNode> _uiClones;
    std::weak_ptr<model::GameModelNode> _uiGameModel;
    // Any node of the name: the navigator is cast to its class where used.
    std::weak_ptr<quandrel::core::Node> _navigator;
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _listenedArbiter;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::weak_ptr<quandrel::arbiter::player::PlayerNode> _lastPlayer;
    // Delayed calls of an older set-up do nothing.
    std::shared_ptr<bool> _readyFlag;
    OneShotListeners _oneShots;
    std::unique_ptr<handlers::TradeHandler> _tradeHandler;
    std::unique_ptr<handlers::DiplomacyHandler> _diplomacyHandler;
    std::unique_ptr<handlers::InfluenceHandler> _influenceHandler;
    std::unique_ptr<handlers::ColonizationHandler> _colonizationHandler;
    std::unique_ptr<handlers::BuildHandler> _buildHandler;
    std::unique_ptr<handlers::ResearchHandler> _researchHandler;
    std::unique_ptr<handlers::MoveHandler> _moveHandler;
    std::unique_ptr<handlers::ExploreHandler> _exploreHandler;
    std::unique_ptr<handlers::UpgradeDowngradeHandler> _upgradeDowngradeHandler;
    std::unique_ptr<handlers::DiscoveryHandler> _discoveryHandler;
    bool _enabled = false;
    bool _ready = false;
    bool _isThinkingVisible = false;
};

}  // namespace tavimore::display::navigation::screens::game::updaters
