// The rules of influence, take control and colonization.
#include "tavimore/logic/StandardGameRules.h"

#include <string>

#include "orvik/collection/CollectionUtil.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/comparator/HexModelBySectorNumberComparator.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"

namespace tavimore::logic {

using model::ModelUtil;
using model::board::sector::Orbital;
using model::board::sector::Planet;
using model::board::sector::PopulationPlace;
using model::research::technology::TechnologyFactory;
using runtime::Value;

namespace {

// The hex of a hex index; a type error off the board.
std::shared_ptr<model::board::HexModel> hexAt(int32_t hexIndex, const model::GameModelNode& gameModel) {
    auto hex = RulesSupport::present(gameModel.boardModel()).hexModelForIndex(hexIndex);
    // Callers dereference the returned hex at once, so an unknown index has to end here instead of
    // going out as null.
    if (!hex) throw runtime::error::TypeError("no hex model at hex index " + std::to_string(hexIndex));
    return hex;
}

bool hasTechnology(const std::shared_ptr<model::PlayerColor>& color, const std::string& name,
                   const model::GameModelNode& gameModel) {
    return RulesSupport::present(RulesSupport::playerModelFor(color, gameModel)->technologyTrack())
        .hasTechnologyWithName(name);
}

// The hex that holds a placed sector.
GameRulesNode::Ptr<GameRulesNode::HexModel> hexOfSector(const GameRulesNode::Sector& sector,
                                                        const GameRulesNode::GameModel& gameModel) {
    // The lookup goes by sector number, so the sector must already lie on the board; for one that
    // does not, the null check below raises the error.
    auto hex = RulesSupport::present(gameModel.boardModel()).hexModelForSectorNumber(sector.sectorNumber());
    if (!hex) RulesSupport::throwNullReference();
    return hex;
}

// Hexes are matched by their index and not by pointer, and null entries are passed over.
bool containsHexIndex(const GameRulesNode::TypedList<GameRulesNode::HexModel>& hexes, int32_t hexIndex) {
    for (const auto& hex : hexes) {
        if (hex && hex->idx() == hexIndex) return true;
    }
    return false;
}

// The technology an advanced population place of that resource needs.
const std::string& advancedTechnologyFor(const GameRulesNode::ResourceType& resourceType) {
    // Resource types are compared by address, which relies on one shared object per type.
    // Materials and money are named; whatever else comes in falls through to the labs technology,
    // so a further resource type would need its own line here.
    if (&resourceType == model::ResourceType::Materials().get()) return TechnologyFactory::advancedMiningTechnology();
    if (&resourceType == model::ResourceType::Money().get()) return TechnologyFactory::advancedEconomyTechnology();
    return TechnologyFactory::advancedLabsTechnology();
}

// A disc of the player's track goes onto the hex's sector.
void placeDisc(int32_t hexIndex, const GameRulesNode::Ptr<GameRulesNode::PlayerColor>& playerColor,
               const GameRulesNode::Ptr<GameRulesNode::GameModel>& gameModel) {
    // Neither a present owner nor room on the track is tested here. canInfluenceSector and
    // canTakeControlSector hold the tests that belong before this step.
    const auto& model = RulesSupport::present(gameModel);
    auto player = RulesSupport::playerModelFor(playerColor, model);
    RulesSupport::present(hexAt(hexIndex, model)->sector()).setOwnerColor(playerColor);
    auto& track = RulesSupport::present(player->influenceTrack());
    // A disc leaves the track by moving its index up one, say from 4 to 5; removeInfluenceSector
    // moves it down again. The two steps have to stay mirror images, or the track drifts away from
    // the discs placed.
    track.setInfluenceIndex(track.influenceIndex() + 1);
}

}  // namespace

void StandardGameRules::influenceSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                        const Ptr<GameModel>& gameModel) {
    placeDisc(hexIndex, playerColor, gameModel);
}

void StandardGameRules::removeInfluenceSector(int32_t hexIndex, int32_t& populationPlacesToResolve,
                                              int32_t& orbitalsToResolve, const Ptr<PlayerColor>& playerColor,
                                              const Ptr<GameModel>& gameModel) {
    // Both counters are plain outputs. They start from zero whatever the caller left in them, so
    // they cover this call alone.
    populationPlacesToResolve = 0;
    orbitalsToResolve = 0;
    const GameModel& model = RulesSupport::present(gameModel);
    auto player = RulesSupport::playerModelFor(playerColor, model);
    auto& population = RulesSupport::present(player->populationTrack());
    Sector& sector = RulesSupport::present(hexAt(hexIndex, model)->sector());
    const auto& planets = RulesSupport::present(sector.planets());
    for (int32_t p = 0; p < planets.size(); ++p) {
        const auto& planet = ModelUtil::requiredAt(planets, p);
        bool isOrbital = std::dynamic_pointer_cast<Orbital>(planet) != nullptr;
        for (const auto& place : RulesSupport::present(planet->populationPlaces())) {
            if (!RulesSupport::present(place).isOccupied()) continue;
            // The place is emptied before it is known where its cube goes. For a cube that cannot
            // be put back here, the two counters are the sole record, so the caller has to settle
            // them.
            place->setIsOccupied(false);
            const auto& accepted = RulesSupport::present(place->acceptedResourcesTypes());
            // The orbital test comes before the one for a single accepted resource, so an occupied
            // orbital place is left to the caller whatever it accepts.
            if (isOrbital) {
                ++orbitalsToResolve;
            } else if (accepted.size() == 1) {
                // A cube of one resource goes home, unless its track is full.
                const auto& resourceType = accepted.at(0);
                // The index may fall as low as -1. With two occupied places of one resource and
                // the index at 0, the first lowers it to -1, and the second fails this test and is
                // counted for the caller.
                if (population.incomeIndexForResourceType(resourceType) > -1) {
                    population.changeIncomeIndexForResourceType(resourceType, -1);
                } else {
                    ++populationPlacesToResolve;
                }
            } else {
                // A place that does not accept exactly one resource gives no single track to
                // return the cube to, so the choice goes to the caller.
                ++populationPlacesToResolve;
            }
        }
    }
    // The owner is cleared without a look at who it was, so playerColor must be the sector's
    // owner; otherwise one player's track would move for another player's disc.
    sector.setOwnerColor(nullptr);
    auto& track = RulesSupport::present(player->influenceTrack());
    track.setInfluenceIndex(track.influenceIndex() - 1);
}

// Carries out what canColonizeHexIndex allows and repeats none of its tests. The place, the
// population track and the colony ships have to change together.
void StandardGameRules::colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                                 const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                                 const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    auto player = RulesSupport::playerModelFor(playerColor, model);
    RulesSupport::present(resourceType);
    auto place = RulesSupport::present(model.boardModel()).findPopulationPlace(hexIndex, planetIndex,
                                                                              populationPlaceIndex);
    RulesSupport::present(place).setIsOccupied(true);
    // The resource picks the track, which matters for a place that accepts more than one. This is
    // the step up that removeInfluenceSector undoes with -1.
    RulesSupport::present(player->populationTrack()).changeIncomeIndexForResourceType(resourceType, 1);
    // The number of ships left is compared with zero neither here nor in canColonizeHexIndex, so a
    // caller has to know that one remains.
    player->setCurrentColonyShips(player->currentColonyShips() - 1);
}

bool StandardGameRules::canInfluenceSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                           const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const auto& track = RulesSupport::present(RulesSupport::playerModelFor(playerColor, model)->influenceTrack());
    // Room on the track is tested first, which spares the walk over the board. With a maximum of
    // 10, index 9 passes, since 10 is not above 10, and index 10 is refused.
    if (track.influenceIndex() + 1 > track.influenceMaxIndex()) return false;
    // The list is shared with canTakeControlSector and the query just appends to it, so it has to
    // be empty first; a query that ended in an exception may have left hexes behind.
    const TypedListPtr<HexModel>& scratch = scratchHexModels();
    scratch->clear();
    hexesToInfluenceByPlayerColor(playerColor, gameModel, scratch);
    bool found = containsHexIndex(*scratch, hexIndex);
    // The node keeps no hex of the model beyond the query.
    scratch->clear();
    return found;
}

// Overwrites the owner and takes a disc from the new one. The former owner's track is not touched,
// so removeInfluenceSector has to run for that player before this call; run afterwards, it would
// clear the new owner.
void StandardGameRules::takeControlSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                          const Ptr<GameModel>& gameModel) {
    placeDisc(hexIndex, playerColor, gameModel);
}

auto StandardGameRules::hexesToTakeControl(const Ptr<GameModel>& gameModel, const TypedListPtr<HexModel>& result)
    -> TypedListPtr<HexModel> {
    const GameModel& model = RulesSupport::present(gameModel);
    // A list passed in is filled further, not cleared, and is the one returned; without one a new
    // list is made.
    TypedListPtr<HexModel> hexes = result ? result : TypedList<HexModel>::create();
    const auto& sectors = RulesSupport::present(RulesSupport::present(model.boardModel()).sectors());
    for (int32_t i = 0; i < sectors.size(); ++i) {
        const auto& sector = ModelUtil::requiredAt(sectors, i);
        // Colour order puts the ancients first when they are there.
        auto colors = sector->playersColorsWithAnyShips();
        const auto& owner = sector->ownerColor();
        bool listed = false;
        // One colour alone may take a sector that nobody owns, or one owned by somebody else once
        // its population is gone. Its own sector is not listed, and neither is a sector held by
        // ancients alone.
        if (colors->size() == 1) {
            auto color = colors->at(0);
            if (color != PlayerColor::Ancient()) {
                listed = !owner || (owner != color && !sector->isAnyPopulationPlaceOccupied());
            }
        } else if (colors->size() == 2 && !owner && colors->at(0) == PlayerColor::Ancient()) {
            // Two colours count in one case: ancients and a player who may stand with them, in an
            // unowned sector. Since the ancients sit at 0, the player is at 1. Three or more
            // colours fall through unlisted.
            listed = canPlayerStandWithAncientOnSector(colors->at(1), sector, gameModel);
        }
        if (listed) hexes->add(hexOfSector(*sector, model));
    }
    // The sort covers the whole list, so hexes the caller had put in before are reordered too.
    orvik::collection::CollectionUtil::sort(*hexes, hexModelBySectorNumberComparator());
    return hexes;
}

auto StandardGameRules::hexesToInfluenceByPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                      const Ptr<GameModel>& gameModel,
                                                      const TypedListPtr<HexModel>& result) -> TypedListPtr<HexModel> {
    const GameModel& model = RulesSupport::present(gameModel);
    const PlayerColor& color = RulesSupport::present(playerColor);
    TypedListPtr<HexModel> hexes = result ? result : TypedList<HexModel>::create();
    // None of the other colours' ships, or ancients alone that the player may stand with.
    auto othersLeaveFree = [&](const Ptr<HexModel>& hex) {
        auto colors = hex->sector()->playersColorsWithAnyShips();
        int32_t others = 0;
        Ptr<PlayerColor> other;
        for (int32_t i = 0; i < colors->size(); ++i) {
            auto c = colors->at(i);
            if (c == playerColor) continue;
            ++others;
            // Holds the last other colour seen, so it says something just when the count is 1, as
            // the return below demands.
            other = c;
        }
        if (others == 0) return true;
        return others == 1 && other == PlayerColor::Ancient() &&
               canPlayerStandWithAncientOnHexModel(playerColor, hex, gameModel);
    };
    const auto& sectors = RulesSupport::present(RulesSupport::present(model.boardModel()).sectors());
    for (int32_t i = 0; i < sectors.size(); ++i) {
        const auto& sector = ModelUtil::requiredAt(sectors, i);
        auto hex = hexOfSector(*sector, model);
        bool hasShips = sector->allShipsPerPlayer(color) > 0;
        // A sector opens its neighbours to the player through ownership or through ships; either
        // is enough.
        if (sector->ownerColor() == playerColor || hasShips) {
            for (const auto& direction : model::board::HexDirection::all()) {
                auto neighbour = hex->hexModelForDirection(*direction);
                // A hex that has no sector, or whose sector has an owner, the player included,
                // cannot take a disc.
                if (!neighbour || !neighbour->sector() || neighbour->sector()->ownerColor()) continue;
                if (!othersLeaveFree(neighbour)) continue;
                if (!isConnectionWithSector(sector, direction, playerColor, gameModel)) continue;
                // Two of the player's sectors can border the same hex, so it may have been added
                // already.
                if (hexes->contains(Value(neighbour))) continue;
                hexes->add(neighbour);
            }
        }
        // The player's ships can also claim the hex they stand on, with no connection needed. It
        // may be in the list already as the neighbour of a sector handled before.
        if (!sector->ownerColor() && hasShips && othersLeaveFree(hex) && !hexes->contains(Value(hex))) {
            hexes->add(hex);
        }
    }
    return hexes;
}

bool StandardGameRules::canColonizeHexIndex(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                                            const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                                            const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    // A null colour would equal the null owner of an unclaimed sector in the test below, so it
    // must be ruled out first.
    RulesSupport::present(playerColor);
    const auto& board = RulesSupport::present(model.boardModel());
    auto hex = board.hexModelForIndex(hexIndex);
    if (!hex || !hex->sector() || hex->sector()->ownerColor() != playerColor) return false;
    // Enemy ships bar colonizing only while upkeep is paid.
    if (model.gamePhase() == model::GamePhaseType::Upkeep() && isAnyEnemyOnHexModel(hex, gameModel)) return false;
    const ResourceType& resource = RulesSupport::present(resourceType);
    auto place = board.findPopulationPlace(hexIndex, planetIndex, populationPlaceIndex);
    if (!place || place->isOccupied() || !place->isResourceTypeAccepted(resource)) return false;
    // The technology follows the resource asked for, not the place's list: on an advanced place
    // that takes several resources, money needs the economy technology even if the player holds
    // the mining one.
    if (place->isAdvanced() && !hasTechnology(playerColor, advancedTechnologyFor(resource), model)) {
        return false;
    }
    const auto& population = RulesSupport::present(RulesSupport::playerModelFor(playerColor, model)->populationTrack());
    // Leaves room for the step up that colonize makes. With a size of 12, index 10 passes, as 11
    // is below 12, and index 11 is refused.
    return population.incomeIndexForResourceType(resourceType) + 1 <
           population.incomeSizeForResourceType(resourceType);
}

bool StandardGameRules::canTakeControlSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                             const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const TypedListPtr<HexModel>& scratch = scratchHexModels();
    scratch->clear();
    hexesToTakeControl(gameModel, scratch);
    bool listed = containsHexIndex(*scratch, hexIndex);
    scratch->clear();
    if (!listed) return false;
    // The query knows no player and lists hexes that some colour may take, so the player's own
    // ships there decide. A listed hex holds ships of one colour at most besides the ancients, so
    // having ships there singles that player out.
    return RulesSupport::present(hexAt(hexIndex, model)->sector())
               .allShipsPerPlayer(RulesSupport::present(playerColor)) > 0;
}

// Answers yes or no in spite of its name, and stops at the first sector the player owns.
bool StandardGameRules::hexesWithInfluenceByPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                        const Ptr<GameModel>& gameModel) {
    // Required because a null colour would match an unowned sector and give a false yes.
    RulesSupport::present(playerColor);
    const auto& hexes =
        RulesSupport::present(RulesSupport::present(RulesSupport::present(gameModel).boardModel()).hexModels());
    for (int32_t i = 0; i < hexes.size(); ++i) {
        const auto& sector = ModelUtil::required(hexes.at(i), i).sector();
        if (sector && sector->ownerColor() == playerColor) return true;
    }
    return false;
}

int32_t StandardGameRules::influencesFromSectors(const Ptr<PlayerModel>& playerModel,
                                                 const Ptr<GameModel>& gameModel) {
    const auto& color = RulesSupport::present(playerModel).color();
    // Without a colour the comparison below would count the unowned sectors.
    RulesSupport::present(color);
    const auto& sectors =
        RulesSupport::present(RulesSupport::present(RulesSupport::present(gameModel).boardModel()).sectors());
    int32_t count = 0;
    for (int32_t i = 0; i < sectors.size(); ++i) {
        if (ModelUtil::required(sectors.at(i), i).ownerColor() == color) ++count;
    }
    return count;
}

}  // namespace tavimore::logic
