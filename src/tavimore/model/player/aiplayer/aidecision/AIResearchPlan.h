#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/object/Cloneable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::player::aiplayer::aidecision {

// One candidate research: the technology names in research order, their
// summed weight and the science the seat must first obtain by trade (0 when
// none). Plans grow by cloning: the search clones the plan so far and adds
// one technology. No value equality: lists compare plans by identity.
// A plan of one decision; never stored.
class AIResearchPlan : public runtime::Object, public orvik::object::Cloneable {
    ORVIK_CLASS(AIResearchPlan)
public:
    // An empty plan (weight 0, no names, nothing to trade); one of the
    // initialise operations sets it up at once.
    AIResearchPlan();
    ~AIResearchPlan() override;

    // Each sets the weight and the science to trade and starts a new name
    // list: empty, with the one name, or with the names of the given list in
    // its order (empty when none is given).
    void initializeWithWeight(double weight, int32_t scienceToTrade);
    void initializeWithTechnologyName(double weight, const std::string& technologyName, int32_t scienceToTrade);
    void initializeWithTechnologyNames(double weight, const orvik::collection::ArrayListPtr& technologyNames,
                                       int32_t scienceToTrade);

    double weight() const noexcept { return _weight; }
    void setWeight(double weight) noexcept { _weight = weight; }
    // The live list of technology names (texts).
    const orvik::collection::ArrayListPtr& technologyNames() const noexcept { return _technologyNames; }
    void setTechnologyNames(orvik::collection::ArrayListPtr names) noexcept { _technologyNames = std::move(names); }
    int32_t scienceToTrade() const noexcept { return _scienceToTrade; }
    void setScienceToTrade(int32_t science) noexcept { _scienceToTrade = science; }

    // A new plan with the same weight and science to trade and a new list of
    // the same names.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;

private:
    double _weight = 0;
    orvik::collection::ArrayListPtr _technologyNames;
    int32_t _scienceToTrade = 0;
};

using AIResearchPlanPtr = std::shared_ptr<AIResearchPlan>;

}  // namespace tavimore::model::player::aiplayer::aidecision
