/*
 * Plans exploration for a seat that seeks out ancient ships and must report which of several drawn
 * tiles it kept. The hex is picked inner first, the tiles for it are drawn through the game rules
 * and compared pair by pair, and the influence track decides whether control is taken. The outcome
 * is packed into a request type that also carries the number of the chosen tile, and the cancelled
 * answer uses that same type.
 */
#include "tavimore/logic/ai/strategies/species/DuduzAIExploreStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::ai::strategies::species {

using model::board::sector::Sector;
using request::action::ExploreWithManySectorsRequest;

ORVIK_DEFINE_CLASS(DuduzAIExploreStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action.species::DuduzAIExploreStrategy",
                   action::AIExploreStrategy)

DuduzAIExploreStrategy::DuduzAIExploreStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : action::AIExploreStrategy(std::move(aiCharacter), aiConfig) {}

DuduzAIExploreStrategy::~DuduzAIExploreStrategy() = default;

auto DuduzAIExploreStrategy::hexModelToExploreWithCanExplore(
    const ai::conditions::CanExploreAICondition& canExplore, const helper::AIConfig& aiConfig) -> HexModelPtr {
    return innerFirstHexModelToExplore(canExplore, aiConfig);
}

// Does the draw itself instead of calling the base method; the number of tiles comes from the
// seat's explore ability, which must exist.
auto DuduzAIExploreStrategy::sectorToExploreWithHexModelToExplore(
    const HexModelPtr& hexModel, const ai::conditions::CanExploreAICondition&,
    const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) -> SectorPtr {
    const auto& player = RulesSupport::present(playerModel);
    const auto& ability = RulesSupport::present(exploreAbilityOf(player));
    auto drawn = RulesSupport::present(aiConfig.gameRules())
                     .sectorsToExploreForHexIndex(RulesSupport::present(hexModel).idx(), ability.sectorsToChoose(),
                                                  aiConfig.gameModel());
    if (!drawn || drawn->isEmpty()) return nullptr;
    const auto& helper = RulesSupport::present(aiConfig.aiHelper());
    // One pass with a running best. For ancient counts 1, 2, 2 the second tile replaces the first
    // outright, and the third ties with the second, so the helper's order settles it.
    SectorPtr kept = drawn->at(0);
    for (int32_t i = 1; i < drawn->size(); ++i) {
        const SectorPtr& later = drawn->at(i);
        const int32_t laterAncients = ancientShipsCount(*later);
        const int32_t keptAncients = ancientShipsCount(*kept);
        if (laterAncients > keptAncients) {
            kept = later;
        } else if (laterAncients == keptAncients) {
            // The sort runs from poor to good, so the better of the two ends up at index 1. The
            // later tile is put in first, which means a sort that leaves equal tiles in place
            // keeps the earlier pick.
            auto pair = orvik::collection::TypedList<Sector>::create();
            pair->add(later);
            pair->add(kept);
            auto sorted = helper.sortSectorsFromPoorToGood(pair, player.color(), aiConfig);
            if (RulesSupport::present(sorted).at(1) == later) kept = later;
        }
    }
    return kept;
}

bool DuduzAIExploreStrategy::isInfluenceSectorToExplore(const SectorPtr&,
                                                        const model::player::PlayerModelPtr& playerModel,
                                                        const helper::AIConfig&) {
    const auto& track = RulesSupport::present(RulesSupport::present(playerModel).influenceTrack());
    // The index must be at least three below the maximum. With a maximum of 13, index 10 passes
    // (12 < 13) and index 11 does not (13 < 13). The sector is not looked at.
    return track.influenceIndex() + 2 < track.influenceMaxIndex();
}

// A cancelled request keeps the hex index but drops direction, control and tile number, whatever
// was passed in. Without a sector, a request that is not cancelled simply carries no tile number.
request::action::ExploreRequestPtr DuduzAIExploreStrategy::exploreRequestForHexModel(
    const HexModelPtr& hexModel, const SectorPtr& sector, const HexDirectionPtr& hexDirection, bool isTakeControl,
    bool isCanceled) {
    auto request = std::make_shared<ExploreWithManySectorsRequest>();
    request->setHexIndex(RulesSupport::present(hexModel).idx());
    request->setHexDirection(isCanceled ? nullptr : hexDirection);
    request->setIsTakeControl(!isCanceled && isTakeControl);
    request->setIsCanceled(isCanceled);
    if (sector && !isCanceled) request->addSelectedSectorNumber(sector->sectorNumber());
    return request;
}

request::action::ExploreRequestPtr DuduzAIExploreStrategy::nothingToExploreRequest() {
    // The cancel flag carries the meaning here; index 0 is a filler, not a hex that was chosen.
    auto request = std::make_shared<ExploreWithManySectorsRequest>();
    request->setHexIndex(0);
    request->setIsCanceled(true);
    return request;
}

}  // namespace tavimore::logic::ai::strategies::species
