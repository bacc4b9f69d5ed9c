#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/ai/conditions/PlanningCopy.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::ai::conditions {

// Plans structures of one type for the Build action: one per free own
// sector in board order, as far as the trade copy can pay, within the
// build factor less what the walk's schedule already holds (orbitals also
// within the walk's orbitalsLimit). Fulfilled when it planned one: the
// cost is reserved in materials for the conditions after it, the records
// (hex index -1: the build strategy picks the hexes) go under
// spaceStructuresToBuild and join entireBuildSchedule.
class EnoughBuildForSpaceStructuresAICondition : public AICondition {
    ORVIK_CLASS(EnoughBuildForSpaceStructuresAICondition)
public:
    EnoughBuildForSpaceStructuresAICondition(std::shared_ptr<model::structure::SpaceStructureType> spaceStructureType,
                                             const std::shared_ptr<model::PlayerColor>& playerColor,
                                             const helper::AIConfig& aiConfig);
    ~EnoughBuildForSpaceStructuresAICondition() override;

    void evaluate() override;

    // The hex of the first sector of the copy's seat without a structure of
    // the type and without ships of others (ancients it may stand with
    // excepted), or null.
    virtual std::shared_ptr<model::board::HexModel> hexModelForBuildSpaceStructureForPlayerModel(
        const PlanningCopy& planningCopy);

    const std::shared_ptr<model::structure::SpaceStructureType>& spaceStructureType() const noexcept {
        return _spaceStructureType;
    }

private:
    std::shared_ptr<model::structure::SpaceStructureType> _spaceStructureType;
};

}  // namespace tavimore::logic::ai::conditions
