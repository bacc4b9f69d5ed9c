/*
 * Sets up and copies a research plan. The initialise methods all end in
 * initializeWithTechnologyNames, which replaces the weight, the science to trade and the name list
 * together, so a plan used before keeps nothing of its old state. clone goes through the same
 * method, which gives the copy a list of its own.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIResearchPlan.h"

#include <utility>

#include "orvik/object/CloningContext.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(AIResearchPlan, "com.veltrane.model.player.aiplayer.aidecision::AIResearchPlan", runtime::Object,
                   .implements<orvik::object::Cloneable>())

AIResearchPlan::AIResearchPlan() : _technologyNames(orvik::collection::ArrayList::create()) {}

AIResearchPlan::~AIResearchPlan() = default;

void AIResearchPlan::initializeWithWeight(double weight, int32_t scienceToTrade) {
    initializeWithTechnologyNames(weight, nullptr, scienceToTrade);
}

void AIResearchPlan::initializeWithTechnologyName(double weight, const std::string& technologyName,
                                                  int32_t scienceToTrade) {
    // Passing null starts a new empty list, so the name added next is the only one and a list
    // handed out earlier by technologyNames() is not touched.
    initializeWithTechnologyNames(weight, nullptr, scienceToTrade);
    _technologyNames->add(runtime::Value(technologyName));
}

void AIResearchPlan::initializeWithTechnologyNames(double weight,
                                                   const orvik::collection::ArrayListPtr& technologyNames,
                                                   int32_t scienceToTrade) {
    _weight = weight;
    _scienceToTrade = scienceToTrade;
    // The names are copied into a new list, so later changes to the caller's list do not reach the
    // plan. Filling it before the old list is replaced also keeps the names when the argument is
    // the plan's own list.
    auto names = orvik::collection::ArrayList::create();
    if (technologyNames) names->addAll(*technologyNames);
    _technologyNames = std::move(names);
}

runtime::ObjectPtr AIResearchPlan::clone(orvik::object::CloningContext* context) const {
    auto copy = std::make_shared<AIResearchPlan>();
    copy->initializeWithTechnologyNames(_weight, _technologyNames, _scienceToTrade);
    // Recorded with a context, so that a deep copy through one accepts it.
    if (context) context->registerClone(runtime::Value(self()), runtime::Value(copy));
    return copy;
}

}  // namespace tavimore::model::player::aiplayer::aidecision
