#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::plugin::action {

// A chosen pass, in any phase, answered at once and without a display: the
// pending request is queued as the seat's only answer, ready, and the seat
// re-evaluates, so the sender answers it in the same call.
class HumanPlayerPassActionRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerPassActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerPassActionRequestPlugin";

    explicit HumanPlayerPassActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerPassActionRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    // Plain error "PassSpeciesAbility not found" without a pass among the
    // seat's live available actions.
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::human::plugin::action
