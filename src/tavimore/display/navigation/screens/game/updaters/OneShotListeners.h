#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quandrel::core {
class Node;
}

namespace tavimore::display::navigation::screens::game::updaters {

// The one-shot listeners an updater leaves on the controllers: each calls
// its action on the next event of its type dispatched on its node and
// removes itself first, so it is registered before the call that leads to
// the event and an event dispatched at once is heard. `clear` (and the
// destructor) takes every pending one away, so nothing an updater started
// acts once it has lost its references.
class OneShotListeners {
public:
    OneShotListeners() = default;
    ~OneShotListeners();
    OneShotListeners(const OneShotListeners&) = delete;
    OneShotListeners& operator=(const OneShotListeners&) = delete;

    // Nothing for a null node.
    void listenOnce(const std::shared_ptr<quandrel::core::Node>& target, const std::string& type,
                    std::function<void()> action);
    void clear();
    std::size_t pending() const noexcept { return _pending.size(); }

private:
    struct Pending {
        std::weak_ptr<quandrel::core::Node> target;
        std::string type;
        std::intptr_t slot;
    };
    void remove(std::intptr_t slot);

    std::vector<Pending> _pending;
    std::intptr_t _nextSlot = 0;
};

}  // namespace tavimore::display::navigation::screens::game::updaters
