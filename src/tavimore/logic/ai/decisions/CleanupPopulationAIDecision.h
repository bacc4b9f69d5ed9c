#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"

namespace tavimore::logic::ai::decisions {

// Which tracks freed population and orbital cubes go back to.
class CleanupPopulationAIDecision : public orvik::record::Stored<CleanupPopulationAIDecision, AIDecision> {
    ORVIK_CLASS(CleanupPopulationAIDecision)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<CleanupPopulationAIDecision>& fields();

    CleanupPopulationAIDecision();
    CleanupPopulationAIDecision(int32_t populationCount, int32_t orbitalCount);
    ~CleanupPopulationAIDecision() override;

    void compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) override;

    int32_t populationCount() const noexcept { return _populationCount; }
    int32_t orbitalCount() const noexcept { return _orbitalCount; }

private:
    int32_t _populationCount;
    int32_t _orbitalCount;
};

}  // namespace tavimore::logic::ai::decisions
