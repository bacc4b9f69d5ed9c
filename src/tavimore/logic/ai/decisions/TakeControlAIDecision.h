#pragma once

#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"

namespace tavimore::logic::ai::decisions {

// Which of the newly won hexes the seat takes control of. Each computation
// gathers its answer in a list of its own, so a second one never carries the
// first one's answer and no list is shared between threads.
class TakeControlAIDecision : public orvik::record::Stored<TakeControlAIDecision, AIDecision> {
    ORVIK_CLASS(TakeControlAIDecision)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<TakeControlAIDecision>& fields();

    TakeControlAIDecision();
    explicit TakeControlAIDecision(orvik::collection::ArrayListPtr hexIndexes);
    ~TakeControlAIDecision() override;

    void compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) override;

    const orvik::collection::ArrayListPtr& hexIndexes() const noexcept { return _hexIndexes; }

private:
    orvik::collection::ArrayListPtr _hexIndexes;
};

}  // namespace tavimore::logic::ai::decisions
