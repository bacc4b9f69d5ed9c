#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::speciesability {
class ResearchSpeciesAbility;
}

namespace tavimore::logic::state::game::phase::action {

// The Research action: asks the seat which technologies to research and
// researches them, paid, in the answer's order. When one of them was the
// artifact key it then pushes the artifact-key state and leaves when that
// returns (the answer having been applied, as `isResearchProcessed` tells).
// The answer is not checked.
class ResearchStateNode : public AbstractStateNode {
    ORVIK_CLASS(ResearchStateNode)
public:
    explicit ResearchStateNode(
        std::shared_ptr<model::PlayerColor> newPlayerColor = nullptr,
        std::shared_ptr<model::speciesability::ResearchSpeciesAbility> newResearchSpeciesAbility = nullptr,
        std::string name = "ResearchStateNode");
    ~ResearchStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    // The chosen action; the seat reads the research factor itself.
    const std::shared_ptr<model::speciesability::ResearchSpeciesAbility>& researchSpeciesAbility() const noexcept {
        return _researchSpeciesAbility;
    }
    bool isResearchProcessed() const noexcept { return _isResearchProcessed; }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::speciesability::ResearchSpeciesAbility> _researchSpeciesAbility;
    bool _isResearchProcessed = false;
};

using ResearchStateNodePtr = std::shared_ptr<ResearchStateNode>;

}  // namespace tavimore::logic::state::game::phase::action
