#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether a technology the seat must have early is on offer and not yet
// owned. The must-have list is fixed when the condition is built, from the
// seat's technologies and its sectors' advanced places; the evaluation
// filters it against the research track of that moment. The names found
// go under availableMustHaveTechnologyNames, after which every research
// plan of the walk (the Rerudo one excepted) must hold one of them.
class AvailableMustHaveTechnologiesAICondition : public AICondition {
    ORVIK_CLASS(AvailableMustHaveTechnologiesAICondition)
public:
    AvailableMustHaveTechnologiesAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                             const helper::AIConfig& aiConfig);
    ~AvailableMustHaveTechnologiesAICondition() override;

    void evaluate() override;

    // Technology identifiers in priority order.
    const std::vector<std::string>& mustHaveTechnologyNames() const noexcept { return _mustHaveTechnologyNames; }

protected:
    void addMustHaveTechnologyName(std::string name) { _mustHaveTechnologyNames.push_back(std::move(name)); }

private:
    std::vector<std::string> _mustHaveTechnologyNames;
};

}  // namespace tavimore::logic::ai::conditions
