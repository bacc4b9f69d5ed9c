// The discovery strategy: which tiles a computer seat takes, where a
// discovered part would go, and when a free technology is worth the tile.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/core/Node.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/strategies/discovery/AIDiscoveryStrategy.h"
#include "tavimore/logic/ai/strategies/discovery/ShipTypeComparator.h"
#include "tavimore/logic/ai/strategies/species/ZadurAIDiscoveryStrategy.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using logic_test_support::AIScenario;
using tavimore::logic::ai::helper::AIConfig;
using tavimore::logic::ai::strategies::discovery::AIDiscoveryStrategy;
using tavimore::logic::ai::strategies::discovery::ShipTypeComparator;
using tavimore::logic::ai::strategies::species::ZadurAIDiscoveryStrategy;
using tavimore::logic::request::action::upgrade::ShipUpgradeInfo;
using tavimore::logic::request::discovery::ChooseShipPartFromDiscoveryRequest;
using tavimore::logic::request::discovery::ChooseTechnologyFromDiscoveryRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::ResourceType;
using tavimore::model::discovery::AncientShipDiscovery;
using tavimore::model::discovery::AncientShipPartDiscovery;
using tavimore::model::discovery::AncientTechnologyDiscovery;
using tavimore::model::discovery::Discovery;
using tavimore::model::discovery::ResourceDiscovery;
using tavimore::model::player::AICharacter;
using tavimore::model::PlayerColor;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::ship::ShipPart;
using tavimore::model::ship::ShipPartFactory;
using tavimore::model::ship::ShipType;
using ShipTypePtr = std::shared_ptr<ShipType>;

// A reference to the shared colour object, so comparisons by pointer work throughout these tests.
const auto& first = PlayerColor::First();

// A seat of the Duduz (base weights) as a computer seat, and the stack of
// tiles to draw set to order.
struct DiscoveryGame {
    DiscoveryGame() { s.seat(first).computer(AICharacter::Medium()); }

    std::shared_ptr<tavimore::model::player::PlayerModel> seat() const { return s.player(first); }

    // Replaces the whole stack and sets the position from which tiles are drawn. A `current` equal
    // to the number of tiles describes a stack already used up.
    void stack(const std::vector<std::shared_ptr<Discovery>>& tiles, int32_t current = 0) const {
        auto list = orvik::collection::TypedList<Discovery>::create();
        for (const auto& tile : tiles) list->add(tile);
        s.model()->setDiscoveries(list);
        s.model()->setCurrentDiscoveryIndex(current);
    }
    // The Supernova game's part joins the standard game's discovery parts.
    void addSupernovaPart() const {
        auto factory = quandrel::core::Node::create<ShipPartFactory>();
        auto supernova = factory->shipPartsFromDiscoveryForGameType(tavimore::model::GameType::Supernova());
        // The parts are appended at the end, so the indexes of those already in the list stay
        // valid. Indexes must still be looked up after this call when the part sought may be one
        // of the new ones.
        for (int32_t i = 0; i < supernova->size(); ++i) {
            s.model()->shipPartsFromDiscoveries()->add(supernova->get(i).as<ShipPart>());
        }
    }
    // Discovery tiles name a part by its place in this list, so the tests find the place by name.
    // An unknown name fails the test and gives -1, which must not be used as an index.
    int32_t partIndex(const std::string& name) const {
        const auto& parts = *s.model()->shipPartsFromDiscoveries();
        for (int32_t i = 0; i < parts.size(); ++i) {
            if (parts.at(i)->name() == name) return i;
        }
        ADD_FAILURE() << "no discovery part " << name;
        return -1;
    }
    // Whether the research track offers the technology (every copy goes or one is added).
    void offer(const std::string& name, bool offered) const {
        auto& track = *s.model()->researchTrack();
        while (auto technology = track.technologyWithName(name)) track.removeTechnology(technology);
        // Removing every copy first means that exactly one is on offer afterwards, however many
        // the track began with.
        if (offered) track.addTechnology(s.model()->technologyWithName(name));
    }
    // Empties the track of every technology the model knows before adding the named ones. Tests
    // need this because the starting offer could otherwise contain a technology that changes the
    // verdict on a part.
    void offerOnly(const std::vector<std::string>& names) const {
        auto& track = *s.model()->researchTrack();
        for (const auto& technology : *s.model()->technologies()) {
            while (auto copy = track.technologyWithName(technology->name())) track.removeTechnology(copy);
        }
        for (const auto& name : names) offer(name, true);
    }

    AIScenario s;
};

// Follow-up requests share the list with the answers about tiles, so the cast also checks that a
// tile's answer stands at this position. On a mismatch it records a failure and returns null.
std::shared_ptr<DiscoveryRequest> answerAt(const AIDiscoveryStrategy::RequestList& requests, int32_t index) {
    auto answer = std::dynamic_pointer_cast<DiscoveryRequest>(requests.at(index));
    EXPECT_TRUE(answer) << "no discovery answer at " << index;
    return answer;
}

// Stands in for the ship workshop's fitting: records the types tried and
// puts the part into the first `slots` slots of `fitting` (every type when null).
class FittingDiscoveryStrategy : public AIDiscoveryStrategy {
public:
    using AIDiscoveryStrategy::AIDiscoveryStrategy;

    // Writes into the inherited scratch list of additions, as the real fitting is expected to. The
    // calling code then judges the result, so the order of types, the power check and the clearing
    // up remain under test.
    void smartUpgradeForShipType(const ShipTypePtr& shipType, const std::shared_ptr<ShipPart>& shipPart,
                                 const PlayerModelPtr&, const AIConfig& config) override {
        // Recorded before the filter below, so that types which do not take the part show up in
        // the order as well.
        tried.push_back(shipType);
        if (fitting && shipType != fitting) return;
        const auto& parts = *config.gameModel()->shipPartsFromDiscoveries();
        int32_t index = -1;
        for (int32_t i = 0; i < parts.size(); ++i) {
            // Compares pointers, so the part must be the very object held in the model's list. The
            // index stays -1 when it is not found.
            if (parts.at(i) == shipPart) index = i;
        }
        for (int32_t slot = 0; slot < slots; ++slot) {
            // Each slot gets its own addition of the same part. Raising `slots` is how a test
            // makes a fitting that the blueprint cannot power.
            shipPartsToAdd()->add(std::make_shared<ShipUpgradeInfo>(shipType, index, slot));
        }
    }

    std::vector<ShipTypePtr> tried;
    // When set, only this type accepts the part and the strategy has to go on past the others;
    // when null, the first type tried takes it.
    ShipTypePtr fitting;
    int32_t slots = 1;
};

// --- resource tiles ---------------------------------------------------------

struct ResourceCase {
    const char* name;
    int32_t round;
    std::shared_ptr<ResourceType> type;
    int32_t materialsIncome;
    int32_t moneyIncome;
    int32_t scienceIncome;
    // Whether a hex with ships of both players is laid out, so that a battle is due when the
    // strategy decides.
    bool combatDue;
    int32_t materialsStock;
    bool taken;
};

// The rows stand in pairs around each limit, so that moving a limit by one breaks a row. A seat's
// materials income of 3 is enough to take the tile even with 20 in stock, while at 4 it takes both
// a battle due and a stock below 8.
TEST(AIDiscoveryStrategy, ResourceTilesAreTakenByTheirRules) {
    const auto& materials = ResourceType::Materials();
    const auto& money = ResourceType::Money();
    const auto& science = ResourceType::Science();
    const std::vector<ResourceCase> cases{
        {"round 0 takes everything", 0, money, 8, 12, 8, false, 20, true},
        {"round 0 science", 0, science, 8, 12, 8, false, 20, true},
        {"money income 4 in round 2", 2, money, 8, 4, 8, false, 0, false},
        {"money income 4 in round 1", 1, money, 8, 4, 8, false, 0, true},
        {"money income 8 in round 1", 1, money, 8, 8, 8, false, 0, false},
        {"science income 3 in round 1", 1, science, 8, 12, 3, false, 0, true},
        {"science income 4 in round 1", 1, science, 8, 12, 4, false, 0, false},
        {"science income 3 in round 2", 2, science, 8, 12, 3, false, 0, false},
        {"materials income 3", 3, materials, 3, 12, 8, false, 20, true},
        {"materials income 4, no combat", 1, materials, 4, 12, 8, false, 0, false},
        {"materials income 4, combat, 7 in stock", 1, materials, 4, 12, 8, true, 7, true},
        {"materials income 4, combat, 8 in stock", 1, materials, 4, 12, 8, true, 8, false},
        {"money with combat and no stock", 2, money, 4, 12, 8, true, 0, false},
    };
    // A new game for each row, because rounds, incomes and laid hexes would otherwise carry over
    // into the next one.
    for (const auto& c : cases) {
        DiscoveryGame game;
        game.s.round(c.round);
        game.s.seat(first)
            .income(materials, c.materialsIncome)
            .income(money, c.moneyIncome)
            .income(science, c.scienceIncome)
            .resources(materials, c.materialsStock);
        if (c.combatDue) {
            // Two hostile fleets on one hex are what makes the battle due. The hex belongs to
            // First, so the seat asked is a party to it.
            game.s.lay(game.s.next(0, logic_test_support::scenario::F()), {.number = 201})
                .owner(first)
                .ships(first, ShipType::Cruiser(), 1)
                .ships(PlayerColor::Second(), ShipType::Interceptor(), 1);
        }
        game.stack({std::make_shared<ResourceDiscovery>(2, c.type, 8)});
        AIDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
        auto requests = strategy.requests(game.seat(), 1);
        ASSERT_EQ(requests->size(), 1) << c.name;
        auto answer = answerAt(*requests, 0);
        // The tile is answered for in either case: a refusal is a request whose flag is false, not
        // a missing request.
        EXPECT_EQ(answer->discoveryIndex(), 0) << c.name;
        EXPECT_EQ(answer->getDiscovery(), c.taken) << c.name;
    }
}

// --- the stack ---------------------------------------------------------------

TEST(AIDiscoveryStrategy, NoTileExaminedGivesNoAnswer) {
    DiscoveryGame game;
    // The current position is 1 in a stack of one tile, so nothing is left to examine although two
    // are asked for.
    game.stack({std::make_shared<ResourceDiscovery>(2, ResourceType::Money(), 8)}, 1);
    AIDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
    EXPECT_EQ(strategy.requests(game.seat(), 2)->size(), 0);
    game.stack({std::make_shared<ResourceDiscovery>(2, ResourceType::Money(), 8)});
    // Here a tile is available but none is to be examined, the other way to an empty list.
    EXPECT_EQ(strategy.requests(game.seat(), 0)->size(), 0);
}

// Three tiles with the position at 1 leave two, so five asked for give two answers. Their indexes
// are 0 and 1, counted from the current position, where places in the stack would be 1 and 2.
TEST(AIDiscoveryStrategy, AnswersStopAtTheEndOfTheStackAndCountFromTheCurrentTile) {
    DiscoveryGame game;
    game.stack({std::make_shared<AncientShipDiscovery>(2), std::make_shared<ResourceDiscovery>(2, ResourceType::Money(), 8),
                std::make_shared<AncientShipDiscovery>(2)},
               1);
    AIDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
    auto requests = strategy.requests(game.seat(), 5);
    ASSERT_EQ(requests->size(), 2);
    EXPECT_EQ(answerAt(*requests, 0)->discoveryIndex(), 0);
    EXPECT_TRUE(answerAt(*requests, 0)->getDiscovery());  // round 0: the money
    EXPECT_EQ(answerAt(*requests, 1)->discoveryIndex(), 1);
    EXPECT_FALSE(answerAt(*requests, 1)->getDiscovery());  // the base seat keeps a ship
}

// Calls the decision for this kind of tile directly, so no stack is needed. The same tile, seat
// and round separate the two strategies; the last round then turns the Zadur's yes into a no.
TEST(AIDiscoveryStrategy, AncientShipsAreTakenByTheZadurOnlyAndNotInTheLastRound) {
    DiscoveryGame game;
    game.s.round(3);
    AncientShipDiscovery tile(2);
    AIDiscoveryStrategy base(AICharacter::Medium(), game.s.config());
    ZadurAIDiscoveryStrategy zadur(AICharacter::Medium(), game.s.config());
    EXPECT_FALSE(base.isGetDiscoveryForAncientShipDiscovery(tile, game.seat(), game.s.config()));
    EXPECT_TRUE(zadur.isGetDiscoveryForAncientShipDiscovery(tile, game.seat(), game.s.config()));
    game.s.lastRound();
    EXPECT_FALSE(zadur.isGetDiscoveryForAncientShipDiscovery(tile, game.seat(), game.s.config()));
}

// --- ship parts -------------------------------------------------------------

struct PartCase {
    const char* name;
    std::string part;
    // Technologies on the research track, which the seat could still buy, as opposed to `owned`,
    // which it already has. The two are kept apart because the same technology can count in one
    // place and not in the other.
    std::vector<std::string> offered;
    std::vector<std::string> owned;
    bool wanted;
};

// Each part is tried with and without the technologies that rival it. The shard shows why the
// place matters: a plasma missile already owned makes it unwanted, while one merely on offer does
// not.
TEST(AIDiscoveryStrategy, ShipPartsAreWantedOnlyWhereNoTechnologyGivesBetter) {
    using F = TechnologyFactory;
    using P = ShipPartFactory;
    const std::vector<PartCase> cases{
        {"axion, positron nowhere", P::axionComputerShipPart(), {}, {}, true},
        {"axion, positron on offer", P::axionComputerShipPart(), {F::positronComputerTechnology()}, {}, false},
        {"axion, positron owned", P::axionComputerShipPart(), {}, {F::positronComputerTechnology()}, false},
        {"shard, nothing", P::shardHullShipPart(), {}, {}, true},
        {"shard, improved hull on offer", P::shardHullShipPart(), {F::improvedHullTechnology()}, {}, false},
        {"shard, plasma missile owned", P::shardHullShipPart(), {}, {F::plasmaMissileTechnology()}, false},
        {"shard, plasma missile on offer", P::shardHullShipPart(), {F::plasmaMissileTechnology()}, {}, true},
        {"ion turret, nothing", P::ionTurretShipPart(), {}, {}, true},
        {"ion turret, plasma cannon owned", P::ionTurretShipPart(), {}, {F::plasmaCannonTechnology()}, false},
        {"ion missile, nothing", P::ionMissileShipPart(), {}, {}, true},
        {"ion missile, plasma missile on offer", P::ionMissileShipPart(), {F::plasmaMissileTechnology()}, {}, false},
        {"flux shield", P::fluxShieldShipPart(), {}, {}, false},
        {"hypergrid source", P::hypergridSourceShipPart(), {}, {}, false},
        {"conformal drive", P::conformalDriveShipPart(), {}, {}, false},
    };
    for (const auto& c : cases) {
        DiscoveryGame game;
        game.s.round(2);
        // The offer is settled before the owned technologies are handed to the seat, so a
        // technology in `owned` counts as owned without also being on offer.
        game.offerOnly(c.offered);
        game.addSupernovaPart();
        for (const auto& name : c.owned) game.s.seat(first).technology(name);
        // Looked up after the Supernova part has joined the list, since a row may name that part.
        int32_t index = game.partIndex(c.part);
        game.stack({std::make_shared<AncientShipPartDiscovery>(2, index)});
        FittingDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
        auto requests = strategy.requests(game.seat(), 1);
        // A wanted part gives two requests, the answer about the tile and then the placement of
        // the part; an unwanted one gives the refusal alone.
        ASSERT_EQ(requests->size(), c.wanted ? 2 : 1) << c.name;
        EXPECT_EQ(answerAt(*requests, 0)->getDiscovery(), c.wanted) << c.name;
        // An unwanted part must be turned down before any blueprint is tried, so the fitting is
        // not even called.
        EXPECT_EQ(strategy.tried.empty(), !c.wanted) << c.name;
        if (!c.wanted) continue;
        auto placement = std::dynamic_pointer_cast<ChooseShipPartFromDiscoveryRequest>(requests->at(1));
        ASSERT_TRUE(placement) << c.name;
        EXPECT_EQ(placement->shipPartFromDiscoveryIdx(), index) << c.name;
        ASSERT_EQ(placement->shipPartsToAdd()->size(), 1) << c.name;
        EXPECT_EQ(placement->shipPartsToAdd()->at(0)->shipPartIndex(), index) << c.name;
        EXPECT_EQ(placement->shipPartsToAdd()->at(0)->shipType(), ShipType::Dreadnought()) << c.name;
        // The answer holds copies: the scratch lists are the strategy's own.
        EXPECT_NE(placement->shipPartsToAdd(), strategy.shipPartsToAdd()) << c.name;
    }
}

// The ion turret with nothing on offer is wanted in the table above, so the last round is the only
// reason left for the refusal.
TEST(AIDiscoveryStrategy, ShipPartsAreKeptInTheLastRound) {
    DiscoveryGame game;
    game.s.lastRound();
    game.offerOnly({});
    game.stack({std::make_shared<AncientShipPartDiscovery>(2, game.partIndex(ShipPartFactory::ionTurretShipPart()))});
    FittingDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
    auto requests = strategy.requests(game.seat(), 1);
    ASSERT_EQ(requests->size(), 1);
    EXPECT_FALSE(answerAt(*requests, 0)->getDiscovery());
    EXPECT_TRUE(strategy.tried.empty());
}

// Wanting a part is not enough; it must also fit somewhere. Otherwise the answer about the tile
// turns into a refusal and no placement follows.
TEST(AIDiscoveryStrategy, AWantedPartNoBlueprintTakesIsKept) {
    DiscoveryGame game;
    game.s.round(2);
    game.offerOnly({});
    game.stack({std::make_shared<AncientShipPartDiscovery>(2, game.partIndex(ShipPartFactory::ionTurretShipPart()))});
    // A fitting beyond the blueprint's power is undone.
    FittingDiscoveryStrategy overloaded(AICharacter::Medium(), game.s.config());
    // Eight turrets ask for more power than a blueprint supplies, so the fitting is rejected for
    // each type in turn.
    overloaded.slots = 8;
    auto requests = overloaded.requests(game.seat(), 1);
    ASSERT_EQ(requests->size(), 1);
    EXPECT_FALSE(answerAt(*requests, 0)->getDiscovery());
    // Both scratch lists must be empty again, or the additions of a rejected type would end up in
    // the placement of a later one.
    EXPECT_TRUE(overloaded.shipPartsToAdd()->isEmpty());
    EXPECT_TRUE(overloaded.shipPartsToRemove()->isEmpty());
}

TEST(AIDiscoveryStrategy, TheShipWorkshopFitsTheWantedPart) {
    DiscoveryGame game;
    game.s.round(2);
    game.offerOnly({});
    int32_t index = game.partIndex(ShipPartFactory::axionComputerShipPart());
    game.stack({std::make_shared<AncientShipPartDiscovery>(2, index)});
    AIDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
    auto requests = strategy.requests(game.seat(), 1);
    ASSERT_EQ(requests->size(), 2);
    EXPECT_TRUE(answerAt(*requests, 0)->getDiscovery());
    auto placement = std::dynamic_pointer_cast<ChooseShipPartFromDiscoveryRequest>(requests->at(1));
    ASSERT_TRUE(placement);
    ASSERT_EQ(placement->shipPartsToAdd()->size(), 1);
    EXPECT_EQ(placement->shipPartsToAdd()->at(0)->shipPartIndex(), index);
    EXPECT_EQ(placement->shipPartsToAdd()->at(0)->shipType(), ShipType::Dreadnought());
    EXPECT_TRUE(placement->shipPartsToRemove()->isEmpty());
}

// The order matters because the first blueprint that accepts the part gets it. The inner block
// checks the list of types alone, with only interceptors set, and the rest follows the order
// through a whole decision.
TEST(AIDiscoveryStrategy, BlueprintsAreTriedRarestInPlayFirst) {
    {
        DiscoveryGame game;
        game.seat()->setShips(3, *ShipType::Interceptor());
        AIDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
        auto types = strategy.shipTypesToUpgradeForPlayerModel(game.seat());
        // The three interceptors do not bring their own type into the list; the dreadnought is the
        // only candidate.
        ASSERT_EQ(types->size(), 1);
        EXPECT_EQ(types->at(0), ShipType::Dreadnought());
    }
    DiscoveryGame game;
    game.s.round(2);
    game.offerOnly({});
    // Two cruisers and one starbase give the two types different counts, so their order cannot
    // come from a tie.
    game.seat()->setShips(2, *ShipType::Cruiser());
    game.seat()->setShips(1, *ShipType::Starbase());
    game.stack({std::make_shared<AncientShipPartDiscovery>(2, game.partIndex(ShipPartFactory::ionTurretShipPart()))});
    FittingDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
    // Only the cruiser accepts the part, and it comes last, which forces the strategy through the
    // complete order and makes `tried` show all of it.
    strategy.fitting = ShipType::Cruiser();
    auto requests = strategy.requests(game.seat(), 1);
    const std::vector<ShipTypePtr> order{ShipType::Dreadnought(), ShipType::Starbase(), ShipType::Cruiser()};
    EXPECT_EQ(strategy.tried, order);
    ASSERT_EQ(requests->size(), 2);
    auto placement = std::dynamic_pointer_cast<ChooseShipPartFromDiscoveryRequest>(requests->at(1));
    ASSERT_TRUE(placement);
    // The placement names the type that accepted the part, not the first one tried.
    EXPECT_EQ(placement->shipPartsToAdd()->at(0)->shipType(), ShipType::Cruiser());
}

// A higher count sorts later: two cruisers against one starbase give 1, and the swapped call gives
// -1.
TEST(ShipTypeComparator, ComparesShipsInPlay) {
    DiscoveryGame game;
    game.seat()->setShips(2, *ShipType::Cruiser());
    game.seat()->setShips(1, *ShipType::Starbase());
    ShipTypeComparator comparator(game.seat());
    using runtime::Value;
    EXPECT_EQ(comparator.compare(Value(ShipType::Cruiser()), Value(ShipType::Starbase())), 1);
    EXPECT_EQ(comparator.compare(Value(ShipType::Starbase()), Value(ShipType::Cruiser())), -1);
    // This count is set after the comparator was built and still takes part, one interceptor
    // against one starbase giving 0.
    game.seat()->setShips(1, *ShipType::Interceptor());
    EXPECT_EQ(comparator.compare(Value(ShipType::Starbase()), Value(ShipType::Interceptor())), 0);
    // Another comparator for the same player is not equal either, so equality says nothing about
    // the order they produce.
    EXPECT_FALSE(comparator.equals(Value(std::make_shared<ShipTypeComparator>(game.seat()))));
    EXPECT_EQ(comparator.hashCode(), 0);
}

// An addition names the discovered part among the discovery parts while
// the seat does not own it, among the seat's own parts once it does.
TEST(AIDiscoveryStrategy, PowerIsJudgedOnThePartTheAdditionsName) {
    DiscoveryGame game;
    const auto& parts = *game.s.model()->shipPartsFromDiscoveries();
    int32_t turret = game.partIndex(ShipPartFactory::ionTurretShipPart());
    int32_t source = game.partIndex(ShipPartFactory::hypergridSourceShipPart());
    const auto& dreadnought = ShipType::Dreadnought();
    AIDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
    // Clears the list first and then puts the same index into eight slots, so the power balance
    // depends wholly on the part that this index names.
    auto fill = [&](int32_t index) {
        strategy.shipPartsToAdd()->clear();
        for (int32_t slot = 0; slot < 8; ++slot) {
            strategy.shipPartsToAdd()->add(std::make_shared<ShipUpgradeInfo>(dreadnought, index, slot));
        }
    };
    // Not owned: the discovery parts' indexes.
    fill(turret);
    // Eight turrets overload the dreadnought. Below, the question still names the turret but the
    // additions hold the power source's index, and the answer becomes yes: the additions decide,
    // not the part asked about.
    EXPECT_FALSE(strategy.isPowerEnoughForShipType(dreadnought, turret, game.seat(), game.s.config()));
    fill(source);
    EXPECT_TRUE(strategy.isPowerEnoughForShipType(dreadnought, turret, game.seat(), game.s.config()));

    // Owned: the seat's stock, laid out so that the turret's place there is
    // the source's place among the discovery parts.
    auto stock = orvik::collection::HashOrderedMultiSet::create();
    int32_t filler = 0;
    while (stock->size() < source) {
        // Both special parts are left out of the filling: the turret would take an earlier place,
        // and the source must not appear in the stock at all. This needs at least `source` other
        // parts in the discovery list.
        if (filler != turret && filler != source) stock->add(runtime::Value(parts.at(filler)));
        ++filler;
    }
    stock->add(runtime::Value(parts.at(turret)));
    // Everything below rests on the two indexes being equal, so the test stops here if the stock
    // orders or counts its parts differently.
    ASSERT_EQ(stock->indexOf(runtime::Value(parts.at(turret))), source);
    game.seat()->setShipParts(stock);
    fill(source);
    // The additions are the same as in the check that gave yes, but the seat now owns the turret,
    // so the index is read in its stock, where it names the turret. Eight of those are too much
    // again.
    EXPECT_FALSE(strategy.isPowerEnoughForShipType(dreadnought, turret, game.seat(), game.s.config()));
}

// --- the free technology ---------------------------------------------------

struct TechnologyCase {
    const char* name;
    std::vector<std::string> offered;
    // The seat's science stock. With 40 the technology can be bought in the ordinary way, and the
    // free tile is not spent on it.
    int32_t science;
    bool lastRound;
    std::string chosen;  // empty: kept
};

// The first row meets every condition, and each of the others spoils one of them: science enough
// to buy it, a technology too light, the last round, or an empty offer.
TEST(AIDiscoveryStrategy, AFreeTechnologyMustWeighAtLeastFiveAndBeOutOfReach) {
    using F = TechnologyFactory;
    const std::vector<TechnologyCase> cases{
        {"a weighty one out of reach", {F::neutronBombsTechnology()}, 0, false, F::neutronBombsTechnology()},
        {"affordable from the stock", {F::neutronBombsTechnology()}, 40, false, ""},
        {"too light", {F::phaseShieldTechnology()}, 0, false, ""},
        {"the last round", {F::neutronBombsTechnology()}, 0, true, ""},
        {"nothing on offer", {}, 0, false, ""},
    };
    for (const auto& c : cases) {
        DiscoveryGame game;
        game.s.round(c.lastRound ? 0 : 2);
        if (c.lastRound) game.s.lastRound();
        // Limits the choice to the row's own technology, so that a weightier one left on the track
        // could not be taken in its place.
        game.offerOnly(c.offered);
        game.s.seat(first).resources(ResourceType::Science(), c.science);
        game.stack({std::make_shared<AncientTechnologyDiscovery>(2)});
        AIDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
        auto requests = strategy.requests(game.seat(), 1);
        bool taken = !c.chosen.empty();
        // A taken tile is followed by a request that names the technology; a refused one stands
        // alone.
        ASSERT_EQ(requests->size(), taken ? 2 : 1) << c.name;
        EXPECT_EQ(answerAt(*requests, 0)->getDiscovery(), taken) << c.name;
        if (!taken) continue;
        auto choice = std::dynamic_pointer_cast<ChooseTechnologyFromDiscoveryRequest>(requests->at(1));
        ASSERT_TRUE(choice) << c.name;
        // The request carries the technology's place in the model's list, found by name, and not
        // its place among those on offer.
        EXPECT_EQ(choice->choseIndex(), game.s.model()->idxForTechnologyName(c.chosen)) << c.name;
    }
}

// The order is answer, follow-up, answer. A follow-up comes directly behind its own tile and not
// at the end, so a position in the list is no guide to the tile.
TEST(AIDiscoveryStrategy, TwoTilesGiveEachAnswerAheadOfItsFollowUp) {
    DiscoveryGame game;
    game.s.round(2);
    game.offerOnly({});
    game.stack({std::make_shared<AncientShipPartDiscovery>(2, game.partIndex(ShipPartFactory::ionTurretShipPart())),
                std::make_shared<AncientShipDiscovery>(2)});
    FittingDiscoveryStrategy strategy(AICharacter::Medium(), game.s.config());
    auto requests = strategy.requests(game.seat(), 2);
    ASSERT_EQ(requests->size(), 3);
    EXPECT_TRUE(answerAt(*requests, 0)->getDiscovery());
    EXPECT_EQ(answerAt(*requests, 0)->discoveryIndex(), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<ChooseShipPartFromDiscoveryRequest>(requests->at(1)));
    EXPECT_FALSE(answerAt(*requests, 2)->getDiscovery());
    // The second tile's answer stands at position 2 in the list but keeps index 1, because
    // placements take up a position without being counted as tiles.
    EXPECT_EQ(answerAt(*requests, 2)->discoveryIndex(), 1);
}

}  // namespace
