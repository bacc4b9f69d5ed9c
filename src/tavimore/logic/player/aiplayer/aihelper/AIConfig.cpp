/*
 * Bundles the game model, the rules and the helper node into one object that is passed along to
 * the AI computations.
 */
#include "tavimore/logic/player/aiplayer/aihelper/AIConfig.h"

#include <utility>

#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/aiplayer/aihelper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::player::aiplayer::aihelper {

// The pointers are taken by value and moved into place. None is tested for null here, so a missing
// one shows only when it is used.
AIConfig::AIConfig(std::shared_ptr<model::GameModelNode> gameModel, std::shared_ptr<GameRulesNode> gameRules,
                   std::shared_ptr<AIHelperNode> aiHelper)
    : _gameModel(std::move(gameModel)), _gameRules(std::move(gameRules)), _aiHelper(std::move(aiHelper)) {}

}  // namespace tavimore::logic::player::aiplayer::aihelper
