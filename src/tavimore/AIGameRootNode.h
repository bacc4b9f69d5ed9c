#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/GameRootNode.h"

namespace tavimore::logic::ai::helper {
class AIHelperNode;
}

namespace tavimore {

// The sandbox root inside a concurrency provider, a world of its own in
// which computer decisions run on a copy of the model. Besides the base's
// children it holds "AIHelperNode". It makes no generator, player models,
// model, seats or arbiter: the provider adds the rules once and replaces the
// model child with each fresh copy.
class AIGameRootNode : public GameRootNode {
    ORVIK_CLASS(AIGameRootNode)
public:
    explicit AIGameRootNode(model::CataloguePtr catalogue = nullptr);
    ~AIGameRootNode() override;

    const std::shared_ptr<logic::ai::helper::AIHelperNode>& aiHelper() const noexcept {
        return _aiHelper;
    }
    void setAIHelper(std::shared_ptr<logic::ai::helper::AIHelperNode> aiHelper) noexcept {
        _aiHelper = std::move(aiHelper);
    }

    void onNodePropertiesChanged(bool allSet) override;
    void onGameModelChanged(bool ready) override;

protected:
    void setupRandom() override;
    PlayerModelList createPlayerModels() override;
    void setupPlayers(quandrel::arbiter::player::PlayerContainerNode& players) override;

private:
    std::shared_ptr<logic::ai::helper::AIHelperNode> _aiHelper;
};

using AIGameRootNodePtr = std::shared_ptr<AIGameRootNode>;

}  // namespace tavimore
