#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::speciesability {
class UpgradeSpeciesAbility;
}

namespace tavimore::logic::state::game::phase::action {

// The Upgrade action: asks the seat which design slots to empty and which
// parts of its stock to place, empties them first, then places the parts,
// each in the answer's order through the rules, and only then takes one
// copy of the stock per placement. Every stock index of one answer names a
// part of the stock as it stood before the answer. Removed and replaced
// parts are gone. The answer is not checked.
class UpgradeStateNode : public AbstractStateNode {
    ORVIK_CLASS(UpgradeStateNode)
public:
    explicit UpgradeStateNode(
        std::shared_ptr<model::PlayerColor> newPlayerColor = nullptr,
        std::shared_ptr<model::speciesability::UpgradeSpeciesAbility> newUpgradeSpeciesAbility = nullptr,
        std::string name = "UpgradeStateNode");
    ~UpgradeStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    // The chosen action; the seat reads the upgrade factor itself.
    const std::shared_ptr<model::speciesability::UpgradeSpeciesAbility>& upgradeSpeciesAbility() const noexcept {
        return _upgradeSpeciesAbility;
    }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::speciesability::UpgradeSpeciesAbility> _upgradeSpeciesAbility;
};

using UpgradeStateNodePtr = std::shared_ptr<UpgradeStateNode>;

}  // namespace tavimore::logic::state::game::phase::action
