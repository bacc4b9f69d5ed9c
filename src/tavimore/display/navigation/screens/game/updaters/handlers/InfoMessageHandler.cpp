/*
 * Holds the game for the life of one action bar line: showMessage() pauses the arbiter and shows
 * the line, SHOW starts the delay, the delay's end hides the bar, and HIDE resumes the arbiter.
 * Each step is set off by the one before it, and dispose() breaks the chain by dropping the
 * listeners and clearing _updater.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/InfoMessageHandler.h"

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

namespace events = controllers::event;

PlayerUpdaterNode& InfoMessageHandler::updater() const {
    if (!_updater) throw runtime::error::TypeError::nullReference();
    return *_updater;
}

void InfoMessageHandler::dispose() {
    _oneShots.clear();
    _updater = nullptr;
}

void InfoMessageHandler::resume() {
    // Reached from a notice, so a disposed handler is passed over here, where updater() would
    // throw.
    if (!_updater) return;
    if (auto arbiter = _updater->arbiter(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

void InfoMessageHandler::showMessage(const std::string& messageID, const std::vector<runtime::Value>& args,
                                     double delay, const ColorPtr& firstPlayerColor,
                                     const ColorPtr& secondPlayerColor) {
    auto& owner = updater();
    auto arbiter = owner.arbiter();
    if (!arbiter) throw runtime::error::TypeError::nullReference();
    arbiter->pauseExecution();
    auto bar = owner.actionBarControllerNode();
    // Listening before the call that leads to the notice, so one sent at
    // once is heard too.
    _oneShots.listenOnce(bar, events::ActionBarControllerEvent::SHOW, [this, delay] {
        if (!_updater) return;
        // The delay is counted from SHOW, not from the call: with a delay of 2, the bar is told to
        // hide two seconds after that notice.
        _updater->delayCall(delay, [this] {
            if (!_updater) return;
            // Listened for only now, so a HIDE sent earlier cannot resume the game too soon, yet
            // still ahead of the call that hides the bar.
            _oneShots.listenOnce(_updater->actionBarControllerNode(), events::ActionBarControllerEvent::HIDE,
                                 [this] { resume(); });
            _updater->hideActionBar();
        });
    });
    owner.showActionBar(messageID, args, firstPlayerColor, secondPlayerColor);
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
