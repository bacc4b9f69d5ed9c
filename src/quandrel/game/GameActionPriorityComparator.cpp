/*
 * Orders game actions by priority. The overload on values unwraps both through actionOf, which
 * throws on null, and passes them to the static overload, which the game loop calls directly while
 * sorting.
 */
#include "quandrel/game/GameActionPriorityComparator.h"

#include <memory>

#include "quandrel/game/GameActionNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace quandrel::game {

ORVIK_DEFINE_CLASS(GameActionPriorityComparator, "quandrel.game::GameActionPriorityComparator", runtime::Object,
                   .implements<orvik::object::Comparator>())

namespace {

const GameActionNode& actionOf(const runtime::Value& v) {
    std::shared_ptr<GameActionNode> action = v.cast<GameActionNode>();
    if (!action) {
        throw runtime::error::TypeError::nullReference();
    }
    // The local pointer ends here, so the reference lasts only as long as the value or another
    // owner holds the action.
    return *action;
}

}  // namespace

int32_t GameActionPriorityComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    // The values keep both actions alive for the comparison.
    return compare(actionOf(a), actionOf(b));
}

int32_t GameActionPriorityComparator::compare(const GameActionNode& a, const GameActionNode& b) noexcept {
    // Compared rather than subtracted: the default priority is the largest int32_t, and
    // subtracting -1 from it would overflow.
    if (a.priority() < b.priority()) {
        return -1;
    }
    return a.priority() > b.priority() ? 1 : 0;
}

bool GameActionPriorityComparator::equals(const runtime::Value&) const {
    return false;
}

int32_t GameActionPriorityComparator::hashCode() const {
    return 0;
}

}  // namespace quandrel::game
