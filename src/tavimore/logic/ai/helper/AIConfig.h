#pragma once

#include <memory>

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::logic {
class GameRulesNode;
}
namespace tavimore::logic::ai::helper {

class AIHelperNode;

// What every AI computation works on: the game model it reasons on (for a
// decision, the provider's copy of the live model; for a trial, a partial
// copy), the rules node for every legality test and simulation, and the AI
// helper. Never changed after construction and never stored; a trial wraps
// its copy of the model in a new configuration with the same rules and
// helper. Cheap to copy (three shared pointers).
class AIConfig {
public:
    AIConfig(std::shared_ptr<model::GameModelNode> gameModel, std::shared_ptr<GameRulesNode> gameRules,
             std::shared_ptr<AIHelperNode> aiHelper);

    const std::shared_ptr<model::GameModelNode>& gameModel() const noexcept { return _gameModel; }
    const std::shared_ptr<GameRulesNode>& gameRules() const noexcept { return _gameRules; }
    const std::shared_ptr<AIHelperNode>& aiHelper() const noexcept { return _aiHelper; }

private:
    std::shared_ptr<model::GameModelNode> _gameModel;
    std::shared_ptr<GameRulesNode> _gameRules;
    std::shared_ptr<AIHelperNode> _aiHelper;
};

}  // namespace tavimore::logic::ai::helper
