#pragma once

#include <memory>

#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"

namespace tavimore::model::player::aiplayer::aidecision {
class AIShipSetFactory;
class AIUpgradeScheduleFactory;
}  // namespace tavimore::model::player::aiplayer::aidecision
namespace tavimore::logic::ai::trees {
class DecisionTree;
}

namespace tavimore::logic::ai::decisions {

// The main action of a turn (and the action choice of the upkeep phase):
// walks the graph for the seat's phase and species and turns its verdict
// into the whole turn's answers, the action choice first, then the requests
// of the chosen action (for an exploration, the discovery answers after
// the explore requests).
//
// The follow-ups depend on the verdict's kind alone. They are left out when
// no action of that kind is offered (the choice fell back to Pass): the
// game asks nothing after Pass, and an answer it never asks for would sit
// at the head of the seat's queue. When a strategy gives no list for an
// action that was chosen, its own empty answer of the action's kind is
// queued, so the coming request always finds one.
//
// It carries the game root's two design-data factories; graphs, strategies
// and their factories are made afresh inside compute.
class ChooseActionAIDecision : public orvik::record::Stored<ChooseActionAIDecision, AIDecision> {
    ORVIK_CLASS(ChooseActionAIDecision)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ChooseActionAIDecision>& fields();

    using AIShipSetFactoryPtr = std::shared_ptr<model::player::aiplayer::aidecision::AIShipSetFactory>;
    using AIUpgradeScheduleFactoryPtr = std::shared_ptr<model::player::aiplayer::aidecision::AIUpgradeScheduleFactory>;

    ChooseActionAIDecision();
    ChooseActionAIDecision(AIShipSetFactoryPtr aiShipSetFactory, AIUpgradeScheduleFactoryPtr aiUpgradeScheduleFactory);
    ~ChooseActionAIDecision() override;

    // A seat whose species has no graph, or a null seat, is the runtime's
    // null-reference error.
    void compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) override;

    const AIShipSetFactoryPtr& aiShipSetFactory() const noexcept { return _aiShipSetFactory; }
    const AIUpgradeScheduleFactoryPtr& aiUpgradeScheduleFactory() const noexcept { return _aiUpgradeScheduleFactory; }

protected:
    // The graph the seat walks: the tree factory's for its phase and
    // species, given the decision's two factories. Tests give a graph of
    // their own.
    virtual std::shared_ptr<ai::trees::DecisionTree> decisionTreeForPlayerModel(
        const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);

private:
    AIShipSetFactoryPtr _aiShipSetFactory;
    AIUpgradeScheduleFactoryPtr _aiUpgradeScheduleFactory;
};

using ChooseActionAIDecisionPtr = std::shared_ptr<ChooseActionAIDecision>;

}  // namespace tavimore::logic::ai::decisions
