#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game::phase::action {

// The free action Colonize: asked once with the colony ships the player has
// ready; unless the answer is cancelled, each placement of the answer puts a
// cube from its track on a population place and uses a colony ship, in
// order. Pushed by the action and reaction turns and by the upkeep phase.
class ColonizeStateNode : public AbstractStateNode {
    ORVIK_CLASS(ColonizeStateNode)
public:
    explicit ColonizeStateNode(std::shared_ptr<model::PlayerColor> playerColor = nullptr,
                               std::string name = "ColonizeStateNode");
    ~ColonizeStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
};

using ColonizeStateNodePtr = std::shared_ptr<ColonizeStateNode>;

}  // namespace tavimore::logic::state::game::phase::action
