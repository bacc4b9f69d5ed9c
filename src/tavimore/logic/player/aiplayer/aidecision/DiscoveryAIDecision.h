/*
 * Declares a decision whose one extra input is the number of discoveries, given at construction
 * and readable but without a setter. Its answers belong to the base, as no list is declared here.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/AIDecision.h"

namespace tavimore::logic::player::aiplayer::aidecision {

// Whether to take the coming discovery tiles, with the answers to their
// follow-up choices.
class DiscoveryAIDecision : public AIDecision {
    ORVIK_CLASS(DiscoveryAIDecision)
public:
    DiscoveryAIDecision();
    explicit DiscoveryAIDecision(int32_t discoveriesCount);
    ~DiscoveryAIDecision() override;

    void compute(const model::player::PlayerModelPtr& playerModel, const AIConfig& aiConfig) override;

    int32_t discoveriesCount() const noexcept { return _discoveriesCount; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<DiscoveryAIDecision>& fields();

    // Has no initializer here, so every constructor must give it a value before anything reads it.
    int32_t _discoveriesCount;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision
