/*
 * Checks what the battle controller builds from the model, how it shows and hides the layer, and
 * how its salvo, hit, destroy and retreat calls treat ordinary, empty and faulty input. Most tests
 * start from a bound controller with its events being recorded, create the layer without a fade,
 * and then compare groups, ships and readouts with the fixture's model. Where an animation runs,
 * the clock is advanced until an event is recorded, and the record is emptied before the next call
 * so that old events cannot end the next wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleFixture.h"
#include "tavimore/display/support/BattleControllerScene.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"

namespace {

using battletest::BattleFixture;
using battletest::ints;
using displaytest::BattleControllerScene;
using tavimore::display::game::battle::BattleLayerDisplay;
using tavimore::display::game::battle::groups::BattleFleetDisplay;
using tavimore::display::navigation::screens::game::controllers::BattleControllerNode;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
namespace abilities = tavimore::model::ship::shippartability;

// The names come in display order, so a comparison also covers the order of the groups.
std::vector<std::string> groupNames(const BattleLayerDisplay& layer, bool attacker) {
    std::vector<std::string> out;
    for (const auto& g : attacker ? layer.attackerGroups() : layer.defenderGroups()) out.push_back(g->name());
    return out;
}

// Null stands for a missing group and also for one that is not a fleet, such as a planet. The
// names are those of the ship types: "01" for the interceptor, "02" for the cruiser and "03" for
// the dreadnought.
std::shared_ptr<BattleFleetDisplay> group(const BattleLayerDisplay& layer, bool attacker, const std::string& name) {
    for (const auto& g : attacker ? layer.attackerGroups() : layer.defenderGroups()) {
        if (g->name() == name) return std::dynamic_pointer_cast<BattleFleetDisplay>(g);
    }
    return nullptr;
}

// The side's types with units, by their design's initiative, highest first, ties in type order.
std::vector<std::string> expectedOrder(const BattleFixture& fixture, bool attacker) {
    // The colours are those of the fixture's own battle, First attacking Second. The helper does
    // not fit a battle set up with other sides.
    const auto color = attacker ? PlayerColor::First() : PlayerColor::Second();
    std::vector<std::pair<int32_t, std::string>> ranked;
    for (const auto& type : ShipType::all()) {
        // A type without units has no entry in the fleet and gets no group.
        if (!fixture.fleet(attacker)->fleetUnits(type)) continue;
        const auto& design = fixture.design(color, type);
        // A type without a design ranks above every initiative and so comes first.
        ranked.emplace_back(design ? design->initiative() : INT32_MAX, type->name);
    }
    std::vector<std::string> out;
    while (!ranked.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < ranked.size(); ++i) {
            // The strict comparison keeps the earlier of two equals, which leaves ties in type
            // order. From 2 for "01", 3 for "02" and 2 for "03", the rounds take "02", then "01",
            // then "03".
            if (ranked[i].first > ranked[best].first) best = i;
        }
        out.push_back(ranked[best].second);
        ranked.erase(ranked.begin() + static_cast<long>(best));
    }
    return out;
}

// A bound controller on a ship or planet battle, with its events recorded from the start. It
// creates no layer, because the tests differ in how they create it.
struct Bound {
    explicit Bound(bool planetBattle = false) : fixture(planetBattle), s(fixture.model) {
        s.completeAll();
        s.listenToAll();
    }
    // Must stay declared before the scene: members are initialised in the order of their
    // declaration, and the scene is built from the fixture's model.
    BattleFixture fixture;
    BattleControllerScene s;
};

TEST(BattleControllerSetUp, EachSideShowsItsTypesByInitiativeWithShipsNamedByUnitAndTheSpeciesInTheInfoBar) {
    Bound b;
    b.s.controller->createBattleDisplay(false);
    const auto& layer = *b.s.layer();
    EXPECT_EQ(groupNames(layer, true), expectedOrder(b.fixture, true));
    EXPECT_EQ(groupNames(layer, false), expectedOrder(b.fixture, false));
    auto interceptors = group(layer, false, "01");
    ASSERT_TRUE(interceptors);
    std::vector<std::string> ships;
    for (int32_t i = 0; i < interceptors->fleetSize(); ++i) ships.push_back(interceptors->getShipByIndex(i)->name());
    std::vector<std::string> ids;
    // Each ship is named by its unit ID, which is how the controller's calls find it again later.
    for (int32_t id : b.fixture.unitIDs(false, ShipType::Interceptor())) ids.push_back(std::to_string(id));
    // The group lists the ship added last first.
    std::reverse(ships.begin(), ships.end());
    EXPECT_EQ(ships, ids);
    EXPECT_EQ(layer.infoDisplay()->infoText(), "");
    // The shield fitted on the defenders' interceptor design shows in its stats.
    EXPECT_EQ(interceptors->statTextField(2)->text(), "1");
}

TEST(BattleControllerSetUp, AResumedBattleShowsTheDamageAndAUnitThatLeftTheFleetLosesItsShip) {
    Bound b;
    const auto ids = b.fixture.unitIDs(false, ShipType::Interceptor());
    // The damage is set before the layer exists, so the readout has to come from building the
    // display and not from a later update.
    b.fixture.fleet(false)->fleetUnit(ids[0])->setDamages(1);
    b.s.controller->createBattleDisplay(false);
    auto interceptors = group(*b.s.layer(), false, "01");
    auto damaged = interceptors->getShipByName(std::to_string(ids[0]));
    EXPECT_EQ(damaged->damage(), 1);
    const int32_t maxHull = b.fixture.design(PlayerColor::Second(), ShipType::Interceptor())->hull() + 1;
    EXPECT_EQ(interceptors->getShipHit(*damaged)->hullTextField()->text(),
              std::to_string(std::max(0, maxHull - 1)) + "/" + std::to_string(maxHull));
    // The unit is taken out of the model alone; its ship goes when updateFleets next compares the
    // two. The other interceptor stays, which leaves a count of 1.
    b.fixture.fleet(false)->removeFleetUnit(ids[0]);
    b.s.controller->updateFleets();
    EXPECT_FALSE(interceptors->getShipByName(std::to_string(ids[0])));
    EXPECT_TRUE(interceptors->getShipByName(std::to_string(ids[1])));
    EXPECT_EQ(interceptors->remainingShipCount(), 1);
}

TEST(BattleControllerSetUp, TheAncientsShowAnAncientInterceptorAndTheGalacticCentreDefence) {
    BattleFixture fixture;
    auto& sector = *fixture.battleHex->sector();
    // Clears the defender's ships of every type, so that the ancients added next are the ones the
    // new battle finds on the defending side.
    for (const auto& type : ShipType::all()) sector.setShips(0, *PlayerColor::Second(), *type);
    sector.setShips(1, *PlayerColor::Ancient(), *ShipType::Interceptor());
    sector.setShips(1, *PlayerColor::Ancient(), *ShipType::Dreadnought());
    auto battle = std::make_shared<tavimore::model::combat::BattleModel>();
    battle->initialize(PlayerColor::Ancient(), PlayerColor::First(), fixture.battleHex, true);
    // The fixture already holds a battle between First and Second. The new one has to replace it
    // before the scene is built and bound on the model.
    fixture.model->setBattleModel(battle);
    BattleControllerScene s(fixture.model);
    s.completeAll();
    s.controller->createBattleDisplay(false);
    const auto& layer = *s.layer();
    auto ancients = group(layer, false, "01");
    auto gcds = group(layer, false, "03");
    ASSERT_TRUE(ancients);
    ASSERT_TRUE(gcds);
    // The ancients use the ordinary type names for their groups. What sets them apart is the
    // picture ID of the interceptor and the flag on the dreadnought's group.
    EXPECT_EQ(ancients->getShipByIndex(0)->shipID(), "ancient");
    EXPECT_TRUE(gcds->isGCDS());
}

TEST(BattleControllerSetUp, APlanetBattleShowsEveryPlanetInSectorOrderAndHitsNeverTakeMoreColoniesThanThereAre) {
    Bound b(true);
    b.s.controller->createBattleDisplay(false);
    const auto& planets = b.fixture.battleHex->sector()->planets();
    const auto& groups = b.s.layer()->defenderGroups();
    ASSERT_EQ(static_cast<int32_t>(groups.size()), planets->size());
    // The first argument is the number of hits, the second the planet's index in the sector.
    b.s.controller->updatePlanetHits(99, 0);
    auto planet = std::dynamic_pointer_cast<tavimore::display::game::battle::groups::BattlePlanetDisplay>(groups[0]);
    // The hit counter shows all 99, while the population readout below stops at zero. A planet
    // with 3 places reads "0/3", not a negative number.
    EXPECT_EQ(planet->hitDisplay()->hitCount(0), 99);
    EXPECT_EQ(planet->hitDisplay()->hullTextField()->text(),
              "0/" + std::to_string(planets->at(0)->populationPlaces()->size()));
}

TEST(BattleControllerSetUp, ShowAndHideReportAtOnceWhenThereIsNothingToFadeAndAShowEndsARunningFadeOutFirst) {
    Bound b;
    auto& c = *b.s.controller;
    // The layer is created but not shown, so there is no shown event, and the hide that follows
    // has nothing to fade and reports at once.
    c.createBattleDisplay(true, false);
    EXPECT_EQ(b.s.takeEvents(), std::vector<std::string>{"createdBattleControllerEvent@0.000"});
    c.hideBattleDisplay(true);
    EXPECT_EQ(b.s.takeEvents(), std::vector<std::string>{"hiddenBattleControllerEvent@0.000"});
    c.showBattleDisplay(false);
    // The layer is already fully visible, so even a show with a fade reports immediately.
    c.showBattleDisplay(true);
    EXPECT_EQ(b.s.takeEvents(),
              (std::vector<std::string>{"shownBattleControllerEvent@0.000", "shownBattleControllerEvent@0.000"}));
    c.hideBattleDisplay(true);
    b.s.advance(0.25);
    EXPECT_TRUE(b.s.takeEvents().empty());
    // Interrupts the fade-out halfway. The running fade is brought to its end first, so its hidden
    // event is sent now, at 0.25 s, and the layer drops to an alpha of 0. The new fade starts from
    // there and takes its full half second: 0.25 + 0.5 = 0.75.
    c.showBattleDisplay(true);
    EXPECT_EQ(b.s.takeEvents(), std::vector<std::string>{"hiddenBattleControllerEvent@0.250"});
    EXPECT_EQ(b.s.layer()->alpha(), 0);
    b.s.advance(0.5);
    EXPECT_EQ(b.s.takeEvents(), std::vector<std::string>{"shownBattleControllerEvent@0.750"});
    EXPECT_EQ(b.s.layer()->alpha(), 1);
}

TEST(BattleControllerSetUp, ASecondLayerIsRefusedByTheSprite) {
    Bound b;
    b.s.controller->createBattleDisplay(false);
    auto first = b.s.layer();
    EXPECT_ERROR(b.s.controller->createBattleDisplay(false), runtime::error::Error, "battle layer already set");
    // The refusal must leave things as they were: controller and sprite both still hold the first
    // layer.
    EXPECT_EQ(b.s.layer(), first);
    EXPECT_EQ(b.s.sprite().battleLayer(), first);
}

TEST(BattleControllerSalvos, WeaponIdsAndTheirErrors) {
    struct Case {
        std::shared_ptr<abilities::ShipPartAbility> weapon;
        std::string id;
    };
    // The number given to the ability picks the weapon within its kind, and the same 2 gives
    // different IDs for a cannon and a missile.
    const std::vector<Case> cases{{std::make_shared<abilities::CannonShipPartAbility>(1), "ion-cannon"},
                                  {std::make_shared<abilities::CannonShipPartAbility>(2), "plasma-cannon"},
                                  {std::make_shared<abilities::CannonShipPartAbility>(4), "antimatter-cannon"},
                                  {std::make_shared<abilities::MissileShipPartAbility>(2), "plasma-missiles"}};
    for (const auto& c : cases) EXPECT_EQ(BattleControllerNode::weaponIDForWeapon(c.weapon.get()), c.id);
    abilities::CannonShipPartAbility three(3);
    // 4 is a valid cannon but not a valid missile, so this shows that each kind is checked against
    // its own values.
    abilities::MissileShipPartAbility four(4);
    // Neither a cannon nor a missile, which leads to the third error; its message carries the text
    // of the ability.
    abilities::ComputerShipPartAbility computer(1);
    EXPECT_ERROR(BattleControllerNode::weaponIDForWeapon(&three), runtime::error::Error, "invalid cannon type");
    EXPECT_ERROR(BattleControllerNode::weaponIDForWeapon(&four), runtime::error::Error, "invalid missile type");
    EXPECT_ERROR(BattleControllerNode::weaponIDForWeapon(&computer), runtime::error::Error,
                 "invalid hit.weapon: " + computer.toString());
}

TEST(BattleControllerSalvos, EmptyInputsReportAtOnceAndAFaultyHitStartsNoSalvo) {
    Bound b;
    auto& c = *b.s.controller;
    c.createBattleDisplay(false);
    // Drops the events of the creation so that the comparison below sees those of the five empty
    // calls alone.
    b.s.takeEvents();
    auto none = orvik::collection::TypedMap<int32_t, int32_t>::create();
    c.fireSalvos(PlayerColor::First(), *ints({}));
    c.receiveSalvos(PlayerColor::Second(), *none);
    c.receivePlanetSalvos(*none);
    // A null list of units counts as an empty one. Each of these calls still sends its event, so
    // code waiting for the end of a step is not left hanging.
    c.destroyShips(PlayerColor::Second(), nullptr);
    c.retreatShips(PlayerColor::Second(), ints({}));
    EXPECT_EQ(b.s.takeEvents(),
              (std::vector<std::string>{"firedBattleControllerEvent@0.000", "receivedFireBattleControllerEvent@0.000",
                                        "receivedFireBattleControllerEvent@0.000",
                                        "shipsDestroyedBattleControllerEvent@0.000",
                                        "shipsRetreatedBattleControllerEvent@0.000"}));
    const int32_t cruiser = b.fixture.unitIDs(true, ShipType::Cruiser()).at(0);
    const int32_t good = b.fixture.hit(true, cruiser, 6);
    // The last argument is the weapon's strength, and 3 is not a cannon.
    const int32_t bad = b.fixture.hit(true, cruiser, 6, 3);
    // The good hit stands first on purpose: if salvos were started while the list is still being
    // read, it would already be flying when the second hit throws. The three quiet seconds below
    // show that no fired event follows.
    EXPECT_ERROR(c.fireSalvos(PlayerColor::First(), *ints({good, bad})), runtime::error::Error, "invalid cannon type");
    b.s.advance(3);
    EXPECT_TRUE(b.s.takeEvents().empty());
}

TEST(BattleControllerSalvos, TheHitReadoutsOfAShipAndTheirErrors) {
    Bound b;
    auto& c = *b.s.controller;
    c.createBattleDisplay(false);
    const int32_t id = b.fixture.unitIDs(false, ShipType::Interceptor()).at(1);
    // The leading numbers fill the counters of the readout in order, so 2 and 1 appear in counters
    // 0 and 1.
    c.updateShipHits(2, 1, 0, PlayerColor::Second(), id);
    auto interceptors = group(*b.s.layer(), false, "01");
    auto readout = interceptors->getShipHit(*interceptors->getShipByName(std::to_string(id)));
    EXPECT_EQ(readout->hitCount(0), 2);
    EXPECT_EQ(readout->hitCount(1), 1);
    // A colour that has no side in this battle is an argument error, while an unknown unit of a
    // valid side is a plain error. The two are told apart by type as well as by message.
    EXPECT_ERROR(c.updateShipHits(1, 0, 0, PlayerColor::Third(), id), runtime::error::ArgumentError,
                 "invalid target color: Third");
    EXPECT_ERROR(c.updateShipHits(1, 0, 0, PlayerColor::Second(), 99), runtime::error::Error,
                 "ship not found for unitID: 99");
    // Addressed by ship type and not by unit, so the counts go to the group's shared readout. The
    // fifth number, 2, is the one that appears in counter 2.
    c.updateSelectedShipHits(1, 3, 0, 0, 2, PlayerColor::Second(), ShipType::Interceptor());
    EXPECT_EQ(interceptors->selectedHitDisplay()->hitCount(2), 2);
}

TEST(BattleControllerSalvos, DestroyingOneOfSeveralShipsShrinksNothingAndASidesLastGroupNeverShrinks) {
    Bound b;
    auto& c = *b.s.controller;
    c.createBattleDisplay(false);
    b.s.takeEvents();
    const auto ids = b.fixture.unitIDs(false, ShipType::Interceptor());
    // One of two interceptors goes, so its group is not empty and both of the defender's groups
    // remain.
    c.destroyShips(PlayerColor::Second(), ints({ids[0]}));
    ASSERT_TRUE(b.s.advance(
        10, [&] { return !b.s.events.empty(); }, 1.0 / 16));
    const auto events = b.s.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("shipsDestroyedBattleControllerEvent@", 0), 0u);
    EXPECT_EQ(groupNames(*b.s.layer(), false).size(), 2u);
    // The attacker's two groups: destroy the interceptor, then the cruiser, the last group.
    const int32_t interceptor = b.fixture.unitIDs(true, ShipType::Interceptor()).at(0);
    const int32_t cruiser = b.fixture.unitIDs(true, ShipType::Cruiser()).at(0);
    c.destroyShips(PlayerColor::First(), ints({interceptor}));
    ASSERT_TRUE(b.s.advance(
        12, [&] { return !b.s.events.empty(); }, 1.0 / 16));
    b.s.takeEvents();
    // The interceptor's group was emptied while another was left, so it has been removed.
    EXPECT_EQ(groupNames(*b.s.layer(), true), std::vector<std::string>{"02"});
    c.destroyShips(PlayerColor::First(), ints({cruiser}));
    ASSERT_TRUE(b.s.advance(
        12, [&] { return !b.s.events.empty(); }, 1.0 / 16));
    b.s.takeEvents();
    // The cruiser's group is now empty too but stays, because it is the last one on its side. The
    // event is sent all the same.
    EXPECT_EQ(groupNames(*b.s.layer(), true), std::vector<std::string>{"02"});
}

TEST(BattleControllerSalvos, ARetreatFliesTheShipsOutOfTheirGroup) {
    Bound b;
    auto& c = *b.s.controller;
    c.createBattleDisplay(false);
    b.s.takeEvents();
    const auto ids = b.fixture.unitIDs(false, ShipType::Interceptor());
    // Both interceptors leave, which empties their group. The dreadnought's group is still there,
    // so the emptied one is not the last and is removed as after a destruction.
    c.retreatShips(PlayerColor::Second(), ints({ids[0], ids[1]}));
    ASSERT_TRUE(b.s.advance(
        12, [&] { return !b.s.events.empty(); }, 1.0 / 16));
    const auto events = b.s.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("shipsRetreatedBattleControllerEvent@", 0), 0u);
    EXPECT_EQ(groupNames(*b.s.layer(), false), std::vector<std::string>{"03"});
}

}  // namespace
