/*
 * Ranks two ship groups for firing by initiative, then by which side defends. The value overload
 * checks and unwraps its operands and hands them to the static overload, which can also be called
 * with plain nodes. The defender colour set at construction is the only state, and equality and
 * hash rest on it alone.
 */
#include "tavimore/model/combat/comparator/InitiativeQueueNodeComparator.h"

#include <utility>

#include "tavimore/model/combat/InitiativeQueueNode.h"
#include "tavimore/model/PlayerColor.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::combat::comparator {

using runtime::Value;

ORVIK_DEFINE_CLASS(InitiativeQueueNodeComparator, "com.veltrane.model.combat.comparator::InitiativeQueueNodeComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

namespace {
const InitiativeQueueNode& nodeOf(const Value& v) {
    auto* node = dynamic_cast<const InitiativeQueueNode*>(v.get());
    if (!node) throw runtime::error::TypeError("not an initiative queue node: " + v.toString());
    return *node;
}
}  // namespace

InitiativeQueueNodeComparator::InitiativeQueueNodeComparator(std::shared_ptr<PlayerColor> defenderColor)
    : _defenderColor(std::move(defenderColor)) {}

int32_t InitiativeQueueNodeComparator::compare(const Value& a, const Value& b) const {
    // The values keep both nodes alive for the comparison.
    return compare(nodeOf(a), nodeOf(b), _defenderColor.get());
}

int32_t InitiativeQueueNodeComparator::compare(const InitiativeQueueNode& a, const InitiativeQueueNode& b,
                                               const PlayerColor* defenderColor) noexcept {
    // The signs are reversed to sort downwards: initiative 3 against 2 gives -1, so the 3 comes
    // first.
    if (a.initiative() < b.initiative()) return 1;
    if (a.initiative() > b.initiative()) return -1;
    // Without this exit a node lacking an owner colour would match the null defender below.
    if (!defenderColor) return 0;
    // Colours match by object identity, so an equal colour held in a second object does not count
    // as the defender's.
    bool aDefends = a.shipOwnerColor().get() == defenderColor;
    bool bDefends = b.shipOwnerColor().get() == defenderColor;
    if (aDefends == bDefends) return 0;
    return aDefends ? -1 : 1;
}

bool InitiativeQueueNodeComparator::equals(const Value& other) const {
    auto comparator = other.as<InitiativeQueueNodeComparator>();
    return comparator && comparator->_defenderColor == _defenderColor;
}

int32_t InitiativeQueueNodeComparator::hashCode() const {
    return orvik::object::ObjectUtil::hashCode(Value(_defenderColor));
}

}  // namespace tavimore::model::combat::comparator
