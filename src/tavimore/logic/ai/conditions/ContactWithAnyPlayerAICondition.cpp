/*
 * Collects the other players the seat is in contact with and puts their colours in the walk data.
 * The helper supplies the neighbouring hexes owned by others; evaluate reduces them to their
 * distinct owners. The condition is fulfilled exactly when that list has an entry.
 */
#include "tavimore/logic/ai/conditions/ContactWithAnyPlayerAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(ContactWithAnyPlayerAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::ContactWithAnyPlayerAICondition",
                   AICondition)

ContactWithAnyPlayerAICondition::ContactWithAnyPlayerAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

ContactWithAnyPlayerAICondition::~ContactWithAnyPlayerAICondition() = default;

void ContactWithAnyPlayerAICondition::evaluate() {
    AICondition::evaluate();
    setResult(false);
    // The helper's neighbours owned by others are exactly the sectors in
    // contact, in the order first met.
    auto neighbours = RulesSupport::present(aiConfig().aiHelper())
                          .neighborHexModelsOwnedByOthersForPlayerModel(currentPlayerModel(), aiConfig());
    auto colors = orvik::collection::TypedList<model::PlayerColor>::create();
    for (const auto& hex : *neighbours) {
        const auto& owner = hex->sector()->ownerColor();
        // Several neighbouring hexes may have one owner: owners red, blue, red give the list red,
        // blue.
        if (!colors->contains(runtime::Value(owner))) colors->add(owner);
    }
    // Without contact the walk's entry is not written, so whatever it held before stays.
    if (colors->isEmpty()) return;
    walkData().setPlayerColorsInContact(colors);
    setResult(true);
}

}  // namespace tavimore::logic::ai::conditions
