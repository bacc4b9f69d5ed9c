#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/notice/NoticeDispatcher.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerActionEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerEvent.h"

namespace engine::audio {
class SoundManager;
}
namespace engine::notice {
class Notice;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::player {
class PlayerModel;
}
namespace tavimore::model::speciesability {
class SpeciesAbility;
}
namespace tavimore::display::game::ui::actions {
class ActionBarDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BarVisibilityHandler;
class IActionBarRules;

// The one owner of the game screen's action bar ("ActionBarController"
// under "GameRoot://Controllers"): fills it with a player's actions or one
// line of text and the controls, slides it in and out with settle delays,
// and reports every triggered item as ACTION_TRIGGERED with a click.
//
// It binds while the game screen, the model, the rules and the texts are
// all set (the UI clone is apart: while set, every model read goes to it):
// takes the scene's "AudioManager", the bar of the screen's UI layer, makes
// its visibility handler and puts its own clock on the main clock. Losing
// one of them unbinds in a fixed order: every listener on the node goes,
// the clock is advanced a million seconds (slides and settle timers run
// out, heard by nobody), purged and taken off, the handler disposed and the
// bar dropped. Operations that touch the bar while unbound are the illegal
// operation error "action bar controller is not bound".
class ActionBarControllerNode : public quandrel::core::Node, public IActionBarController {
    ORVIK_CLASS(ActionBarControllerNode)
public:
    static constexpr const char* NAME = "ActionBarController";
    static constexpr double SHOW_HIDE_ANIM_DURATION = 0.35;
    static constexpr double AFTER_SHOW_DELAY = 0.5;
    static constexpr double AFTER_HIDE_DELAY = 0.5;

    explicit ActionBarControllerNode(std::string name = NAME);
    ~ActionBarControllerNode() override;

    // The handler of the reference group; only the framework calls it.
    void onNodePropertiesChanged(bool allSet);
    bool isBound() const noexcept { return _bound; }

    std::shared_ptr<model::GameModelNode> activeGameModel() const;
    engine::animation::AnimationClock& animationClock() noexcept { return *_animationClock; }
    const std::shared_ptr<::tavimore::display::game::ui::actions::ActionBarDisplay>& actionBar() const noexcept {
        return _actionBar;
    }
    BarVisibilityHandler* visibilityHandler() const noexcept { return _visibility.get(); }

    void showActionBar(bool animated) override;
    void hideActionBar(bool animated) override;
    bool actionBarVisible() const override;
    void updatePlayerActions(const ColorPtr& playerColor = nullptr) override;
    void updateBasicInfoAction(const std::string& textID, const std::vector<runtime::Value>& textParams = {},
                               const ColorPtr& playerColor = nullptr,
                               const ColorPtr& otherPlayerColor = nullptr) override;
    void updateMainInfoAction(const std::string& infoActionID, const ColorPtr& playerColor = nullptr,
                              bool showSpeciesSymbol = false) override;
    void appendControls(bool accept, bool cancel, bool back) override;
    void setControlsEnabled(bool accept, bool cancel, bool back) override;
    void callWhileHidden(bool animated, std::function<void()> func, bool showAfterwards = true) override;

    // Whether the player could take that action now (the bar's enabling tests).
    bool canTakeAnyAction(const model::player::PlayerModel& player) const;
    bool canExplore(const model::player::PlayerModel& player) const;
    bool canInfluence(const model::player::PlayerModel& player) const;
    bool canMove(const model::player::PlayerModel& player) const;
    bool canBuild(const model::player::PlayerModel& player) const;
    bool canResearch(const model::player::PlayerModel& player) const;
    bool canUpgrade(const model::player::PlayerModel& player) const;

    // The bar's order of an ability class: explore 1 … pass 7, any other 0.
    static int32_t actionPriority(const model::speciesability::SpeciesAbility& ability);

private:
    void bind();
    void unbind();
    void checkBound() const;
    std::shared_ptr<model::player::PlayerModel> playerOrCurrent(const ColorPtr& playerColor) const;
    bool hasAvailable(const model::player::PlayerModel& player, const runtime::ClassInfo& abilityClass) const;
    void clearBar();
    void onBarTriggered(engine::notice::Notice& notice);
    void onCallHidden();
    void onCallShown();
    void dispatchCallWhileHidden();

    std::weak_ptr<locale::LocaleService> _localeService;
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<quandrel::core::Node> _gameRules;
    std::weak_ptr<model::GameModelNode> _uiGameModel;
    std::weak_ptr<quandrel::core::Node> _gameScreen;

    std::shared_ptr<engine::animation::AnimationClock> _animationClock;
    bool _bound = false;
    IActionBarRules* _rules = nullptr;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<::tavimore::display::game::ui::actions::ActionBarDisplay> _actionBar;
    engine::notice::NoticeDispatcher::ListenerId _barListener = 0;
    std::shared_ptr<BarVisibilityHandler> _visibility;

    event::ActionBarControllerEvent _callWhileHiddenEvent{event::ActionBarControllerEvent::CALL_WHILE_HIDDEN};
    event::ActionBarControllerActionEvent _actionTriggeredEvent;

    // The call under way in callWhileHidden.
    std::function<void()> _hiddenCall;
    bool _showAfterwards = true;
    bool _callAnimated = true;

    // The sorted set of the action list: one slot per priority, the first
    // ability of each kept.
    std::array<std::shared_ptr<model::speciesability::SpeciesAbility>, 8> _sortedActions;
};

using ActionBarControllerNodePtr = std::shared_ptr<ActionBarControllerNode>;

}  // namespace tavimore::display::navigation::screens::game::controllers
