#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "quandrel/core/Node.h"

namespace runtime {
class ClassInfo;
}

namespace tavimore::logic::state {

class AbstractStateNode;

// The states a simulation root has made, handed out again instead of made
// anew: a simulated battle pushes and pops some 150 short-lived states, and
// making one (its references made and wired) and freeing it cost more than
// most of their own work.
//
// A kept state is handed out again only when it is exactly of the class
// asked for, held by nothing but the pool, in no tree and as a new one is
// before its push: no root, model, rules, generator, arbiter or answer. Its
// class's `assign` then sets every field of its own as its constructor does
// with the same arguments, so it cannot be told from a new one. Nothing may
// listen to a pooled state (only the simulation's roots pool, and nothing
// there listens to a state). One pool serves one root, on its thread.
class StatePool {
public:
    StatePool() = default;
    StatePool(const StatePool&) = delete;
    StatePool& operator=(const StatePool&) = delete;

    // A state of class T with the constructor arguments given (its default name).
    template <class T, class... Args>
    std::shared_ptr<T> take(Args&&... args) {
        for (const auto& kept : _states) {
            if (kept.use_count() == 1 && isIdleAs(*kept, T::staticClass())) {
                auto state = std::static_pointer_cast<T>(kept);
                state->assign(std::forward<Args>(args)...);
                return state;
            }
        }
        auto state = quandrel::core::Node::create<T>(std::forward<Args>(args)...);
        if (_states.size() < kCapacity) _states.push_back(state);
        return state;
    }

    // How many states the pool keeps (made by it and not yet dropped).
    size_t size() const noexcept { return _states.size(); }

private:
    // More than a battle's deepest stack holds at once.
    static constexpr size_t kCapacity = 32;

    static bool isIdleAs(const AbstractStateNode& state, const runtime::ClassInfo& cls);

    std::vector<std::shared_ptr<AbstractStateNode>> _states;
};

}  // namespace tavimore::logic::state
