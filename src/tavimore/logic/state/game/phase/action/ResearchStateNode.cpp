/*
 * Sends a ResearchRequest, then researches each technology index of the answer through the game
 * rules, with the cost charged. While looping it notes whether the artifact key was among them,
 * and that decides between returning to the previous state and pushing a child state. The
 * processed flag, raised when the answer arrives, makes execute leave once the child has returned.
 */
#include "tavimore/logic/state/game/phase/action/ResearchStateNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/state/game/phase/action/research/ResolveArtifactKeyStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"

namespace tavimore::logic::state::game::phase::action {

using logic::request::action::ResearchRequest;

ORVIK_DEFINE_CLASS(ResearchStateNode, "com.veltrane.logic.state.game.phase.action::ResearchStateNode",
                   AbstractStateNode)

ResearchStateNode::ResearchStateNode(
    std::shared_ptr<model::PlayerColor> newPlayerColor,
    std::shared_ptr<model::speciesability::ResearchSpeciesAbility> newResearchSpeciesAbility, std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(newPlayerColor)),
      _researchSpeciesAbility(std::move(newResearchSpeciesAbility)) {}

ResearchStateNode::~ResearchStateNode() = default;

runtime::Value ResearchStateNode::execute() {
    // Run again after the artifact-key state: the research is done.
    if (_isResearchProcessed) return previousStateResult();
    // The flag is still false here and is raised when the answer arrives, so running execute again
    // before then would send a second request.
    return sendRequestToPlayerColor(std::make_shared<ResearchRequest>(), _playerColor);
}

runtime::Value ResearchStateNode::executeWithResponse() {
    auto answered = std::dynamic_pointer_cast<ResearchRequest>(request());
    const ResearchRequest& answer = RulesSupport::present(answered);
    auto gameModel = requireGameModel();
    auto gameRules = requireGameRules();
    // Raised ahead of both exits. The path through the child state depends on it, since execute
    // runs again afterwards and would otherwise ask for research a second time.
    _isResearchProcessed = true;
    bool artifactKey = false;
    // A list the seat set to none researches nothing.
    if (const auto& indexes = answer.technologiesIdx()) {
        for (int32_t i = 0, n = indexes->size(); i < n; ++i) {
            int32_t technologyIdx = model::ModelUtil::intAt(*indexes, i);
            const auto& technology = RulesSupport::present(gameModel->technologyForIdx(technologyIdx));
            // The name is read before the research call below changes the model.
            if (technology.name() == model::research::technology::TechnologyFactory::artifactKeyTechnology()) {
                // Recorded here, acted on after the loop: if the second of three technologies is
                // the artifact key, the third is still researched before the child state is
                // pushed. The flag can lead to one child state at most.
                artifactKey = true;
            }
            // The false means the player pays; the technology discovery state makes the same call
            // with true to research for free.
            gameRules->researchTechnologyWithIdx(technologyIdx, false, _playerColor, gameModel);
        }
    }
    // The packets are counted after every research of the answer.
    if (artifactKey) {
        return pushStateResult(quandrel::core::Node::create<research::ResolveArtifactKeyStateNode>(_playerColor));
    }
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
