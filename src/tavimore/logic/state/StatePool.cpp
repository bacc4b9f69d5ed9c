/*
 * Tells whether a kept state may be reused: right class and every link unset. The use count is not
 * tested here; take() checks it first.
 */
#include "tavimore/logic/state/StatePool.h"

#include "runtime/ClassInfo.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state {

bool StatePool::isIdleAs(const AbstractStateNode& state, const runtime::ClassInfo& cls) {
    return &state.getClass() == &cls && !state.parentNode() && !state.arbiter() && !state.request() &&
           !state.random() && !state.gameRoot() && !state.gameModel() && !state.gameRules();
}

}  // namespace tavimore::logic::state
