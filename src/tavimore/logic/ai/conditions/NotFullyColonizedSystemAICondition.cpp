/*
 * Walks the seat's own hexes down through planets to population places and collects one record for
 * each place that can be colonised now. The helper supplies the hexes and judges advanced places,
 * while the game rules have the last say per resource type. The list and the result are set
 * together at the end, so a caller reads potentialColonizations only after evaluate.
 */
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAICondition.h"

#include <cstdint>
#include <memory>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::ai::conditions {

using request::action::colonize::ColonizationInfo;

ORVIK_DEFINE_CLASS(
    NotFullyColonizedSystemAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::NotFullyColonizedSystemAICondition",
    AICondition)

NotFullyColonizedSystemAICondition::~NotFullyColonizedSystemAICondition() = default;

void NotFullyColonizedSystemAICondition::evaluate() {
    AICondition::evaluate();
    const auto& playerModel = currentPlayerModel();
    const auto& color = RulesSupport::present(playerModel).color();
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    auto found = orvik::collection::TypedList<ColonizationInfo>::create();
    auto ownHexes = helper.playerOwnedHexModelsForPlayerModel(playerModel, aiConfig());
    for (const auto& hex : RulesSupport::present(ownHexes)) {
        const int32_t hexIndex = hex->idx();
        const auto& planets = RulesSupport::present(RulesSupport::present(hex->sector()).planets());
        for (int32_t q = 0; q < planets.size(); ++q) {
            const auto& places = RulesSupport::present(RulesSupport::present(planets.at(q)).populationPlaces());
            for (int32_t r = 0; r < places.size(); ++r) {
                const auto& place = places.at(r);
                // The occupied test comes first, so the helper is asked only about free places. It
                // also rejects a null place before the pointer is used further down.
                if (RulesSupport::present(place).isOccupied() ||
                    !helper.canOccupyAdvancedPopulationPlace(place, playerModel)) {
                    continue;
                }
                for (const auto& type : RulesSupport::present(place->acceptedResourcesTypes())) {
                    // The first accepted type ends the search, so a place gives at most one
                    // record. With three accepted types of which the second is allowed, one record
                    // is added and the third type is not asked about.
                    if (rules.canColonizeHexIndex(hexIndex, q, r, type, color, aiConfig().gameModel())) {
                        found->add(std::make_shared<ColonizationInfo>(nullptr, hexIndex, q, r));
                        break;
                    }
                }
            }
        }
    }
    // An empty list becomes null, which keeps the two outputs in step: the condition is fulfilled
    // exactly when the list is not null.
    _potentialColonizations = found->isEmpty() ? nullptr : found;
    setResult(_potentialColonizations != nullptr);
}

}  // namespace tavimore::logic::ai::conditions
