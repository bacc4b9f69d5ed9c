// The rules of diplomacy: who may invite whom, and alliances formed and broken.
#include "tavimore/logic/StandardGameRules.h"

#include "orvik/collection/CollectionUtil.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"

namespace tavimore::logic {

using model::reputation::AmbassadorTile;
using model::reputation::ReputationType;
using runtime::Value;

namespace {

using Player = GameRulesNode::PlayerModel;

// Whether the track of the resource still has a population cube to give.
bool hasCube(const Player& player, const GameRulesNode::Ptr<GameRulesNode::ResourceType>& resourceType) {
    // The next step has to stay inside the track, as formAlliance moves the index by 1. With a
    // size of 12, index 10 still passes since 11 is below 12, and index 11 does not.
    const auto& track = RulesSupport::present(player.populationTrack());
    return track.incomeIndexForResourceType(resourceType) + 1 < track.incomeSizeForResourceType(resourceType);
}

bool hasAnyCube(const Player& player) {
    for (const auto& resourceType : GameRulesNode::ResourceType::all()) {
        if (hasCube(player, resourceType)) return true;
    }
    return false;
}

// An unplaced ambassador and a slot on the track to receive one.
bool canExchangeAmbassador(const Player& player) {
    // Both halves are needed because an alliance swaps tiles: each side gives one ambassador and
    // takes one.
    return !RulesSupport::present(player.ambassadors()).isEmpty() &&
           RulesSupport::present(player.reputationTrack())
                   .optimalIndexToReplaceForReputationType(ReputationType::Ambassador()) != -1;
}

// Puts the first unplaced ambassador of giver on the track of receiver; a
// reputation tile displaced goes back to the pool, which is shuffled.
void placeAmbassador(const Player& giver, const Player& receiver, GameRulesNode::Random& logicRandom,
                     const GameRulesNode::GameModel& gameModel) {
    // Relies on canExchangeAmbassador having held for both players: there must be a slot other
    // than -1 on the receiver's track and an ambassador left with the giver.
    auto& track = RulesSupport::present(receiver.reputationTrack());
    int32_t slot = track.optimalIndexToReplaceForReputationType(ReputationType::Ambassador());
    auto displaced = std::dynamic_pointer_cast<model::reputation::ReputationTile>(
        RulesSupport::present(track.reputationTrack()).at(slot));
    // Null when the slot is empty or holds no reputation tile; the pool is then left unshuffled
    // and logicRandom is not used.
    if (displaced) {
        auto& pool = RulesSupport::present(gameModel.reputationTitles());
        pool.add(displaced);
        orvik::collection::CollectionUtil::shuffle(pool, &logicRandom);
    }
    auto& unplaced = RulesSupport::present(giver.ambassadors());
    auto ambassador = unplaced.at(0);
    track.setReputationTile(ambassador, slot);
    unplaced.removeAt(0);
}

}  // namespace

// Asks about every colour in turn and stops at the first yes. The player's own colour needs no
// special case, as it never gets on the list of possible allies.
bool StandardGameRules::canFormDiplomaticRelationsWithAnyPlayer(const Ptr<PlayerColor>& fromPlayerColor,
                                                                const Ptr<GameModel>& gameModel) {
    if (!isDiplomacyAvailableForGameMode(gameModel)) return false;
    for (const auto& color : PlayerColor::all()) {
        if (canFormDiplomaticRelations(fromPlayerColor, color, gameModel)) return true;
    }
    return false;
}

// Builds the whole list of possible allies and looks for one colour in it, so this answer cannot
// drift from what possiblePlayerColorsToAlliance offers.
bool StandardGameRules::canFormDiplomaticRelations(const Ptr<PlayerColor>& fromPlayerColor,
                                                   const Ptr<PlayerColor>& toPlayerColor,
                                                   const Ptr<GameModel>& gameModel) {
    if (!isDiplomacyAvailableForGameMode(gameModel)) return false;
    const auto& scratch = scratchPlayerColors();
    // The scratch list is shared between calls, hence the clearing on both sides: leftovers here
    // would count as allies, and colours left behind would reach the next user. Nothing called in
    // between may use the same list.
    scratch->clear();
    possiblePlayerColorsToAlliance(fromPlayerColor, gameModel, scratch);
    bool listed = scratch->contains(Value(toPlayerColor));
    scratch->clear();
    return listed;
}

// Each side pays one cube from the track it chose and gets the other's ambassador. The conditions
// are not checked here; they are those of possiblePlayerColorsToAlliance, and the resource types
// have to be among those of possibleResourcesInAllianceForPlayerColor.
void StandardGameRules::formAlliance(const Ptr<PlayerColor>& fromPlayerColor, const Ptr<PlayerColor>& toPlayerColor,
                                     const Ptr<ResourceType>& fromResourceType, const Ptr<ResourceType>& toResourceType,
                                     Random& logicRandom, const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    auto from = RulesSupport::playerModelFor(fromPlayerColor, model);
    auto to = RulesSupport::playerModelFor(toPlayerColor, model);
    RulesSupport::present(from->populationTrack()).changeIncomeIndexForResourceType(fromResourceType, 1);
    RulesSupport::present(to->populationTrack()).changeIncomeIndexForResourceType(toResourceType, 1);
    // Each call may shuffle the reputation pool, so swapping the two lines could give a different
    // pool from the same random state.
    placeAmbassador(*to, *from, logicRandom, model);
    placeAmbassador(*from, *to, logicRandom, model);
}

// Each ambassador goes back to its owner, in both directions, before the tracks are optimized, so
// that the optimizing sees the freed slots.
void StandardGameRules::breakAlliance(const Ptr<PlayerColor>& traitorPlayerColor, const Ptr<PlayerColor>& toPlayerColor,
                                      const Ptr<GameModel>& gameModel) {
    auto& model = RulesSupport::present(gameModel);
    removeAmbassadorForPlayerColor(traitorPlayerColor, toPlayerColor, gameModel);
    removeAmbassadorForPlayerColor(toPlayerColor, traitorPlayerColor, gameModel);
    RulesSupport::present(RulesSupport::playerModelFor(traitorPlayerColor, model)->reputationTrack())
        .optimizeReputationTilesOnReputationTrack();
    RulesSupport::present(RulesSupport::playerModelFor(toPlayerColor, model)->reputationTrack())
        .optimizeReputationTilesOnReputationTrack();
    // From now on possiblePlayerColorsToAlliance refuses this colour, both as the one who invites
    // and as the one invited, until the field names someone else.
    model.setTraitorPlayerColor(traitorPlayerColor);
}

// The first colour is the tile's owner, the second the player on whose track it lies. The tile
// returns to the owner's unplaced ambassadors, from where placeAmbassador can hand it out again.
// If there is no such tile, nothing changes.
void StandardGameRules::removeAmbassadorForPlayerColor(const Ptr<PlayerColor>& playerColorToRemove,
                                                       const Ptr<PlayerColor>& inPlayerColor,
                                                       const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    auto holder = RulesSupport::playerModelFor(inPlayerColor, model);
    auto& track = RulesSupport::present(holder->reputationTrack());
    const auto& slots = RulesSupport::present(track.reputationTrack());
    for (int32_t i = 0; i < slots.size(); ++i) {
        auto ambassador = std::dynamic_pointer_cast<AmbassadorTile>(slots.at(i));
        if (!ambassador || ambassador->ownerColor() != playerColorToRemove) continue;
        auto owner = RulesSupport::playerModelFor(playerColorToRemove, model);
        RulesSupport::present(owner->ambassadors()).add(ambassador);
        track.setReputationTile(nullptr, i);
        return;
    }
}

bool StandardGameRules::isDiplomacyAvailableForGameMode(const Ptr<GameModel>& gameModel) {
    // Three players give false, four give true. Player models are counted, so a player marked as
    // loser still counts.
    return RulesSupport::present(RulesSupport::present(gameModel).playerModels()).size() > 3;
}

// Collects owners of neighbouring sectors joined by a full wormhole who are not in conflict with
// the player and could make the exchange themselves. The result list is filled in place and
// returned.
auto StandardGameRules::possiblePlayerColorsToAlliance(const Ptr<PlayerColor>& playerColor,
                                                       const Ptr<GameModel>& gameModel,
                                                       const TypedListPtr<PlayerColor>& result)
    -> TypedListPtr<PlayerColor> {
    const GameModel& model = RulesSupport::present(gameModel);
    auto player = RulesSupport::playerModelFor(playerColor, model);
    // If the player cannot ally at all, the argument comes back untouched, so a caller who passed
    // null gets null rather than an empty list.
    if (!hasAnyCube(*player) || !canExchangeAmbassador(*player) || !isDiplomacyAvailableForGameMode(gameModel) ||
        model.traitorPlayerColor() == playerColor) {
        return result;
    }
    TypedListPtr<PlayerColor> colors = result ? result : TypedList<PlayerColor>::create();
    auto inConflict = playerColorsInConflict(playerColor, gameModel);
    const auto& refused = RulesSupport::present(player->playerColorsAskedAboutAllianceInRound());
    const auto& ownTrack = RulesSupport::present(player->reputationTrack());
    const auto& board = RulesSupport::present(model.boardModel());
    const auto& sectors = RulesSupport::present(board.sectors());
    for (int32_t i = 0; i < sectors.size(); ++i) {
        auto sector = sectors.at(i);
        if (!sector || sector->ownerColor() != playerColor) continue;
        auto hex = board.hexModelForSectorNumber(sector->sectorNumber());
        if (!hex) continue;
        for (const auto& direction : HexDirection::all()) {
            auto neighbour = hex->hexModelForDirection(*direction);
            if (!neighbour || !neighbour->sector()) continue;
            const auto& other = neighbour->sector()->ownerColor();
            if (!other || other == playerColor) continue;
            if (inConflict && inConflict->contains(Value(other))) continue;
            // Both halves of the wormhole, whatever the player has researched.
            if (!sector->isWormHoleForHexDirection(*direction) ||
                !neighbour->sector()->isWormHoleForHexDirection(*direction->invert())) {
                continue;
            }
            // Two players may touch at several borders, yet each colour is listed once.
            if (colors->contains(Value(other))) continue;
            auto invited = RulesSupport::playerModelFor(other, model);
            // The same demands as on the inviter, plus no ambassador of theirs on the player's
            // track yet and no earlier question this round.
            if (!canExchangeAmbassador(*invited) || ownTrack.doesExistAmbassadorFromPlayerColor(other) ||
                model.traitorPlayerColor() == other || refused.contains(Value(other)) || !hasAnyCube(*invited)) {
                continue;
            }
            colors->add(other);
        }
    }
    return colors;
}

// Gives null, not an empty list, when no track has a cube left.
auto StandardGameRules::possibleResourcesInAllianceForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                  const Ptr<GameModel>& gameModel)
    -> TypedListPtr<ResourceType> {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    TypedListPtr<ResourceType> result;
    for (const auto& resourceType : ResourceType::all()) {
        if (!hasCube(*player, resourceType)) continue;
        if (!result) result = TypedList<ResourceType>::create();
        result->add(resourceType);
    }
    return result;
}

// Looks at sectors the player owns or has ships in, and names everyone met there. If A owns a
// sector with ships of B and has ships in a sector owned by C, the result for A is B and C. Gives
// null when nobody is met.
auto StandardGameRules::playerColorsInConflict(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel)
    -> TypedListPtr<PlayerColor> {
    const GameModel& model = RulesSupport::present(gameModel);
    const PlayerColor& color = RulesSupport::present(playerColor);
    const auto& sectors = RulesSupport::present(RulesSupport::present(model.boardModel()).sectors());
    TypedListPtr<PlayerColor> result;
    auto join = [&](const Ptr<PlayerColor>& other) {
        // A missing owner, the player and the ancients never count as opponents, so ancients in a
        // sector do not bar an alliance.
        if (!other || other == playerColor || other == PlayerColor::Ancient()) return;
        if (!result) result = TypedList<PlayerColor>::create();
        if (!result->contains(Value(other))) result->add(other);
    };
    for (int32_t i = 0; i < sectors.size(); ++i) {
        auto sector = sectors.at(i);
        if (!sector) continue;
        bool owned = sector->ownerColor() == playerColor;
        // Fights between others in sectors where the player has no stake are left out.
        if (!owned && sector->allShipsPerPlayer(color) == 0) continue;
        if (!owned) join(sector->ownerColor());
        auto withShips = sector->playersColorsWithAnyShips();
        for (int32_t c = 0; c < withShips->size(); ++c) join(withShips->at(c));
    }
    return result;
}

}  // namespace tavimore::logic
