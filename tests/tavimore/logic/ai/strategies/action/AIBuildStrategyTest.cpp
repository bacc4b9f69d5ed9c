// The build strategy: where the planned ships and structures go.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/object/ObjectUtil.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIBuildStrategy.h"
#include "tavimore/logic/ai/strategies/comparator/SectorByDistanceFromEnemyComparator.h"
#include "tavimore/logic/ai/conditions/CanBuildShipsWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanBuildSpaceStructuresWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithAncientAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithGDCSAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughFleetForFightAICondition.h"
#include "tavimore/logic/ai/conditions/MilitaryConditionTestSupport.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"
#include "runtime/error/TypeError.h"

namespace {

using namespace strategy_test_support;
using namespace logic_test_support::scenario;
using logic_test_support::AIScenario;
using military_condition_test_support::fleetOf;
using military_condition_test_support::hexesOf;
using military_condition_test_support::offer;
using tavimore::logic::ai::strategies::AIStrategyFactory;
using tavimore::logic::ai::strategies::action::AIBuildStrategy;
using tavimore::logic::ai::strategies::comparator::SectorByDistanceFromEnemyComparator;
using tavimore::logic::request::action::BuildRequest;
using tavimore::logic::request::action::build::BuildingShipInfo;
using tavimore::logic::request::action::build::BuildingSpaceStructureInfo;
using tavimore::model::combat::BattleForecast;
using tavimore::model::player::AICharacter;
using tavimore::model::ship::ShipType;
using tavimore::model::speciesability::BuildSpeciesAbility;
using tavimore::model::structure::SpaceStructureType;
using HexPtr = std::shared_ptr<HexModel>;

// Fixed answer in place of a real ship-building evaluation. The Preset conditions derive from the
// real condition classes, so the strategy finds them on a route as it would the originals, while
// the test chooses the plan, forecasts or hexes they carry.
class PresetShipsCondition : public tavimore::logic::ai::conditions::CanBuildShipsWithoutTradeAICondition {
public:
    // With plan set to false, evaluate() leaves the ship list untouched. That differs from an
    // empty ships vector, which still stores a list with no entries.
    PresetShipsCondition(const AIConfig& config, std::vector<std::shared_ptr<BuildingShipInfo>> ships, bool plan = true)
        : CanBuildShipsWithoutTradeAICondition(PlayerColor::First(), config), _ships(std::move(ships)), _plan(plan) {}
    void evaluate() override {
        // The call goes straight to AICondition and skips the evaluation of the direct base, which
        // would otherwise work out a plan of its own.
        AICondition::evaluate();
        if (!_plan) return;
        // Each evaluation builds a new list but adds the same shared entries. A hex the strategy
        // writes into an entry is therefore visible through the pointer the test kept.
        auto list = orvik::collection::TypedList<BuildingShipInfo>::create();
        for (const auto& entry : _ships) list->add(entry);
        setShipsToBuild(list);
    }

private:
    std::vector<std::shared_ptr<BuildingShipInfo>> _ships;
    bool _plan;
};

// Counterpart for structures. It has no switch for a missing plan: an empty vector stores an empty
// list.
class PresetStructuresCondition : public tavimore::logic::ai::conditions::CanBuildSpaceStructuresWithoutTradeAICondition {
public:
    PresetStructuresCondition(const AIConfig& config, std::vector<std::shared_ptr<BuildingSpaceStructureInfo>> entries)
        : CanBuildSpaceStructuresWithoutTradeAICondition(PlayerColor::First(), config), _entries(std::move(entries)) {}
    void evaluate() override {
        AICondition::evaluate();
        auto list = orvik::collection::TypedList<BuildingSpaceStructureInfo>::create();
        for (const auto& entry : _entries) list->add(entry);
        setSpaceStructuresToBuild(list);
    }

private:
    std::vector<std::shared_ptr<BuildingSpaceStructureInfo>> _entries;
};

// Makes one forecast per place, in the order given, each with First's single cruiser against
// Second and the same 0.9. The place is the one thing that differs, so a change of site can come
// only from the place or its position in the list.
class PresetFightCondition : public tavimore::logic::ai::conditions::EnoughFleetForFightAICondition {
public:
    PresetFightCondition(const AIConfig& config, std::vector<HexPtr> places)
        : EnoughFleetForFightAICondition(PlayerColor::First(), config), _places(std::move(places)) {}
    void evaluate() override {
        AICondition::evaluate();
        auto list = orvik::collection::TypedList<BattleForecast>::create();
        for (const auto& place : _places) {
            list->add(std::make_shared<BattleForecast>(fleetOf(PlayerColor::First(), {ShipType::Cruiser()}),
                                                       PlayerColor::Second(), place, 0.9));
        }
        setBattleForecasts(list);
        // The result follows the places: with none, the condition fails and holds an empty
        // forecast list, which is the case where the strategy must fall through to its other site
        // rules.
        setResult(!_places.empty());
    }

private:
    std::vector<HexPtr> _places;
};

// An ancient-contact condition (or its galactic-centre variant) with its hexes.
template <class Base>
class PresetContactCondition : public Base {
public:
    // The answer and the hexes are set separately, so a test can build the mixed cases: a failed
    // condition that still holds hexes, or a successful one that holds none.
    PresetContactCondition(const AIConfig& config, bool answer, std::vector<HexPtr> hexes)
        : Base(PlayerColor::First(), config), _answer(answer), _hexes(std::move(hexes)) {}
    void evaluate() override {
        tavimore::logic::ai::conditions::AICondition::evaluate();
        this->setResult(_answer);
        // The explicit this-> is required because Base is a template parameter: an unqualified
        // name would not be looked up in a dependent base class. The list is replaced, not
        // extended, so a second evaluation does not duplicate the hexes.
        this->_hexModelsWithAncient = orvik::collection::TypedList<HexModel>::create();
        for (const auto& hex : _hexes) this->_hexModelsWithAncient->add(hex);
    }

private:
    bool _answer;
    std::vector<HexPtr> _hexes;
};
using PresetAncients = PresetContactCondition<tavimore::logic::ai::conditions::ContactWithAncientAICondition>;
using PresetCentre = PresetContactCondition<tavimore::logic::ai::conditions::ContactWithGDCSAICondition>;

// A hex of -1 marks the entry as undecided, and the strategy picks the site. Any real index, 0
// included, is a decision it must keep.
std::shared_ptr<BuildingShipInfo> ship(const std::shared_ptr<ShipType>& type, int32_t count, int32_t hex = -1) {
    return std::make_shared<BuildingShipInfo>(type, count, hex);
}
// The count is fixed at 1, so two structures of one type need two entries, and each gets a site of
// its own.
std::shared_ptr<BuildingSpaceStructureInfo> structure(const std::shared_ptr<SpaceStructureType>& type,
                                                      int32_t hex = -1) {
    return std::make_shared<BuildingSpaceStructureInfo>(type, 1, hex);
}

// Writes the whole model through the stream and returns it as JSON text. Comparing the text before
// and after a call shows a change in any streamed field without naming the fields.
std::string modelText(const AIScenario& s) {
    return stream_test_support::written(runtime::Value(s.model())).toJSONString();
}

// First (Duduz) owns the centre and the hexes named below; Second and
// Third (Vedeviz, Rerudo) are its neighbours where a test lays them.
struct Build : ::testing::Test {
    // Declaration order matters here, since members are initialised from top to bottom: the
    // strategy takes the scenario's config, and ff and bb are computed from f and b.
    AIScenario s{game_model_test_support::firstSeats(3)};
    AIBuildStrategy strategy{AICharacter::Medium(), s.config()};
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    const std::shared_ptr<PlayerColor>& third = PlayerColor::Third();
    int32_t f = s.next(0, F());
    int32_t ff = s.next(f, F());
    int32_t b = s.next(0, B());
    int32_t bb = s.next(b, B());
    int32_t fr = s.next(0, FR());
    // Taken from the ability itself, so that expected() compares against the factor the seat
    // really has and not a number repeated in the tests.
    int32_t factor = offer<BuildSpeciesAbility>(s, PlayerColor::First())->buildFactor();

    // Every call in a test goes to the same strategy object, so sites or border lists left over
    // from an earlier call would show up as a wrong answer in a later one.
    AIStrategy::RequestsPtr requestsWith(std::vector<std::shared_ptr<tavimore::logic::ai::conditions::AICondition>> conditions) {
        return strategy.requestsWithConditions(route(std::move(conditions)), s.player(first));
    }
    // Builds the wanted request through the same BuildRequest calls a caller would use, ships
    // first and then structures. Entries must be listed in plan order and carry their final hex,
    // not -1.
    std::shared_ptr<BuildRequest> expected(std::vector<std::shared_ptr<BuildingShipInfo>> ships,
                                           std::vector<std::shared_ptr<BuildingSpaceStructureInfo>> structures = {}) {
        auto request = std::make_shared<BuildRequest>(factor);
        for (const auto& entry : ships) request->buildShip(entry->shipType(), entry->count(), entry->destHexIndex());
        for (const auto& entry : structures) {
            request->buildSpaceStructure(entry->spaceStructureType(), entry->count(), entry->destHexIndex());
        }
        return request;
    }
    std::shared_ptr<tavimore::logic::ai::conditions::AICondition> ships(std::vector<std::shared_ptr<BuildingShipInfo>> entries) {
        return std::make_shared<PresetShipsCondition>(s.config(), std::move(entries));
    }
    std::shared_ptr<tavimore::logic::ai::conditions::AICondition> structures(
        std::vector<std::shared_ptr<BuildingSpaceStructureInfo>> entries) {
        return std::make_shared<PresetStructuresCondition>(s.config(), std::move(entries));
    }
    // The hex the undecided cruisers of a fresh plan go to.
    int32_t shipSite(std::vector<std::shared_ptr<tavimore::logic::ai::conditions::AICondition>> conditions) {
        // The cruiser is created anew for each call because the strategy writes the chosen hex
        // into the entry. A reused entry would arrive already decided and simply be kept. As the
        // one planned ship, it is also the request's ship 0.
        conditions.push_back(ships({ship(ShipType::Cruiser(), 1)}));
        auto requests = requestsWith(std::move(conditions));
        return std::dynamic_pointer_cast<BuildRequest>(requests->at(0))->ships()->at(0)->destHexIndex();
    }
    // Returns one hex per entry in plan order, so a result such as {f, b} reads as first structure
    // on f, second on b.
    std::vector<int32_t> structureSites(std::vector<std::shared_ptr<BuildingSpaceStructureInfo>> entries) {
        auto requests = requestsWith({structures(std::move(entries))});
        std::vector<int32_t> sites;
        // The cast pointer is a temporary that ends once the range is set up, so the named
        // requests variable has to keep the request alive during the loop.
        for (const auto& entry : *std::dynamic_pointer_cast<BuildRequest>(requests->at(0))->spaceStructures()) {
            sites.push_back(entry->destHexIndex());
        }
        return sites;
    }
};

}  // namespace

TEST_F(Build, WithoutThePlanningConditionsOnlyTheFactorIsSent) {
    s.lay(0, {.number = 1}).owner(first);
    expectRequests(*requestsWith({}), {expected({})});
    // A successful condition of an unrelated kind must add nothing: the strategy looks for the
    // planning conditions by kind, not for any condition that holds.
    expectRequests(*requestsWith({std::make_shared<FixedCondition>(s.config(), true)}), {expected({})});
    // A condition without a plan gives empty lists.
    expectRequests(*requestsWith({std::make_shared<PresetShipsCondition>(
                       s.config(), std::vector<std::shared_ptr<BuildingShipInfo>>{}, false)}),
                   {expected({})});
}

TEST_F(Build, OnlyUndecidedShipsArePlacedAllOnOneSiteAndTheConditionSeesIt) {
    s.lay(0, {.number = 1}).owner(first);
    // Two occupied places on f against none on 0 make f the site. The dreadnought already fixed on
    // 0 must neither move there nor pull the other ships to 0.
    s.lay(f, {.number = 102, .planets = {{money(), science()}}}).owner(first).occupy(0, 0).occupy(0, 1);
    auto kept = ship(ShipType::Dreadnought(), 1, 0);
    auto cruisers = ship(ShipType::Cruiser(), 2);
    auto interceptor = ship(ShipType::Interceptor(), 1);
    auto condition = std::make_shared<PresetShipsCondition>(
        s.config(), std::vector<std::shared_ptr<BuildingShipInfo>>{kept, cruisers, interceptor});
    auto requests = requestsWith({condition});
    // No attack, contact or border: the richest sector.
    expectRequests(*requests, {expected({ship(ShipType::Dreadnought(), 1, 0), ship(ShipType::Cruiser(), 2, f),
                                         ship(ShipType::Interceptor(), 1, f)})});
    // The hex is written into the condition's own entries, so whatever reads the condition after
    // the strategy sees the chosen site instead of -1.
    EXPECT_EQ(cruisers->destHexIndex(), f);
    EXPECT_EQ(condition->shipsToBuild()->at(2)->destHexIndex(), f);
    // The request's list is a copy of the condition's.
    EXPECT_NE(std::dynamic_pointer_cast<BuildRequest>(requests->at(0))->ships(), condition->shipsToBuild());
}

TEST_F(Build, ShipsForAFightGoToTheNearestOwnHexOrTheLastOwnedSector) {
    // Board order is the order the tiles are laid: 0, f, b.
    s.lay(0, {.number = 1}).owner(first);
    s.lay(f, {.number = 102}).owner(first);
    s.lay(b, {.number = 103}).owner(first);
    s.lay(ff, {.number = 104}).owner(second);
    // A tile joined to nothing is out of every range.
    s.lay(bb, {.number = 105, .wormholes = {}}).owner(second);
    auto fightAt = [&](std::vector<int32_t> places) {
        std::vector<HexPtr> hexes;
        for (int32_t place : places) hexes.push_back(s.hex(place));
        return std::make_shared<PresetFightCondition>(s.config(), hexes);
    };
    // f borders ff and is therefore the closest of First's three hexes to the fight.
    EXPECT_EQ(shipSite({fightAt({ff})}), f);
    // No own hex can reach bb, although it lies beside b. The answer b comes from the fallback,
    // the last owned tile in board order 0, f, b, and not from closeness.
    EXPECT_EQ(shipSite({fightAt({bb})}), b);
    // Only the first forecast counts.
    EXPECT_EQ(shipSite({fightAt({bb, ff})}), b);
    // Equal distances: the first in board order.
    EXPECT_EQ(shipSite({fightAt({0})}), 0);
    // With the centre no longer owned, f and b are both one step from the fight on 0. f was laid
    // before b, so f wins the tie.
    s.tile(0).owner(nullptr);
    EXPECT_EQ(shipSite({fightAt({0})}), f);
    // A fight condition without forecasts leaves the ship-site rule to decide.
    s.tile(b).ships(first, ShipType::Cruiser(), 1).ships(second, ShipType::Interceptor(), 1);
    EXPECT_EQ(shipSite({fightAt({})}), b);
}

TEST_F(Build, AnAttackedHexComesBeforeTheAncientsAndTheBorders) {
    s.lay(0, {.number = 1}).owner(first);
    s.lay(f, {.number = 102}).owner(first);
    s.lay(b, {.number = 103}).owner(first);
    s.lay(ff, {.number = 104}).owner(second);
    s.lay(bb, {.number = 105}).ancients(1);
    // The two conditions point to different sites: the centre variant to hex 0, which First owns
    // and so is its own nearest hex, and the ancients to b, which borders bb. The answer thus
    // tells which condition was used.
    auto centre = std::make_shared<PresetCentre>(s.config(), true, std::vector<HexPtr>{s.hex(0)});
    auto ancients = std::make_shared<PresetAncients>(s.config(), true, std::vector<HexPtr>{s.hex(bb)});
    // The border with Second.
    EXPECT_EQ(shipSite({}), f);
    // The ancients' hex nearest.
    EXPECT_EQ(shipSite({ancients}), b);
    // A centre condition counts as ancients too; a failed one or one without hexes does not.
    EXPECT_EQ(shipSite({std::make_shared<PresetAncients>(s.config(), false, std::vector<HexPtr>{s.hex(bb)})}), f);
    EXPECT_EQ(shipSite({std::make_shared<PresetCentre>(s.config(), true, std::vector<HexPtr>{})}), f);
    EXPECT_EQ(shipSite({centre, ancients}), 0);
    // The first of the ancient family decides, though a later one would.
    EXPECT_EQ(shipSite({std::make_shared<PresetAncients>(s.config(), false, std::vector<HexPtr>{}), ancients}), f);
    // An attack on an own hex comes first (found without a condition on the route).
    s.tile(f).ships(first, ShipType::Cruiser(), 1).ships(second, ShipType::Interceptor(), 1);
    // Without the battle the same two conditions gave 0, so f here can only come from the attack.
    EXPECT_EQ(shipSite({centre, ancients}), f);
    // The rules' battle order: the higher sector number first.
    s.tile(b).ships(first, ShipType::Cruiser(), 1).ships(third, ShipType::Interceptor(), 1);
    // Both f (number 102) and b (number 103) are now contested. b wins by its higher number,
    // although f was laid first.
    EXPECT_EQ(shipSite({}), b);
}

TEST_F(Build, TheEnemyBorderComesBeforeTheAlliedOne) {
    s.lay(0, {.number = 1}).owner(first);
    s.lay(b, {.number = 102}).owner(first);
    s.lay(f, {.number = 103}).owner(first);
    s.lay(bb, {.number = 104}).owner(second);
    s.lay(ff, {.number = 105}).owner(third);
    // Second's ambassador turns the border at b into an allied one, while Third beyond f stays an
    // enemy. b is laid before f, so board order alone would give b; the answer f shows that the
    // enemy border is preferred.
    s.seat(first).ambassador(0, second);
    EXPECT_EQ(shipSite({}), f);
    // These lists are filled while a request is worked out and describe the latest one, so they
    // must be read after shipSite().
    EXPECT_EQ(strategy.hexModelsAdjacentWithAlliedPlayer().size(), 1);
    EXPECT_EQ(strategy.hexModelsAdjacentWithAlliedPlayer().at(0)->idx(), b);
    // Ambassadors of every neighbour: the first hex of the allied list.
    s.seat(first).ambassador(1, third);
    // With both neighbours allied, the enemy list is empty and the allied list holds b and f. b
    // leads because it was laid first.
    EXPECT_EQ(shipSite({}), b);
    EXPECT_TRUE(strategy.hexModelsAdjacentWithEnemyPlayer().isEmpty());
    EXPECT_EQ(strategy.hexModelsAdjacentWithAlliedPlayer().size(), 2);
}

TEST_F(Build, TwoOrbitalsOfOneScheduleGoToTwoHexes) {
    s.lay(0, {.number = 1}).owner(first);
    s.lay(f, {.number = 102}).owner(first);
    s.lay(b, {.number = 103}).owner(first);
    // None of the three hexes has an occupied place and there is no enemy, so they tie. The first
    // orbital takes f and reserves it, which leaves b for the second. The centre is passed over
    // because it does not win ties for orbitals.
    EXPECT_EQ(structureSites({structure(SpaceStructureType::Orbital()), structure(SpaceStructureType::Orbital())}),
              (std::vector<int32_t>{f, b}));
    // An entry with a hex keeps it and reserves nothing.
    EXPECT_EQ(structureSites({structure(SpaceStructureType::Orbital(), f), structure(SpaceStructureType::Orbital()),
                              structure(SpaceStructureType::Monolith())}),
              (std::vector<int32_t>{f, f, 0}));
}

TEST_F(Build, AnOrbitalGoesToTheMostPopulatedSiteThenFarthestFromTheEnemy) {
    s.lay(0, {.number = 1}).owner(first);
    s.lay(f, {.number = 102, .planets = {{money()}}}).owner(first);
    s.lay(b, {.number = 103, .planets = {{money()}}}).owner(first);
    s.lay(ff, {.number = 104}).owner(second);
    // Farther from Second's hex.
    EXPECT_EQ(structureSites({structure(SpaceStructureType::Orbital())}), (std::vector<int32_t>{b}));
    // More occupied places win, though closer to the enemy.
    s.tile(f).occupy(0, 0);
    EXPECT_EQ(structureSites({structure(SpaceStructureType::Orbital())}), (std::vector<int32_t>{f}));
}

TEST_F(Build, TheGalacticCentreTakesAnOrbitalOnlyWhenItRanksStrictlyAbove) {
    s.lay(0, {.number = 1, .planets = {{money(), science()}}, .victoryPoints = 4}).owner(first).occupy(0, 0);
    s.lay(f, {.number = 102, .planets = {{money()}}}).owner(first).occupy(0, 0);
    // One occupied place on each hex is a tie at 1 to 1, and the centre loses it even though it
    // was laid first. Filling its second place makes it 2 to 1, and the centre is taken.
    EXPECT_EQ(structureSites({structure(SpaceStructureType::Orbital())}), (std::vector<int32_t>{f}));
    s.tile(0).occupy(0, 1);
    EXPECT_EQ(structureSites({structure(SpaceStructureType::Orbital())}), (std::vector<int32_t>{0}));
}

TEST_F(Build, AMonolithGoesFarthestFromTheEnemyOrToTheFirstLegalHex) {
    s.lay(0, {.number = 1}).owner(first).monoliths(1);
    s.lay(f, {.number = 102}).owner(first);
    s.lay(b, {.number = 103}).owner(first);
    // No enemy: the first legal hex (the centre already holds one).
    EXPECT_EQ(structureSites({structure(SpaceStructureType::Monolith())}), (std::vector<int32_t>{f}));
    // Third's hex ff borders f, so the enemy's arrival moves the monolith from f, first in order,
    // to b, the farther one.
    s.lay(ff, {.number = 104}).owner(third);
    EXPECT_EQ(structureSites({structure(SpaceStructureType::Monolith())}), (std::vector<int32_t>{b}));
    // Second's ships may not be stood with; the ancients may, by a Duduz.
    s.tile(b).ships(second, ShipType::Interceptor(), 1);
    EXPECT_EQ(structureSites({structure(SpaceStructureType::Monolith())}), (std::vector<int32_t>{f}));
    // Second's interceptor has to be removed before the ancients are added. Otherwise b would stay
    // barred and the test could not tell whether ancients are tolerated.
    s.tile(b).sector()->setShips(0, *second, *ShipType::Interceptor());
    s.tile(b).ancients(1);
    EXPECT_EQ(structureSites({structure(SpaceStructureType::Monolith())}), (std::vector<int32_t>{b}));
}

TEST_F(Build, TheSameModelGivesTheSameAnswerAndStaysUnchanged) {
    s.lay(0, {.number = 1, .planets = {{money()}}}).owner(first).occupy(0, 0);
    s.lay(f, {.number = 102}).owner(first);
    s.lay(b, {.number = 103}).owner(first).ships(first, ShipType::Cruiser(), 1);
    s.lay(ff, {.number = 104}).owner(second);
    s.lay(bb, {.number = 105}).ancients(1);
    const std::string before = modelText(s);
    // A fresh route on the configuration's model, as each walk leaves one.
    auto answer = [&](AIBuildStrategy& asked, const AIConfig& config) {
        // The hex is looked up in the model of the config passed in. Capturing one from the
        // scenario would mix objects of two models once the copied config is used. Ships and
        // structures are also new on each call, since the strategy writes sites into them.
        auto hex = config.gameModel()->boardModel()->hexModelForIndex(bb);
        auto conditions = route(
            {std::make_shared<PresetAncients>(config, true, std::vector<HexPtr>{hex}),
             std::make_shared<PresetShipsCondition>(
                 config, std::vector<std::shared_ptr<BuildingShipInfo>>{ship(ShipType::Cruiser(), 2)}),
             std::make_shared<PresetStructuresCondition>(
                 config, std::vector<std::shared_ptr<BuildingSpaceStructureInfo>>{
                             structure(SpaceStructureType::Orbital()), structure(SpaceStructureType::Monolith())})});
        return asked.requestsWithConditions(conditions, config.gameModel()->playerModelForColor(first));
    };
    auto once = answer(strategy, s.config());
    EXPECT_EQ(modelText(s), before);
    auto twice = answer(strategy, s.config());
    EXPECT_EQ(modelText(s), before);
    // Cruisers go to b, the own hex nearest the ancients on bb. The orbital goes to 0, whose one
    // occupied place beats none elsewhere. The monolith goes to b, farthest from Second on ff;
    // First's own cruiser there does not bar it.
    expectRequests(*once, {expected({ship(ShipType::Cruiser(), 2, b)},
                                    {structure(SpaceStructureType::Orbital(), 0),
                                     structure(SpaceStructureType::Monolith(), b)})});
    expectRequests(*twice, {once->at(0)});
    // The model as the background worker receives it: through the stream.
    auto copy = stream_test_support::roundTripAs<tavimore::model::GameModelNode>(runtime::Value(s.model()));
    // Only the model is replaced; rules and helper are shared with the original config. The round
    // trip yields new objects, so the same answer shows that the choice rests on the model's
    // content and not on object identity.
    AIConfig copied(copy, s.config().gameRules(), s.config().aiHelper());
    AIBuildStrategy worker(AICharacter::Medium(), copied);
    expectRequests(*answer(worker, copied), {once->at(0)});
}

TEST_F(Build, TheDistanceComparatorOrdersByPlacesThenDistance) {
    s.lay(0, {.number = 1, .planets = {{money()}}}).owner(first);
    s.lay(f, {.number = 102}).owner(first);
    s.lay(b, {.number = 103}).owner(first);
    s.lay(ff, {.number = 104}).owner(second);
    // Distances are measured to ff, which borders f and lies farther from b. A negative result
    // sorts the first argument ahead, so a sorted list starts with the best site.
    SectorByDistanceFromEnemyComparator comparator(hexesOf(s, {ff}), s.player(first), s.config());
    auto compare = [&](int32_t x, int32_t y) {
        return comparator.compare(runtime::Value(s.hex(x)), runtime::Value(s.hex(y)));
    };
    EXPECT_LT(compare(b, f), 0);
    EXPECT_GT(compare(f, b), 0);
    EXPECT_EQ(compare(f, f), 0);
    s.tile(0).occupy(0, 0);
    // One occupied place puts 0 ahead of b although b is farther from the enemy: distance counts
    // only when the places are equal.
    EXPECT_LT(compare(0, b), 0);
    EXPECT_GT(compare(b, 0), 0);
    // Without enemy hexes there is no distance to compare, and b and f have equally many occupied
    // places, so they come out equal instead of raising an error.
    SectorByDistanceFromEnemyComparator noEnemy(nullptr, s.player(first), s.config());
    EXPECT_EQ(noEnemy.compare(runtime::Value(s.hex(b)), runtime::Value(s.hex(f))), 0);
    EXPECT_TRUE(tavimore::test::throwsError<runtime::error::TypeError>(
        [&] { comparator.compare(runtime::Value(), runtime::Value(s.hex(b))); },
        "Error #1009: Cannot access a property or method of a null object reference."));
}

TEST_F(Build, TheFactoryGivesEverySpeciesThisStrategy) {
    AIStrategyFactory factory;
    auto profile = std::make_shared<tavimore::model::player::AIPlayerProfile>("seat", AICharacter::Hard());
    for (const auto& color : {first, second, third}) {
        auto species = s.player(color)->species();
        // The profile asks for Hard while the fixture's strategy is Medium, so the character
        // checked below must have come from the profile.
        auto made = factory.aiBuildStrategyForSpeciesProfile(species, profile, s.config());
        EXPECT_EQ(orvik::object::ObjectUtil::getClass(runtime::Value(made)).qualifiedName(),
                  "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIBuildStrategy");
        // A new object is expected on each call. The strategy keeps its border lists between
        // calls, and a shared instance would carry them from one seat to another.
        EXPECT_NE(made, factory.aiBuildStrategyForSpeciesProfile(species, profile, s.config()));
        EXPECT_EQ(made->aiCharacter(), AICharacter::Hard());
        EXPECT_EQ(made->aiConfig().gameModel(), s.model());
    }
}
