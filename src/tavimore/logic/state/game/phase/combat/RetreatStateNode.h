#pragma once

#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::combat {
class InitiativeQueue;
}

namespace tavimore::logic::state::game::phase::combat {

// Carries out declared retreats: each entry's ship type of its owner moves
// from the battle hex to the hex at the same position of the index list, and
// its units leave the owner's battle fleet; then both given lists are
// emptied (the battle model's own at a stalemate) and the battle goes on.
// Copies of both lists, made at construction, stay for the battle view.
class RetreatStateNode : public AbstractStateNode {
    ORVIK_CLASS(RetreatStateNode)
public:
    using InitiativeQueuePtr = std::shared_ptr<model::combat::InitiativeQueue>;

    explicit RetreatStateNode(std::shared_ptr<model::board::HexModel> sourceHexModel = nullptr,
                              InitiativeQueuePtr retreatingQueue = nullptr,
                              orvik::collection::ArrayListPtr retreatingHexModelIndexes = nullptr,
                              std::string name = "RetreatStateNode");
    ~RetreatStateNode() override;

    runtime::Value execute() override;

    const std::shared_ptr<model::board::HexModel>& sourceHexModel() const noexcept { return _sourceHexModel; }
    // The copies: what was retreated, after the given lists are emptied.
    const InitiativeQueuePtr& retreatingQueue() const noexcept { return _retreatingQueue; }
    const orvik::collection::ArrayListPtr& retreatingHexModelIndexes() const noexcept {
        return _retreatingHexModelIndexes;
    }

private:
    std::shared_ptr<model::board::HexModel> _sourceHexModel;
    InitiativeQueuePtr _coreRetreatingQueue;
    orvik::collection::ArrayListPtr _coreRetreatingHexModelIndexes;
    InitiativeQueuePtr _retreatingQueue;
    orvik::collection::ArrayListPtr _retreatingHexModelIndexes;
};

using RetreatStateNodePtr = std::shared_ptr<RetreatStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
