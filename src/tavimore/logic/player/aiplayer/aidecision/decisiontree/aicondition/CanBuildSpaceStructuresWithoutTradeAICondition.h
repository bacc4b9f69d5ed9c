#pragma once

#include <memory>
#include <utility>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/FlowData.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanDoWithoutTradeAICondition.h"
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the whole schedule of planned structures can be paid in
// materials without trade; otherwise it names Materials with the
// shortfall. The build strategy places the schedule it keeps in
// spaceStructuresToBuild (never more of a type than the seat has sites for).
//
// Its schedule is not written yet and refuses as an unwritten operation
// does; graphs cannot use it until it is.
class CanBuildSpaceStructuresWithoutTradeAICondition : public CanDoWithoutTradeAICondition {
    ORVIK_CLASS(CanBuildSpaceStructuresWithoutTradeAICondition)
public:
    using CanDoWithoutTradeAICondition::CanDoWithoutTradeAICondition;
    ~CanBuildSpaceStructuresWithoutTradeAICondition() override;

    void evaluate() override;

    // The structures to build, their hex still -1 where none is chosen;
    // null until a schedule is made.
    const FlowData::List<request::action::build::BuildingSpaceStructureInfo>& spaceStructuresToBuild()
        const noexcept {
        return _spaceStructuresToBuild;
    }

protected:
    void setSpaceStructuresToBuild(
        FlowData::List<request::action::build::BuildingSpaceStructureInfo> structures) noexcept {
        _spaceStructuresToBuild = std::move(structures);
    }

private:
    FlowData::List<request::action::build::BuildingSpaceStructureInfo> _spaceStructuresToBuild;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
