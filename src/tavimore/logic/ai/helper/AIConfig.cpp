/*
 * Builds the configuration by moving the three pointers into place; none is checked for null here.
 */
#include "tavimore/logic/ai/helper/AIConfig.h"

#include <utility>

#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::ai::helper {

AIConfig::AIConfig(std::shared_ptr<model::GameModelNode> gameModel, std::shared_ptr<GameRulesNode> gameRules,
                   std::shared_ptr<AIHelperNode> aiHelper)
    : _gameModel(std::move(gameModel)), _gameRules(std::move(gameRules)), _aiHelper(std::move(aiHelper)) {}

}  // namespace tavimore::logic::ai::helper
