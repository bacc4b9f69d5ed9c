#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"

namespace tavimore::logic::ai::decisions {

// Whether to take the coming discovery tiles, with the answers to their
// follow-up choices.
class DiscoveryAIDecision : public orvik::record::Stored<DiscoveryAIDecision, AIDecision> {
    ORVIK_CLASS(DiscoveryAIDecision)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<DiscoveryAIDecision>& fields();

    DiscoveryAIDecision();
    explicit DiscoveryAIDecision(int32_t discoveriesCount);
    ~DiscoveryAIDecision() override;

    void compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) override;

    int32_t discoveriesCount() const noexcept { return _discoveriesCount; }

private:
    int32_t _discoveriesCount;
};

}  // namespace tavimore::logic::ai::decisions
