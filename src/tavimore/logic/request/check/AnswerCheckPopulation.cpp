// The checks of bankruptcy and of population cubes placed back on tracks.
#include <algorithm>
#include <array>
#include <set>

#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/logic/request/check/AnswerCheckSupport.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::request::check {

using S = AnswerCheckSupport;
using model::ResourceType;

namespace {

using Counts = std::array<int64_t, model::player::PlayerModel::RESOURCE_TYPES_COUNT>;
using Targets = orvik::collection::TypedMapPtr<std::shared_ptr<ResourceType>, int32_t>;

// The cubes each track can still take: down to index -1, less the cubes
// already waiting in the graveyard for it.
Counts capacities(const model::player::PlayerModel& player) {
    // For example, an income index of 4 with 2 cubes in the graveyard leaves room for 4 + 1 - 2 =
    // 3; an index of -1 leaves none.
    Counts room{};
    const auto& track = *player.populationTrack();
    for (const auto& type : ResourceType::all()) {
        int64_t free = int64_t{track.incomeIndexForResourceType(type)} + 1 - player.graveyardsResourcesForType(*type);
        // Without the floor at 0, a track with more cubes waiting than free places would lower the
        // summed room of the others.
        room[type->index()] = std::max<int64_t>(0, free);
    }
    return room;
}

// Why the cubes given back do not fit: a count below 0 or beyond a track's
// room, or a sum other than the cubes to place (as far as the tracks take them).
std::string targetsFault(const Targets& targets, int64_t toPlace, const Counts& room, Counts& given) {
    // The caller's counts are cleared first and then filled per track, so bankruptcy can go on to
    // use them. They are complete only when an empty string is returned.
    given = Counts{};
    std::string why;
    if (targets) {
        targets->forEach([&](const std::shared_ptr<ResourceType>& type, const int32_t& count) {
            // The callback has no way to end the walk, so the first fault is kept and later
            // entries are passed over.
            if (!why.empty()) return;
            if (!type) {
                why = "a cube goes to no track";
            } else if (count < 0) {
                // A negative count has to be refused by itself: 3 on one track and -1 on another
                // would otherwise sum to a plausible 2.
                why = "a negative count of cubes goes to " + type->toString();
            } else {
                given[type->index()] += count;
            }
        });
    }
    if (!why.empty()) return why;
    int64_t sum = 0;
    int64_t roomSum = 0;
    for (const auto& type : ResourceType::all()) {
        if (given[type->index()] > room[type->index()]) {
            return "the " + type->toString() + " track cannot take " + std::to_string(given[type->index()]) + " cubes";
        }
        sum += given[type->index()];
        roomSum += room[type->index()];
    }
    // With 5 cubes to place and tracks that take 2 and 1, 3 are expected: the tracks must be
    // filled and the other 2 cubes stay unplaced. When nothing is expected, an absent map passes,
    // as its sum is 0.
    int64_t expected = std::min(toPlace, roomSum);
    if (sum != expected) return std::to_string(sum) + " cubes placed of " + std::to_string(expected);
    return {};
}

}  // namespace

// First makes sure the answer still describes the task that was sent, then leaves the placing
// itself to targetsFault.
std::string AnswerCheck::cleanupPopulation(const Request& asked, const Request& answer, const ColorPtr& color,
                                           const ModelPtr& gameModel, GameRulesNode&) {
    const auto& sent = static_cast<const cleanup::CleanupPopulationRequest&>(asked);
    const auto& given = static_cast<const cleanup::CleanupPopulationRequest&>(answer);
    const auto& sentColors = sent.ambassadorColors();
    const auto& givenColors = given.ambassadorColors();
    // The colour lists must be both absent or both present with equal size; an absent list and an
    // empty one do not match. The size test also keeps the index of the loop below valid for both
    // lists.
    bool sameColors = !sentColors == !givenColors && (!sentColors || sentColors->size() == givenColors->size());
    for (int32_t i = 0; sameColors && sentColors && i < sentColors->size(); ++i) {
        sameColors = sentColors->at(i) == givenColors->at(i);
    }
    if (given.populationCount() != sent.populationCount() || given.orbitalCount() != sent.orbitalCount() ||
        !sameColors) {
        return "the cubes to place are not the ones sent";
    }
    auto player = gameModel->playerModelForColor(color);
    Counts placed{};
    // Population and orbital cubes are judged as one sum, widened before the addition so that it
    // cannot overflow 32 bits.
    return targetsFault(given.populationTargets(), int64_t{sent.populationCount()} + sent.orbitalCount(),
                        capacities(*player), placed);
}

// Counts the cubes that the given-up sectors free, then requires them to be placed on the tracks
// by the same rule as in a cleanup. With no hexes given up, no cubes may be placed.
std::string AnswerCheck::bankruptcy(const Request&, const Request& answer, const ColorPtr& color,
                                    const ModelPtr& gameModel, GameRulesNode&) {
    const auto& given = static_cast<const upkeep::BankruptcyRequest&>(answer);
    auto player = gameModel->playerModelForColor(color);
    const auto& removals = given.hexIndexesToRemove();
    // The cubes freed, and those of places that take one resource only.
    int64_t freed = 0;
    Counts single{};
    std::set<int32_t> seen;
    for (int32_t i = 0; removals && i < removals->size(); ++i) {
        int32_t hexIndex = 0;
        if (!S::intAt(*removals, i, hexIndex)) return "a hex given up is not a hex index";
        auto hex = S::hexAt(*gameModel, hexIndex);
        // The insert comes last, so a hex is recorded only once it has proved to be the seat's. A
        // hex named twice fails here; otherwise its cubes would be counted twice.
        if (!hex || !hex->sector() || hex->sector()->ownerColor() != color || !seen.insert(hexIndex).second) {
            return "hex " + S::text(hexIndex) + " is not a sector of the seat";
        }
        for (const auto& planet : *hex->sector()->planets()) {
            for (const auto& place : *planet->populationPlaces()) {
                if (!place || !place->isOccupied()) continue;
                ++freed;
                const auto& accepted = place->acceptedResourcesTypes();
                // Places that accept several resources add to freed only, which leaves the player
                // free to choose the track for those cubes.
                if (accepted && accepted->size() == 1) ++single[accepted->at(0)->index()];
            }
        }
    }
    Counts room = capacities(*player);
    Counts placed{};
    std::string why = targetsFault(given.populationTargets(), freed, room, placed);
    if (!why.empty()) return why;
    // A cube of one resource goes back to its own track while that track has room.
    for (const auto& type : ResourceType::all()) {
        // If 3 cubes come from places of one resource and its track has room for 2, at least 2
        // must go there and the third may go elsewhere. More than the minimum is fine, because
        // cubes from places of several resources may join them.
        if (placed[type->index()] < std::min(single[type->index()], room[type->index()])) {
            return "a " + type->toString() + " cube goes back to another track";
        }
    }
    return {};
}

}  // namespace tavimore::logic::request::check
