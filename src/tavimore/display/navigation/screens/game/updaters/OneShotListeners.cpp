/*
 * Registers single-use event listeners and can withdraw them again. Each registration gets its own
 * slot number, which together with this object's address identifies the listener at the node and
 * the entry in the pending list.
 */
#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "quandrel/event/Listener.h"

namespace tavimore::display::navigation::screens::game::updaters {

using quandrel::event::Listener;

OneShotListeners::~OneShotListeners() { clear(); }

void OneShotListeners::listenOnce(const std::shared_ptr<quandrel::core::Node>& target, const std::string& type,
                                  std::function<void()> action) {
    if (!target) return;
    const std::intptr_t slot = ++_nextSlot;
    _pending.push_back(Pending{target, type, slot});
    target->addEventListener(type, Listener::keyed(this, slot, [this, slot, action = std::move(action)] {
        // The action may drop this listener's callable: keep it alive.
        auto keep = action;
        // Taken out before the action runs, so an action that waits for the same event again adds
        // a fresh entry under a new slot.
        remove(slot);
        keep();
    }));
}

void OneShotListeners::remove(std::intptr_t slot) {
    for (auto it = _pending.begin(); it != _pending.end(); ++it) {
        if (it->slot != slot) continue;
        Pending entry = std::move(*it);
        _pending.erase(it);
        // The empty callable is only a filler: owner and slot pick the listener to remove.
        if (auto node = entry.target.lock()) node->removeEventListener(entry.type, Listener::keyed(this, slot, [] {}));
        return;
    }
}

void OneShotListeners::clear() {
    auto pending = std::move(_pending);
    _pending.clear();
    for (const auto& entry : pending) {
        if (auto node = entry.target.lock()) {
            node->removeEventListener(entry.type, Listener::keyed(this, entry.slot, [] {}));
        }
    }
}

}  // namespace tavimore::display::navigation::screens::game::updaters
