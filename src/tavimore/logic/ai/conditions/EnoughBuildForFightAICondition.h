#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/ai/conditions/PlanningCopy.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetUnit.h"

namespace tavimore::logic::ai::conditions {

// Plans the ships one Build action should add toward a target fleet (the
// ship set units given, else the walk's foundShipUnits) at the walk's
// placesToBuild, else at the seat's first sector, and is fulfilled when the
// plan is worth an action: at least 2 ships, or a Dreadnought or a
// Starbase. The plan goes under shipsToBuild.
//
// Planning starts from the trade copy (the walk's reservations taken off,
// one trade's materials added), so every planned ship can be paid with a
// trade at most. Each place is planned on a fresh copy of the last accepted
// state; a rejected place keeps the build count it spent.
class EnoughBuildForFightAICondition : public AICondition {
    ORVIK_CLASS(EnoughBuildForFightAICondition)
public:
    using Units = orvik::collection::TypedList<model::player::aiplayer::aidecision::AIShipSetUnit>;
    using ShipsToBuild = orvik::collection::TypedList<request::action::build::BuildingShipInfo>;
    using HexList = orvik::collection::TypedList<model::board::HexModel>;

    // Without units the condition takes the walk's foundShipUnits.
    EnoughBuildForFightAICondition(std::shared_ptr<Units> shipSetUnits,
                                   const std::shared_ptr<model::PlayerColor>& playerColor,
                                   const helper::AIConfig& aiConfig);
    ~EnoughBuildForFightAICondition() override;

    void evaluate() override;

    // The hex of the seat's first sector in board order, or null.
    virtual std::shared_ptr<model::board::HexModel> hexModelForBuildShipsWithPlayerModel(
        const PlanningCopy& planningCopy);
    // The plan: for each place in order, records (type, count, the place's
    // hex) toward the units, within buildCount in all.
    virtual std::shared_ptr<ShipsToBuild> shipsToBuildWithPlacesToBuild(const HexList& placesToBuild,
                                                                        const Units& units, int32_t buildCount,
                                                                        const PlanningCopy& tradeCopy);
    // Whether one place's records are accepted into the plan; always here.
    virtual bool isSufficientBuildForShipsToBuild(const ShipsToBuild& shipsToBuild,
                                                  const std::shared_ptr<model::board::HexModel>& placeToBuild);
    virtual int32_t plannedShipsToBuildCountForShipsToBuild(const ShipsToBuild& shipsToBuild);
    // Whether the plan holds a Dreadnought or a Starbase.
    virtual bool isImportantBuildInShipsToBuild(const ShipsToBuild& shipsToBuild);

    const std::shared_ptr<Units>& shipSetUnits() const noexcept { return _shipSetUnits; }

private:
    std::shared_ptr<Units> _shipSetUnits;
};

}  // namespace tavimore::logic::ai::conditions
