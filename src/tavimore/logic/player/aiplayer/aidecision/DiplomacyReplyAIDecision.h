/*
 * Declares a decision that carries the colour of the offering seat as its one input beyond the
 * player model and configuration. There is no setter, so the colour is given at construction,
 * ahead of compute.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/AIDecision.h"
#include "tavimore/model/player/PlayerColor.h"

namespace tavimore::logic::player::aiplayer::aidecision {

// Whether to accept an alliance offered by another seat, and what to give.
class DiplomacyReplyAIDecision : public AIDecision {
    ORVIK_CLASS(DiplomacyReplyAIDecision)
public:
    DiplomacyReplyAIDecision();
    explicit DiplomacyReplyAIDecision(std::shared_ptr<model::player::PlayerColor> fromPlayerColor);
    ~DiplomacyReplyAIDecision() override;

    void compute(const model::player::PlayerModelPtr& playerModel, const AIConfig& aiConfig) override;

    // Returns a reference to the member, so it stays valid only as long as the decision does; copy
    // the pointer to keep the colour longer.
    const std::shared_ptr<model::player::PlayerColor>& fromPlayerColor() const noexcept { return _fromPlayerColor; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<DiplomacyReplyAIDecision>& fields();

    std::shared_ptr<model::player::PlayerColor> _fromPlayerColor;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision
