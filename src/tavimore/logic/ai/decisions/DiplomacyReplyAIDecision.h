#pragma once

#include <memory>

#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::ai::decisions {

// Whether to accept an alliance offered by another seat, and what to give.
class DiplomacyReplyAIDecision : public orvik::record::Stored<DiplomacyReplyAIDecision, AIDecision> {
    ORVIK_CLASS(DiplomacyReplyAIDecision)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<DiplomacyReplyAIDecision>& fields();

    DiplomacyReplyAIDecision();
    explicit DiplomacyReplyAIDecision(std::shared_ptr<model::PlayerColor> fromPlayerColor);
    ~DiplomacyReplyAIDecision() override;

    void compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) override;

    const std::shared_ptr<model::PlayerColor>& fromPlayerColor() const noexcept { return _fromPlayerColor; }

private:
    std::shared_ptr<model::PlayerColor> _fromPlayerColor;
};

}  // namespace tavimore::logic::ai::decisions
