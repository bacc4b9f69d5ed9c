/*
 * Declares a condition bound at construction to one structure type, which its evaluation tests
 * against the seat's technologies.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat has the technology for structures of the type.
class CanBuildSpaceStructureAICondition : public AICondition {
    ORVIK_CLASS(CanBuildSpaceStructureAICondition)
public:
    CanBuildSpaceStructureAICondition(std::shared_ptr<model::structure::SpaceStructureType> spaceStructureType,
                                      const std::shared_ptr<model::PlayerColor>& playerColor,
                                      const helper::AIConfig& aiConfig);
    ~CanBuildSpaceStructureAICondition() override;

    void evaluate() override;

    const std::shared_ptr<model::structure::SpaceStructureType>& spaceStructureType() const noexcept {
        return _spaceStructureType;
    }

private:
    // Set by the constructor and not reassigned in this class, so a condition object answers for
    // the same type throughout its life; shared ownership keeps the type alive at least that long.
    std::shared_ptr<model::structure::SpaceStructureType> _spaceStructureType;
};

}  // namespace tavimore::logic::ai::conditions
