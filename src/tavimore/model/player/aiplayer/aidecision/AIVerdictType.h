#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::player::aiplayer::aidecision {

// The leaves of a decision graph: each names the kind of action the seat
// takes (the first of its available actions of that kind, else Pass).
class AIVerdictType : public orvik::enum_::Enum {
    ORVIK_CLASS(AIVerdictType)
public:
    AIVerdictType() = default;
    static const std::shared_ptr<AIVerdictType>& Expand();
    static const std::shared_ptr<AIVerdictType>& Mobilize();
    static const std::shared_ptr<AIVerdictType>& Fortify();
    static const std::shared_ptr<AIVerdictType>& Manage();
    static const std::shared_ptr<AIVerdictType>& MakeWar();
    static const std::shared_ptr<AIVerdictType>& RD();
    static const std::shared_ptr<AIVerdictType>& Alliance();
    static const std::shared_ptr<AIVerdictType>& Pass();
    static const std::shared_ptr<AIVerdictType>& Trade();
    static const std::shared_ptr<AIVerdictType>& Upgrade();
    static const std::shared_ptr<AIVerdictType>& Influence();
    // All constants in declared order.
    static const std::vector<std::shared_ptr<AIVerdictType>>& all();
};

using AIVerdictTypePtr = std::shared_ptr<AIVerdictType>;

}  // namespace tavimore::model::player::aiplayer::aidecision
