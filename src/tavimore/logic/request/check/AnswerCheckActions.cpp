// The checks of the action choice, exploration, influence and colonization.
#include <algorithm>
#include <set>

#include "orvik/collection/TypedList.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/logic/request/check/AnswerCheckSupport.h"
#include "tavimore/logic/state/game/phase/ActionChoice.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

namespace tavimore::logic::request::check {

using S = AnswerCheckSupport;
using model::board::HexDirection;
using model::board::sector::Sector;

// The answer names a position in the seat's availableActions list, read from the live model and
// not from the request. A null list counts as size 0, so any index is refused. With three actions
// offered, 0 to 2 pass while -1 and 3 are refused. The same list is indexed again below, which is
// why the range test has to come first.
std::string AnswerCheck::chooseAction(const Request& asked, const Request& answer, const ColorPtr& color,
                                      const ModelPtr& gameModel, GameRulesNode&) {
    const auto& sent = static_cast<const action::ChooseActionRequest&>(asked);
    const auto& given = static_cast<const action::ChooseActionRequest&>(answer);
    if (given.playerColor() != sent.playerColor()) return "the colour asked is not the one sent";
    const auto& offered = gameModel->playerModelForColor(color)->availableActions();
    int32_t size = offered ? offered->size() : 0;
    if (given.choseActionIndex() < 0 || given.choseActionIndex() >= size) {
        return "action index " + S::text(given.choseActionIndex()) + " is not among the " + S::text(size) +
               " offered";
    }
    // A main action or a reaction takes a disc off the track, which the rules leave to the seats.
    auto action = std::dynamic_pointer_cast<model::speciesability::ActionSpeciesAbility>(
        offered->at(given.choseActionIndex()));
    // A disc is left while influenceIndex is below influenceMaxIndex: at 4 of 5 a main action
    // fits, at 5 of 5 it is refused. The cast gives null for an offered ability of another class,
    // and the disc rule is then skipped.
    const auto& track = *gameModel->playerModelForColor(color)->influenceTrack();
    if (action && state::game::phase::ActionChoice::isMainAction(*action) &&
        track.influenceIndex() >= track.influenceMaxIndex()) {
        return "no influence disc is left for a main action";
    }
    // The empty text is the sign for "fits" in each of these functions, so every refusal has to
    // return some words.
    return {};
}

// The asked request is not used here, as what may be explored is worked out afresh from the chosen
// ability and the rules. The order is hex, then sector, then rotation, then control, and each step
// relies on the one before it.
std::string AnswerCheck::explore(const Request&, const Request& answer, const ColorPtr& color,
                                 const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& given = static_cast<const action::ExploreRequest&>(answer);
    auto player = gameModel->playerModelForColor(color);
    auto ability = S::lastAction<model::speciesability::ExploreSpeciesAbility>(*player);
    if (!ability) return "the seat has not chosen an exploration";
    // Nothing drawn, nothing changed.
    if (given.isCanceled() && given.hexIndex() == 0) return {};
    // This test stands before the second look at isCanceled on purpose: a cancelled answer that
    // names a hex, say 7, must still name one that could be explored.
    if (S::explorableHexes(color, gameModel, rules).count(given.hexIndex()) == 0) {
        return "hex " + S::text(given.hexIndex()) + " cannot be explored";
    }
    if (given.isCanceled()) return {};

    std::shared_ptr<Sector> tile;
    // The answer's class decides where the sector comes from. With many sectors the answer picks
    // one of those drawn by its number; otherwise the rules name the single sector and the answer
    // has no say in it.
    if (const auto* many = dynamic_cast<const action::ExploreWithManySectorsRequest*>(&given)) {
        const auto& selected = many->selectedSectorNumbers();
        // Keeping none of the drawn sectors is legal, and rotation and control are then not looked
        // at.
        if (!selected || selected->isEmpty()) return {};
        int32_t number = 0;
        // The size is tested first, so intAt reads entry 0 of a list that holds exactly one entry.
        // It also fills in the number that the search below compares.
        if (selected->size() > 1 || !S::intAt(*selected, 0, number)) return "one drawn sector may be kept, no more";
        auto drawn = rules.sectorsToExploreForHexIndex(given.hexIndex(), ability->sectorsToChoose(), gameModel);
        for (const auto& candidate : *drawn) {
            if (candidate->sectorNumber() == number) tile = candidate;
        }
        if (!tile) return "sector " + S::text(number) + " is not among those drawn";
    } else {
        tile = rules.sectorToExploreForHexIndex(given.hexIndex(), gameModel);
    }
    // The null test must come before the search, because the refusal below calls toString on the
    // direction.
    if (!given.hexDirection()) return "the placed sector has no rotation";
    auto rotations = S::legalRotations(*tile, given.hexIndex(), color, gameModel, rules);
    if (std::find(rotations.begin(), rotations.end(), given.hexDirection()) == rotations.end()) {
        return "rotation " + given.hexDirection()->toString() + " joins the sector to nothing explored from";
    }
    if (given.isTakeControl()) {
        const auto& track = *player->influenceTrack();
        // Control costs one disc, so the next index must still lie on the track: index 4 with
        // maximum 5 gives 5 and passes, index 5 gives 6 and is refused.
        if (track.influenceIndex() + 1 > track.influenceMaxIndex()) return "no influence disc is left";
        if (tile->allShipsPerPlayer(*model::PlayerColor::Ancient()) > 0 &&
            !rules.canPlayerStandWithAncientOnSector(color, tile, gameModel)) {
            return "the sector is held by ancients";
        }
    }
    return {};
}

// Every move is first asked of the rules or the owner test and then made on the copy, so a later
// move is judged by the board the earlier ones leave. Removals run before additions, so an added
// disc is judged with the removed ones already off the board.
std::string AnswerCheck::influence(const Request&, const Request& answer, const ColorPtr& color,
                                   const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& given = static_cast<const action::InfluenceRequest&>(answer);
    auto player = gameModel->playerModelForColor(color);
    auto ability = S::lastAction<model::speciesability::InfluenceSpeciesAbility>(*player);
    if (!ability) return "the seat has not chosen an influence action";
    const auto& removals = given.hexIndexesToRemove();
    const auto& additions = given.hexIndexesToAdd();
    // The factor caps each list on its own: with a factor of 2, two removals and two additions fit
    // together, but three of either are refused. A null list counts as empty.
    if ((removals ? removals->size() : 0) > ability->influenceFactor() ||
        (additions ? additions->size() : 0) > ability->influenceFactor()) {
        return "more than " + S::text(ability->influenceFactor()) + " discs are moved";
    }
    auto copy = S::tryOut(*gameModel);
    std::set<int32_t> removed;
    for (int32_t i = 0; removals && i < removals->size(); ++i) {
        int32_t hexIndex = 0;
        if (!S::intAt(*removals, i, hexIndex)) return "a removal is not a hex index";
        auto hex = S::hexAt(*copy, hexIndex);
        // The insert stands last in the chain, so an index is recorded once its hex has proved to
        // be the seat's own, and naming that hex a second time is refused.
        if (!hex || !hex->sector() || hex->sector()->ownerColor() != color || !removed.insert(hexIndex).second) {
            return "hex " + S::text(hexIndex) + " holds no disc of the seat";
        }
        // The rules call takes these two variables, but the check does not read them afterwards.
        int32_t places = 0;
        int32_t orbitals = 0;
        rules.removeInfluenceSector(hexIndex, places, orbitals, color, copy);
    }
    for (int32_t i = 0; additions && i < additions->size(); ++i) {
        int32_t hexIndex = 0;
        if (!S::intAt(*additions, i, hexIndex)) return "an addition is not a hex index";
        // Additions need no set of hexes seen: a hex named twice is put to the rules again after
        // the first disc has been placed on the copy.
        if (!rules.canInfluenceSector(hexIndex, color, copy)) {
            return "hex " + S::text(hexIndex) + " cannot be influenced";
        }
        rules.influenceSector(hexIndex, color, copy);
    }
    return {};
}

// The ship count is fixed by the request and may not be changed by the answer. A cancelled answer
// or a null list places nothing and fits.
std::string AnswerCheck::colonize(const Request& asked, const Request& answer, const ColorPtr& color,
                                  const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& sent = static_cast<const action::ColonizeRequest&>(asked);
    const auto& given = static_cast<const action::ColonizeRequest&>(answer);
    if (given.colonyShipsCount() != sent.colonyShipsCount()) return "the colony ship count is not the one sent";
    if (given.isCanceled() || !given.colonizations()) return {};
    const auto& entries = *given.colonizations();
    // Each entry uses one colony ship, so three cubes for two ships are refused before the model
    // is copied. Using fewer ships than offered is fine.
    if (entries.size() > sent.colonyShipsCount()) {
        return S::text(entries.size()) + " cubes for " + S::text(sent.colonyShipsCount()) + " colony ships";
    }
    if (entries.isEmpty()) return {};
    auto copy = S::tryOut(*gameModel);
    for (const auto& entry : entries) {
        if (!entry) return "a colonization is missing";
        // A missing resource type is caught before the rules are asked. It ends in the same
        // refusal, so the message goes through nameOf and does not call toString on a type that
        // may be null.
        if (!entry->resourceType() ||
            !rules.canColonizeHexIndex(entry->hexIndex(), entry->planetIndex(), entry->populationPlaceIndex(),
                                       entry->resourceType(), color, copy)) {
            return "place " + S::text(entry->populationPlaceIndex()) + " of planet " + S::text(entry->planetIndex()) +
                   " on hex " + S::text(entry->hexIndex()) + " cannot take a " + S::nameOf(entry->resourceType()) +
                   " cube";
        }
        // The cube is placed on the copy before the next entry is asked about, so two cubes for
        // the same place are not both judged against an empty one.
        rules.colonize(entry->hexIndex(), entry->planetIndex(), entry->populationPlaceIndex(), entry->resourceType(),
                       color, copy);
    }
    return {};
}

}  // namespace tavimore::logic::request::check
