#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/EnoughBuildForFightAICondition.h"
#include "tavimore/model/combat/Fleet.h"

namespace tavimore::logic::ai::conditions {

// The build plan for defending the walk's places: a place's ships are kept
// only when, joined as one fleet to what stands there, they win the
// simulated defence at least half the time (on the decision's model), and
// then even a single Interceptor is worth the action.
//
// The win chance is a battle estimate (isSufficientFleetOnHexModel, the
// helper's simulated battles), asked through one protected step that tests
// may replace.
class EnoughBuildForDefenceAICondition : public EnoughBuildForFightAICondition {
    ORVIK_CLASS(EnoughBuildForDefenceAICondition)
public:
    using FleetList = orvik::collection::TypedList<model::combat::Fleet>;

    using EnoughBuildForFightAICondition::EnoughBuildForFightAICondition;
    ~EnoughBuildForDefenceAICondition() override;

    bool isSufficientBuildForShipsToBuild(const ShipsToBuild& shipsToBuild,
                                          const std::shared_ptr<model::board::HexModel>& placeToBuild) override;
    bool isImportantBuildInShipsToBuild(const ShipsToBuild& shipsToBuild) override;

protected:
    // The battle estimate at the hex with the fleets added, planet attacks
    // counted or not; the share of wins in winChance: the helper's estimate.
    virtual bool isSufficientFleetOnHexModel(const std::shared_ptr<model::board::HexModel>& hexModel,
                                             const std::shared_ptr<FleetList>& fleets, double& winChance,
                                             bool isIgnoredPlanetsAttack);
};

}  // namespace tavimore::logic::ai::conditions
