#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/IBoardUpdater.h"
#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace quandrel::arbiter {
class ArbiterNode;
class ArbiterPlayerEvent;
class ArbiterStateEvent;
}  // namespace quandrel::arbiter
namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::board {
class BoardModel;
}
namespace tavimore::display::navigation::screens::game::controllers {
class BoardControllerNode;
}

namespace tavimore::display::navigation::screens::game::updaters {

// Keeps the hex board of a running game current ("BoardUpdater" among the
// root's "Updaters"): it redraws after the initial set-up, a colonization,
// a battle and the taking of control, and before every turn of the action
// phase it moves the camera to the new current player's sectors, holding
// the engine until the camera has arrived. It listens to the arbiter while
// "GameRoot://GameModel", "GameRoot://Arbiter" and
// "GameRoot://Controllers/BoardController" are all set, and acts only once
// the game screen has enabled it.
class BoardUpdaterNode : public quandrel::core::Node, public IBoardUpdater {
    ORVIK_CLASS(BoardUpdaterNode)
public:
    static constexpr const char* NAME = "BoardUpdater";

    BoardUpdaterNode();
    ~BoardUpdaterNode() override;

    bool enabled() const override { return _enabled; }
    void setEnabled(bool value) override { _enabled = value; }
    void updateBoard(bool centerFocus = true) override;
    // The illegal-operation error "current player color not set" without a
    // current player in the model.
    void updateBeforeActionPhase(bool focusOnHexes = true, bool center = false, bool animated = true) override;

    // The reference group's handler; only the framework calls it.
    void onNodePropertiesChanged(bool allSet);

private:
    void onDidExecuteState(quandrel::arbiter::ArbiterStateEvent& event);
    void onWillSwitchState(quandrel::arbiter::ArbiterStateEvent& event);
    void onWillProcessRequest(quandrel::arbiter::ArbiterPlayerEvent& event);
    void stopListening();
    controllers::BoardControllerNode& board() const;
    quandrel::arbiter::ArbiterNode& arbiter() const;

    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _arbiter;
    std::weak_ptr<controllers::BoardControllerNode> _boardController;
    // Kept apart from the references, which are cleared before the group
    // handler hears that it broke.
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _listenedArbiter;
    std::shared_ptr<model::board::BoardModel> _boardModel;
    std::vector<int32_t> _idxes;
    OneShotListeners _oneShots;
    bool _enabled = false;
};

}  // namespace tavimore::display::navigation::screens::game::updaters
