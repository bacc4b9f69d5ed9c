// The rules of clean-up and end of game.
#include "tavimore/logic/StandardGameRules.h"

#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic {

using orvik::collection::ArrayList;
using runtime::Value;

// Closes a round: the first player to have passed becomes the starter and the current player, then
// histories, alliance questions and the pass order are wiped for the next round. If nobody passed,
// the order stays as it is.
void StandardGameRules::cleanUpAfterTurn(const Ptr<GameModel>& gameModel) {
    auto& model = RulesSupport::present(gameModel);
    const auto& order = RulesSupport::present(model.playerOrder());
    const auto& passed = RulesSupport::present(model.passOrder());
    if (!passed.isEmpty()) {
        // Only who starts changes; the cyclic order stays.
        int32_t start = order.indexOf(Value(passed.at(0)));
        // A start of 0 needs no rotation, and a colour missing from the order gives no positive
        // index. With order A, B, C and C first to pass, start is 2, so indexes 2, 0, 1 are taken:
        // C, A, B.
        if (start > 0) {
            auto rotated = TypedList<PlayerColor>::create(order.size());
            for (int32_t i = 0; i < order.size(); ++i) rotated->add(order.at((start + i) % order.size()));
            model.setPlayerOrder(rotated);
        }
    }
    // Fetched again, because the setter above may have replaced the list that order refers to.
    const auto& newOrder = RulesSupport::present(model.playerOrder());
    model.setCurrentPlayerColor(newOrder.isEmpty() ? nullptr : newOrder.at(0));
    for (const auto& player : RulesSupport::present(model.playerModels())) {
        RulesSupport::present(player).clearHistory();
        RulesSupport::present(player->playerColorsAskedAboutAllianceInRound()).clear();
    }
    // Emptied last, as the rotation above still reads its first entry.
    RulesSupport::present(model.passOrder()).clear();
}

// The maximal round is still played: with a maximum of 9 the game goes on in round 9 and is over
// at 10. Fewer than two colours in the player order end it as well.
bool StandardGameRules::isGameFinished(const Ptr<GameModel>& gameModel) {
    const auto& model = RulesSupport::present(gameModel);
    return model.currentRound() > model.maximalRound() || RulesSupport::present(model.playerOrder()).size() < 2;
}

// Takes a player out of play but keeps the player model, marked as loser. The order of steps
// matters at the end, where the next player is found before the colour leaves the player order.
void StandardGameRules::finishGameForPlayerModel(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    auto& model = RulesSupport::present(gameModel);
    auto player = RulesSupport::playerModelFor(playerColor, model);
    player->setLoser(true);

    const auto& sectors = RulesSupport::present(RulesSupport::present(model.boardModel()).sectors());
    for (int32_t i = 0; i < sectors.size(); ++i) {
        auto& sector = RulesSupport::present(sectors.at(i));
        if (sector.ownerColor() == playerColor) {
            const auto& planets = RulesSupport::present(sector.planets());
            for (int32_t p = 0; p < planets.size(); ++p) {
                const auto& planet = planets.at(p);
                for (const auto& place : RulesSupport::present(RulesSupport::present(planet).populationPlaces())) {
                    RulesSupport::present(place).setIsOccupied(false);
                }
            }
            sector.setOwnerColor(nullptr);
            sector.resetSpaceStructures();
        }
        // Outside the owner check, since the player can have ships in sectors held by others.
        for (const auto& shipType : ShipType::all()) {
            if (sector.shipsPerPlayerAndType(*playerColor, *shipType) > 0) sector.setShips(0, *playerColor, *shipType);
        }
    }

    // A copy: the returns empty slots of the track being walked.
    auto& track = RulesSupport::present(player->reputationTrack());
    auto slots = std::static_pointer_cast<TypedList<model::reputation::ReputationTileAbstract>>(
        RulesSupport::present(track.reputationTrack()).clone());
    for (int32_t i = 0; i < slots->size(); ++i) {
        auto ambassador = std::dynamic_pointer_cast<model::reputation::AmbassadorTile>(slots->at(i));
        // Empty slots and plain reputation tiles give null in the cast and have nothing to return.
        if (!ambassador) continue;
        const auto& other = ambassador->ownerColor();
        removeAmbassadorForPlayerColor(playerColor, other, gameModel);
        removeAmbassadorForPlayerColor(other, playerColor, gameModel);
        // The ally's cube that stood for its ambassador goes home too (to the
        // first track that takes it), or the ally would lose it for good.
        auto ally = RulesSupport::playerModelFor(other, model);
        ResourceCounts returned{};
        assignResourcesWithCount(1, *allowedResourcesForPopulationPlaces(), returned, ally);
        for (const auto& type : model::ResourceType::all()) {
            if (returned[type->index()] == 0) continue;
            // The count is negated, so the index moves back, opposite to the step of 1 forward in
            // formAlliance.
            RulesSupport::present(ally->populationTrack())
                .changeIncomeIndexForResourceType(type, -returned[type->index()]);
        }
    }

    const auto& order = RulesSupport::present(model.playerOrder());
    // For A, B, C with C leaving, position is 2 and (2 + 1) % 3 gives index 0, so A is next. With
    // fewer than two colours nobody can follow.
    if (order.size() >= 2) {
        int32_t position = order.indexOf(Value(playerColor));
        model.setCurrentPlayerColor(order.at((position + 1) % order.size()));
    } else {
        model.setCurrentPlayerColor(nullptr);
    }
    model.removePlayerColorFromPlayerOrder(playerColor);
    model.removePlayerColorFromPassOrder(playerColor);
}

int32_t StandardGameRules::countOfNewTechnologiesForCleanupPhase(const Ptr<GameModel>& gameModel) {
    // Indexed by seats minus two: four players give index 2 and so 7. Seat counts outside two to
    // six give 0, which keeps the lookup inside the table.
    static constexpr int32_t kBySeats[] = {4, 6, 7, 8, 9};
    const auto& players = RulesSupport::present(RulesSupport::present(gameModel).playerModels());
    int32_t seats = players.size();
    return seats >= 2 && seats <= 6 ? kBySeats[seats - 2] : 0;
}

// Moves technologies from the front of the deck to the research track and stops early when the
// deck runs out: asked for 7 with 5 left, it moves 5. lastAddedTechnologies ends up with just this
// batch, empty if nothing was drawn.
void StandardGameRules::refreshResearchTrack(int32_t countOfNewTechnologies, const Ptr<GameModel>& gameModel) {
    auto& model = RulesSupport::present(gameModel);
    auto& deck = RulesSupport::present(model.technologiesInDeck());
    // A copy: the deck shrinks while it is drawn from.
    std::vector<Ptr<Technology>> drawn;
    for (const auto& technology : deck) drawn.push_back(technology);
    auto& lastAdded = RulesSupport::present(model.lastAddedTechnologies());
    lastAdded.clear();
    auto& researchTrack = RulesSupport::present(model.researchTrack());
    for (int32_t i = 0; i < countOfNewTechnologies && i < static_cast<int32_t>(drawn.size()); ++i) {
        const auto& technology = drawn[static_cast<size_t>(i)];
        researchTrack.addTechnology(technology);
        lastAdded.add(Value(technology));
        deck.remove(Value(technology));
    }
}

}  // namespace tavimore::logic
