/*
 * Builds the tutorial's game root by overriding the base root's creation methods with tutorial
 * versions of the model, the rules and the human seat. The constructor fixes the seed and passes
 * default options to the base. The static factory goes through that constructor and then adds the
 * three player rows.
 */
#include "tavimore/TutorialUIGameRootNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/TutorialGameRules.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/model/GameModelFactory.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"

namespace tavimore {

using model::player::AICharacter;
using model::PlayerColor;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(TutorialUIGameRootNode, "com.veltrane::TutorialUIGameRootNode", UIGameRootNode)

TutorialUIGameRootNode::TutorialUIGameRootNode(double uiScale, bool async, StorageFolder storage,
                                               model::CataloguePtr catalogue)
    : UIGameRootNode(uiScale, async, GameOptions{}, std::move(storage), std::move(catalogue)) {
    // Set in the constructor, so a root from createFreshRoot() starts with the same seed as one
    // from the static factory.
    setSeed(TUTORIAL_SEED);
}

TutorialUIGameRootNode::~TutorialUIGameRootNode() = default;

std::shared_ptr<TutorialUIGameRootNode> TutorialUIGameRootNode::createTutorialUIGameRootNode(double uiScale,
                                                                                            bool async,
                                                                                            StorageFolder storage) {
    auto root = Node::create<TutorialUIGameRootNode>(uiScale, async, std::move(storage));
    // The rows are given here and not in the constructor, so a root made by the constructor alone
    // does not get them from this class.
    root->playerData() = tutorialRows();
    return root;
}

std::vector<PlayerRow> TutorialUIGameRootNode::tutorialRows() {
    // The last value is the AI character, which is null for the person's row.
    return {
        PlayerRow{PlayerRow::HUMAN, "Cadet", PlayerColor::Third(), "terran_federation", nullptr},
        PlayerRow{PlayerRow::AI, "Medium1", PlayerColor::Fourth(), "terran_conglomerate", AICharacter::Medium()},
        PlayerRow{PlayerRow::AI, "Medium2", PlayerColor::Fifth(), "terran_alliance", AICharacter::Medium()},
    };
}

std::shared_ptr<UIGameRootNode> TutorialUIGameRootNode::createFreshRoot() const {
    // Carries over the UI scale, the async flag and the storage folder. The catalogue stays at the
    // constructor's default of null, and the rows are not set.
    return Node::create<TutorialUIGameRootNode>(uiScale(), async(), storageFolder());
}

std::shared_ptr<model::GameModelNode> TutorialUIGameRootNode::createGameModel(const PlayerModelList& playerModels) {
    // The tutorial's deck is fixed: the options are not read.
    return logic::RulesSupport::present(gameModelFactory())
        .createTutorialGameModel(playerModels, *catalogue(), logic::RulesSupport::present(logicRandom()));
}

std::shared_ptr<logic::GameRulesNode> TutorialUIGameRootNode::createGameRules() {
    return Node::create<logic::TutorialGameRules>();
}

UIGameRootNode::SeatPtr TutorialUIGameRootNode::setupHumanPlayer(const PlayerModelPtr& playerModel) {
    return Node::create<logic::player::human::tutorial::TutorialPlayerNode>(playerModel);
}

}  // namespace tavimore
