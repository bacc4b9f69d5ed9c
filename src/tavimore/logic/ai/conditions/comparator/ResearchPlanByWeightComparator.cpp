/*
 * Orders research plans for a sort by their stored weight alone. It keeps no state, so one
 * instance can serve any number of sorts.
 */
#include "tavimore/logic/ai/conditions/comparator/ResearchPlanByWeightComparator.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/player/aiplayer/aidecision/AIResearchPlan.h"

namespace tavimore::logic::ai::conditions::comparator {

using model::player::aiplayer::aidecision::AIResearchPlan;

ORVIK_DEFINE_CLASS(
    ResearchPlanByWeightComparator,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.comparator::ResearchPlanByWeightComparator",
    runtime::Object, .implements<orvik::object::Comparator>())

int32_t ResearchPlanByWeightComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    auto first = a.as<AIResearchPlan>();
    auto second = b.as<AIResearchPlan>();
    if (!first || !second) RulesSupport::throwNullReference();
    // The lighter plan is sent back: weights 2 and 5 give 1, so the second plan goes ahead. Equal
    // weights give 0, which leaves their relative order to the sort.
    if (first->weight() < second->weight()) return 1;
    return first->weight() > second->weight() ? -1 : 0;
}

// Holds even when the argument is this comparator itself.
bool ResearchPlanByWeightComparator::equals(const runtime::Value&) const { return false; }

int32_t ResearchPlanByWeightComparator::hashCode() const { return 0; }

}  // namespace tavimore::logic::ai::conditions::comparator
