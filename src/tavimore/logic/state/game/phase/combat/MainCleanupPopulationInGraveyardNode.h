#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game::phase::combat {

// After the battles of every hex, one colour per step in the play order:
// a colour with cubes waiting for a graveyard chooses them
// (CleanupPopulationInGraveyardStateNode); the others are not asked.
class MainCleanupPopulationInGraveyardNode : public AbstractStateNode {
    ORVIK_CLASS(MainCleanupPopulationInGraveyardNode)
public:
    explicit MainCleanupPopulationInGraveyardNode(std::string name = "MainCleanupPopulationInGraveyardNode");
    ~MainCleanupPopulationInGraveyardNode() override;

    runtime::Value execute() override;

private:
    int32_t _playerOrderIterator = 0;
};

using MainCleanupPopulationInGraveyardNodePtr = std::shared_ptr<MainCleanupPopulationInGraveyardNode>;

}  // namespace tavimore::logic::state::game::phase::combat
