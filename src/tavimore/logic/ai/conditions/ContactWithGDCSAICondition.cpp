/*
 * Narrows the ancient hexes found by the base condition to the galactic centre, and is fulfilled
 * only when the centre was among them.
 */
#include "tavimore/logic/ai/conditions/ContactWithGDCSAICondition.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(ContactWithGDCSAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::ContactWithGDCSAICondition",
                   ContactWithAncientAICondition)

ContactWithGDCSAICondition::ContactWithGDCSAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                                       const helper::AIConfig& aiConfig)
    : ContactWithAncientAICondition(playerColor, aiConfig) {}

ContactWithGDCSAICondition::~ContactWithGDCSAICondition() = default;

void ContactWithGDCSAICondition::evaluate() {
    ContactWithAncientAICondition::evaluate();
    // The base may have answered true for some other hex, so its result is withdrawn first.
    setResult(false);
    if (!_hexModelsWithAncient) return;
    auto centre = gdcsHexModel();
    bool listed = centre && _hexModelsWithAncient->contains(runtime::Value(centre));
    // Cleared rather than replaced, because the walk data holds this same list; the membership
    // test has to come before it.
    _hexModelsWithAncient->clear();
    if (!listed) return;
    _hexModelsWithAncient->add(centre);
    setResult(true);
}

}  // namespace tavimore::logic::ai::conditions
