#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::speciesability {
class BuildSpeciesAbility;
}

namespace tavimore::logic::state::game::phase::action {

// The Build action: asks the seat what to build, with the number of items
// the chosen action allows (its build factor, or 1 without an action), and
// builds every ship of the answer, then every structure, each in the
// answer's order and each through the rules, one item at a time. The
// answer is not checked: the seat offers only what the rules allow.
class BuildStateNode : public AbstractStateNode {
    ORVIK_CLASS(BuildStateNode)
public:
    explicit BuildStateNode(
        std::shared_ptr<model::PlayerColor> newPlayerColor = nullptr,
        std::shared_ptr<model::speciesability::BuildSpeciesAbility> newBuildSpeciesAbility = nullptr,
        std::string name = "BuildStateNode");
    ~BuildStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    // The chosen action (the species' own object, so "nanorobots" shows in its factor), or null.
    const std::shared_ptr<model::speciesability::BuildSpeciesAbility>& buildSpeciesAbility() const noexcept {
        return _buildSpeciesAbility;
    }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::speciesability::BuildSpeciesAbility> _buildSpeciesAbility;
};

using BuildStateNodePtr = std::shared_ptr<BuildStateNode>;

}  // namespace tavimore::logic::state::game::phase::action
