#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/TavimorePlayerPluginNode.h"

namespace quandrel::core {
class Node;
}
namespace tavimore::display::navigation {
class TavimoreScreenNavigatorNode;
}
namespace tavimore::display::navigation::screens::game::controllers {
class BoardControllerNode;
class IActionBarController;
class IBattleController;
class IPopupController;
class IUIController;
}  // namespace tavimore::display::navigation::screens::game::controllers

namespace tavimore::logic::player::human {

class HumanPlayerNode;

namespace plugin {

// The base of every plugin of a person's seat: the UI clone of the model,
// the game screen's controllers under "GameRoot://Controllers", the screen
// navigator, and the owning seat as a HumanPlayerNode. The controllers are
// referenced as nodes (their events are dispatched on them) and reached
// through their interfaces; each is null while it is not in the tree.
class HumanPlayerPluginNode : public TavimorePlayerPluginNode {
    ORVIK_CLASS(HumanPlayerPluginNode)
public:
    using NodePtr = std::shared_ptr<quandrel::core::Node>;

    explicit HumanPlayerPluginNode(std::string name = "HumanPlayerPluginNode");
    ~HumanPlayerPluginNode() override;

    std::shared_ptr<model::GameModelNode> uiGameModel() const noexcept { return _uiGameModel.lock(); }
    std::shared_ptr<display::navigation::screens::game::controllers::BoardControllerNode> boardController() const;
    // The board controller while it is bound to a game screen; null without
    // one (a seat without a screen plans on the clone alone, and its steps go
    // on at once instead of after the board's animations).
    std::shared_ptr<display::navigation::screens::game::controllers::BoardControllerNode> boundBoard() const;
    std::shared_ptr<display::navigation::screens::game::controllers::IActionBarController> actionBarController() const;
    std::shared_ptr<display::navigation::screens::game::controllers::IPopupController> popupController() const;
    std::shared_ptr<display::navigation::screens::game::controllers::IUIController> uiController() const;
    NodePtr boardControllerNode() const noexcept { return _boardController.lock(); }
    NodePtr uiControllerNode() const noexcept { return _uiController.lock(); }
    NodePtr popupControllerNode() const noexcept { return _popupController.lock(); }
    NodePtr actionBarControllerNode() const noexcept { return _actionBarController.lock(); }
    NodePtr battleControllerNode() const noexcept { return _battleController.lock(); }
    std::shared_ptr<display::navigation::TavimoreScreenNavigatorNode> navigator() const noexcept {
        return _navigator.lock();
    }
    // The parent as a person's seat; null under a parent of another kind.
    HumanPlayerNode* humanPlayer() const noexcept;
    // The battle controller through its interface (its events come on battleControllerNode()).
    std::shared_ptr<display::navigation::screens::game::controllers::IBattleController> battleController() const;

    // Drops the pauses this plugin holds and its pending one-shot
    // listeners, so that nothing it started resumes the engine for a later
    // plugin. Subclasses call it from their own deactivate.
    void deactivate() override;

protected:
    // The type error of a missing seat, controller or arbiter.
    HumanPlayerNode& requireHumanPlayer() const;
    display::navigation::screens::game::controllers::IActionBarController& requireActionBar() const;
    display::navigation::screens::game::controllers::IUIController& requireUI() const;
    display::navigation::screens::game::controllers::IPopupController& requirePopups() const;
    display::navigation::screens::game::controllers::IBattleController& requireBattle() const;
    display::navigation::screens::game::controllers::BoardControllerNode& requireBoard() const;

    // The arbiter's pause answer, counted as a pause this plugin holds.
    runtime::Value pauseAnswer();
    // Resumes the engine for one pause this plugin holds, only while the
    // engine is paused; nothing when it holds none. So each pause answer is
    // released exactly once, even when the bar reports late.
    void releasePause();
    // Calls `action` once on the next event of that type dispatched on
    // `target` (registered before the call that leads to it, so an event
    // dispatched at once is heard). Dropped by deactivate.
    void listenOnce(const std::shared_ptr<quandrel::core::Node>& target, const std::string& type,
                    std::function<void()> action);

private:
    int32_t _heldPauses = 0;
    // Bumped by deactivate: one-shot listeners of an older generation do nothing.
    int32_t _generation = 0;
    std::intptr_t _nextOneShot = 0;
    std::weak_ptr<model::GameModelNode> _uiGameModel;
    std::weak_ptr<quandrel::core::Node> _boardController;
    std::weak_ptr<quandrel::core::Node> _uiController;
    std::weak_ptr<quandrel::core::Node> _popupController;
    std::weak_ptr<quandrel::core::Node> _actionBarController;
    std::weak_ptr<quandrel::core::Node> _battleController;
    std::weak_ptr<display::navigation::TavimoreScreenNavigatorNode> _navigator;
};

}  // namespace plugin
}  // namespace tavimore::logic::player::human
