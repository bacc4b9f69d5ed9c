// The new-game and seat set-up rules on standard games.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/rules/RulesTestSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

using rules_test_support::RulesGame;
using runtime::Value;
using tavimore::logic::StandardGameRules;
using tavimore::model::ResourceType;
using tavimore::model::PlayerColor;
using tavimore::model::player::PlayerModel;
using tavimore::model::ship::ShipType;
using tavimore::model::species::SpeciesFactory;

namespace {

// Goes from the first start sector number of the seat's species to the hex on the board that holds
// that number, and returns the hex's tile. The hex is used without a null check, so the tile must
// already be on the board; the callers here all run setUp first.
tavimore::model::board::sector::SectorPtr startSector(const RulesGame& game, const std::shared_ptr<PlayerColor>& color) {
    int32_t number = game.player(color)->species()->startSectors()->get(0).number();
    return game.model->boardModel()->hexModelForSectorNumber(number)->sector();
}

// Looks the part up by name through the player, then counts how many of it the player holds. A
// name that the player has no part for also gives 0, so a 0 does not tell an unknown name from a
// part that is not stocked.
int32_t partCount(const PlayerModel& player, const std::string& name) {
    auto part = player.shipPartForName(name);
    return part ? player.shipParts()->elementCount(Value(part)) : 0;
}

// The very object is in the list.
bool holds(const orvik::collection::ArrayList& list, const Value& object) {
    // Compares addresses and not values, so a different tile worth the same points does not count
    // as a match.
    for (int32_t i = 0; i < list.size(); ++i) {
        if (list.get(i).get() == object.get()) return true;
    }
    return false;
}

}  // namespace

// Runs one fresh game per seat count and checks the two size rules twice: as returned by the count
// functions, and as the effect that setup has on the deck, the research track and the outer stack.
TEST(SetupRules, TheResearchTrackAndTheOuterStackAreSizedBySeatCount) {
    struct Case {
        size_t seats;
        int32_t technologies;
        int32_t outerSectors;
    };
    // The technologies grow by two per seat from 12 (three seats give 14, six give 20). The outer
    // sectors follow no such step: 5, 10, 14, 16, 18.
    for (const Case& c : {Case{2, 12, 5}, Case{3, 14, 10}, Case{4, 16, 14}, Case{5, 18, 16}, Case{6, 20, 18}}) {
        SCOPED_TRACE(c.seats);
        RulesGame game(c.seats);
        EXPECT_EQ(StandardGameRules::countOfNewTechnologiesForNewGame(game.model), c.technologies);
        EXPECT_EQ(StandardGameRules::countOfOuterSectorsForNewGame(game.model), c.outerSectors);
        // Setup removes technologies from the deck itself, so the old order has to be kept in a
        // copy for the comparisons below.
        auto deckBefore = std::static_pointer_cast<orvik::collection::ArrayList>(game.model->technologiesInDeck()->clone());
        int32_t outerBefore = game.model->outerSectors()->size();
        auto topOuter = game.model->outerSectors()->get(0);
        game.setUp();
        EXPECT_EQ(rules_test_support::researchTrackCount(*game.model), c.technologies);
        // What reaches the research track is moved, not copied: with two seats the deck ends
        // exactly 12 shorter.
        EXPECT_EQ(game.model->technologiesInDeck()->size(), deckBefore->size() - c.technologies);
        // The first technologies of the deck, in deck order, are the ones last added.
        auto expectedAdded = orvik::collection::HashOrderedMultiSet::create();
        // A multiset is used because the same technology can be drawn more than once, and its
        // number of copies has to match too.
        for (int32_t i = 0; i < c.technologies; ++i) expectedAdded->add(deckBefore->get(i));
        EXPECT_TRUE(game.model->lastAddedTechnologies()->equals(Value(expectedAdded)));
        // The count is an upper limit. A stack that is already shorter than it keeps its size and
        // is not filled up.
        EXPECT_EQ(game.model->outerSectors()->size(), std::min(outerBefore, c.outerSectors));
        // The sector at index 0 is the same object as before, so the stack is not shortened from
        // that end.
        EXPECT_EQ(game.model->outerSectors()->get(0).get(), topOuter.get());
        // The full list of outer sectors keeps its length; just the stack for this game is cut
        // down.
        EXPECT_EQ(game.model->allOuterSectors()->size(), outerBefore);
    }
}

TEST(SetupRules, AnyOtherSeatCountMovesNoTechnologyAndEmptiesTheOuterStack) {
    RulesGame game(2);
    // One player model taken away: a game of one.
    game.model->playerModels()->removeAt(1);
    // Both counts follow the number of player models in the game model, not the two seats the game
    // was built with, so removing one model is enough to reach the case outside two to six.
    EXPECT_EQ(StandardGameRules::countOfNewTechnologiesForNewGame(game.model), 0);
    EXPECT_EQ(StandardGameRules::countOfOuterSectorsForNewGame(game.model), 0);
    int32_t deck = game.model->technologiesInDeck()->size();
    game.rules->setup(game.model);
    EXPECT_EQ(rules_test_support::researchTrackCount(*game.model), 0);
    EXPECT_EQ(game.model->technologiesInDeck()->size(), deck);
    // An allowance of 0 is applied like any other limit and removes the whole stack; it does not
    // mean "no limit".
    EXPECT_EQ(game.model->outerSectors()->size(), 0);
}

// Records each seat's numbers, runs setup once for the whole table, then compares every seat with
// its own record. The expectations are differences from the start values, so they hold for species
// with different starting tracks and fleets.
TEST(SetupRules, EachSeatTakesItsStartSectorShipsPopulationAndParts) {
    RulesGame game(game_model_test_support::fullTable());
    // One seat's values before setup. Both arrays are read back by the index() of the resource or
    // ship type.
    struct Before {
        int32_t influence;
        int32_t incomes[3];
        std::vector<int32_t> ships;
    };
    std::vector<Before> before;
    for (const auto& seat : game_model_test_support::fullTable()) {
        auto player = game.player(seat.color);
        Before b{player->influenceTrack()->influenceIndex(), {}, {}};
        for (const auto& type : ResourceType::all()) {
            b.incomes[type->index()] = player->populationTrack()->incomeIndexForResourceType(type);
        }
        // The counts are appended in the order of ShipType::all() but read later by type->index(),
        // so the two orders must agree. The incomes above are stored by index directly and do not
        // depend on the order.
        for (const auto& type : ShipType::all()) b.ships.push_back(player->shipsForType(*type));
        before.push_back(b);
    }
    game.setUp();

    // Walks in step with the seats, so that before[s] belongs to the seat being checked. Both
    // loops go through fullTable() in the same order, and s is raised at the end of the body, so
    // an early continue would break the pairing.
    size_t s = 0;
    for (const auto& seat : game_model_test_support::fullTable()) {
        SCOPED_TRACE(seat.species);
        auto player = game.player(seat.color);
        auto sector = startSector(game, seat.color);
        EXPECT_EQ(sector->ownerColor(), seat.color);
        // Owning the start sector uses one influence disc, which moves the index up by exactly
        // one.
        EXPECT_EQ(player->influenceTrack()->influenceIndex(), before[s].influence + 1);
        // Populating the start sector leaves no colony ship spent: the seat begins with its full
        // number.
        EXPECT_EQ(player->currentColonyShips(), player->maximalColonyShips());
        for (const auto& type : ShipType::all()) {
            // The whole starting fleet stands on the start sector, type by type.
            EXPECT_EQ(sector->shipsPerPlayerAndType(*seat.color, *type), before[s].ships[type->index()]);
        }
        // Every occupied place raised its resource's income index by one.
        int32_t raised[3] = {0, 0, 0};
        for (int32_t p = 0; p < sector->planets()->size(); ++p) {
            auto places = sector->planets()->at(p)->populationPlaces();
            for (int32_t k = 0; k < places->size(); ++k) {
                auto place = places->getAs<tavimore::model::board::sector::PopulationPlace>(k);
                // A place that accepts several resources is counted under the first one in its
                // list, which is the track that setup is expected to raise.
                if (place->isOccupied()) ++raised[place->acceptedResourcesTypes()->getAs<ResourceType>(0)->index()];
            }
        }
        int32_t occupied = 0;
        for (const auto& type : ResourceType::all()) {
            // With two occupied money places, for example, the money index must be two above its
            // recorded value, while a resource without an occupied place must not move.
            EXPECT_EQ(player->populationTrack()->incomeIndexForResourceType(type),
                      before[s].incomes[type->index()] + raised[type->index()]);
            occupied += raised[type->index()];
        }
        // Without this, a start sector with no occupied place would satisfy the income checks with
        // nothing raised.
        EXPECT_GT(occupied, 0);
        // These five parts are stocked for every seat, whatever its species.
        for (const char* part : {"ion-cannon", "electron-computer", "nuclear-drive", "nuclear-source", "hull"}) {
            EXPECT_EQ(partCount(*player, part), 10000) << part;
        }
        ++s;
    }
    // Start technologies that name a part stock it; the others add nothing.
    auto vedeviz = game.player(PlayerColor::Second());
    EXPECT_EQ(partCount(*vedeviz, "plasma-cannon"), 10000);
    EXPECT_EQ(partCount(*vedeviz, "gauss-shield"), 10000);
    EXPECT_EQ(partCount(*game.player(PlayerColor::Fourth()), "positron-computer"), 10000);
    auto zadur = game.player(PlayerColor::Fifth());
    // The size counts different parts, not copies: the five common ones at 10000 each make 5, and
    // one more from a start technology makes 6.
    EXPECT_EQ(zadur->shipParts()->size(), 6);
    // The first seat has none of the extra parts, so it stays at the five common ones.
    EXPECT_EQ(partCount(*game.player(PlayerColor::First()), "plasma-cannon"), 0);
    EXPECT_EQ(game.player(PlayerColor::First())->shipParts()->size(), 5);
}

TEST(SetupRules, AdvancedPlacesAreColonisedOnlyWithTheirTechnology) {
    // Rerudo starts with advanced labs; the others of this table with no advanced technology.
    RulesGame game(game_model_test_support::fullTable());
    game.setUp();
    int32_t advancedOccupied = 0;
    int32_t advancedEmpty = 0;
    for (const auto& seat : game_model_test_support::fullTable()) {
        auto sector = startSector(game, seat.color);
        const auto& track = *game.player(seat.color)->technologyTrack();
        for (int32_t p = 0; p < sector->planets()->size(); ++p) {
            auto places = sector->planets()->at(p)->populationPlaces();
            for (int32_t k = 0; k < places->size(); ++k) {
                auto place = places->getAs<tavimore::model::board::sector::PopulationPlace>(k);
                // An ordinary place needs no technology and is occupied for every seat after
                // setup.
                if (!place->isAdvanced()) {
                    EXPECT_TRUE(place->isOccupied());
                    continue;
                }
                // The place's first accepted resource decides which technology it needs: materials
                // need mining, money needs economy, and whatever remains needs labs.
                auto type = place->acceptedResourcesTypes()->getAs<ResourceType>(0);
                std::string technology = type == ResourceType::Materials() ? "advanced-mining"
                                         : type == ResourceType::Money()   ? "advanced-economy"
                                                                           : "advanced-labs";
                // Checked in both directions: the technology must have led to an occupied place,
                // and its absence must have left the place empty.
                EXPECT_EQ(place->isOccupied(), track.hasTechnologyWithName(technology)) << seat.species;
                (place->isOccupied() ? advancedOccupied : advancedEmpty)++;
            }
        }
    }
    // Both counters must have moved, otherwise the comparison above would have been tried on just
    // one of its two outcomes.
    EXPECT_GT(advancedOccupied, 0);
    EXPECT_GT(advancedEmpty, 0);
}

TEST(SetupRules, AHardComputerSeatStartsWithOneDreadnoughtAndAMediumOneWithItsSpeciesShips) {
    for (const auto& character : {tavimore::model::player::AICharacter::Hard(),
                                  tavimore::model::player::AICharacter::Medium()}) {
        SCOPED_TRACE(character->toString());
        RulesGame game(2);
        auto player = game.player(PlayerColor::First());
        std::vector<int32_t> speciesShips;
        // Taken before the profile changes and before setup, because setup may replace the seat's
        // ships.
        for (const auto& type : ShipType::all()) speciesShips.push_back(player->shipsForType(*type));
        // The profile has to be in place before setUp, which reads the character to choose the
        // starting fleet.
        player->setProfile(std::make_shared<tavimore::model::player::AIPlayerProfile>("computer", character));
        game.setUp();
        auto sector = startSector(game, PlayerColor::First());
        // The lists are indexed by ship type, so the hard character's single 1 at index 2 is its
        // dreadnought and the other three types are 0. The medium character keeps the counts
        // recorded above.
        std::vector<int32_t> expected =
            character == tavimore::model::player::AICharacter::Hard() ? std::vector<int32_t>{0, 0, 1, 0} : speciesShips;
        for (const auto& type : ShipType::all()) {
            // The player's own count and the ships on the start sector must agree, so a replaced
            // fleet has to show up in both places.
            EXPECT_EQ(player->shipsForType(*type), expected[type->index()]);
            EXPECT_EQ(sector->shipsPerPlayerAndType(*PlayerColor::First(), *type), expected[type->index()]);
        }
    }
}

TEST(SetupRules, AVedevizSeatTakesTheTwoTopReputationTiles) {
    RulesGame game(game_model_test_support::firstSeats(2));
    // The rest depends on the second seat being a Vedeviz, so a changed seating stops the test
    // here.
    ASSERT_EQ(game.player(PlayerColor::Second())->species()->name(), SpeciesFactory::vedevizSpecies());
    // This is the live stack, which setup shortens, so its size and its two top tiles are read
    // before setUp.
    auto stack = game.model->reputationTitles();
    int32_t size = stack->size();
    Value first = stack->get(0);
    Value second = stack->get(1);
    game.setUp();
    EXPECT_EQ(stack->size(), size - 2);
    auto slots = game.player(PlayerColor::Second())->reputationTrack()->reputationTrack();
    // The tiles taken must be the very objects from the top of the stack. Which slot each one
    // lands in is left open.
    EXPECT_TRUE(holds(*slots, first));
    EXPECT_TRUE(holds(*slots, second));
    // The other species takes none.
    auto otherSlots = game.player(PlayerColor::First())->reputationTrack()->reputationTrack();
    for (int32_t i = 0; i < otherSlots->size(); ++i) EXPECT_TRUE(otherSlots->get(i).isNullish());
}
