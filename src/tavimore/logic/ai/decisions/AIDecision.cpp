/*
 * Holds what the decision classes share: the table describing the stored answer list, the append
 * that fills that list, and the lookup of a computer profile. A subclass's compute picks a
 * strategy and hands the strategy's list to appendComputed.
 */
#include "tavimore/logic/ai/decisions/AIDecision.h"

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/player/AIPlayerProfile.h"

namespace tavimore::logic::ai::decisions {

ORVIK_DEFINE_CLASS(AIDecision, "com.veltrane.logic.player.aiplayer.aidecision::AIDecision", runtime::Object,
                   .implements<orvik::object::Serializable>())

const orvik::record::FieldTable<AIDecision>& AIDecision::fields() {
    // Built on the first call, so a subclass table that inherits it from another source file finds
    // it complete whatever the start-up order.
    static const orvik::record::FieldTable<AIDecision> table =
        orvik::record::FieldTable<AIDecision>().ownedList("computedRequests", &AIDecision::_computedRequests);
    return table;
}

// appendComputed uses the list without a null check, so it relies on the defaults set here to
// provide one.
AIDecision::AIDecision() { fields().setDefaults(*this); }

AIDecision::~AIDecision() = default;

void AIDecision::compute(const model::player::PlayerModelPtr&, const helper::AIConfig&) {}

std::shared_ptr<model::player::AIPlayerProfile> AIDecision::aiPlayerProfileOf(
    const model::player::PlayerModel& player) {
    return std::dynamic_pointer_cast<model::player::AIPlayerProfile>(player.profile());
}

void AIDecision::appendComputed(const std::shared_ptr<Requests>& requests) {
    if (!requests) return;
    _computedRequests->addAll(*requests);
}

}  // namespace tavimore::logic::ai::decisions
