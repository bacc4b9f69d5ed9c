// The build, upgrade, research, artifact-key and trade states: what each
// asks, in which order it applies the answer through the rules, and that
// it leaves when done. Every answer goes through the object stream, as a
// replay or another device delivers it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/EconomyRulesFixture.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"
#include "tavimore/logic/state/game/phase/action/BuildStateNode.h"
#include "tavimore/logic/state/game/phase/action/ResearchStateNode.h"
#include "tavimore/logic/state/game/phase/action/TradeStateNode.h"
#include "tavimore/logic/state/game/phase/action/UpgradeStateNode.h"
#include "tavimore/logic/state/game/phase/action/research/ResolveArtifactKeyStateNode.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using logic_test_support::TestGame;
using quandrel::core::Node;
using tavimore::logic::request::action::BuildRequest;
using tavimore::logic::request::action::ResearchRequest;
using tavimore::logic::request::action::TradeRequest;
using tavimore::logic::request::action::UpgradeRequest;
using tavimore::logic::request::action::research::ArtifactKeyRequest;
using tavimore::model::ResourceType;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipPart;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;
namespace action = tavimore::logic::state::game::phase::action;

namespace logic_test_support {

// The standard rules, noting the calls that change the model and the packet count.
class EconomyRecordingRules : public tavimore::logic::StandardGameRules {
    // Pairs with ORVIK_DEFINE_CLASS below the class, where the registered name and the parent
    // class are given. A change of base class has to be made in both places.
    ORVIK_CLASS(EconomyRecordingRules)
public:
    EconomyRecordingRules() = default;

    // Writes the entry before handing on to the standard rules, so a call that fails there would
    // still be in the list. There is one entry per call, not per order: an answer asking for two
    // cruisers on one hex shows up as two equal lines.
    void buildShip(const Ptr<ShipType>& shipType, int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                   const Ptr<GameModel>& gameModel) override {
        calls.push_back("ship " + shipType->toString() + " " + std::to_string(hexIndex));
        StandardGameRules::buildShip(shipType, hexIndex, playerColor, gameModel);
    }
    // Noted in the same form as the ships but with its own prefix, so a single list shows how ship
    // and structure calls are interleaved.
    void buildSpaceStructure(const Ptr<SpaceStructureType>& type, int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                             const Ptr<GameModel>& gameModel) override {
        calls.push_back("structure " + type->toString() + " " + std::to_string(hexIndex));
        StandardGameRules::buildSpaceStructure(type, hexIndex, playerColor, gameModel);
    }
    // Turns the index into the technology's name, which keeps the expected lists readable whatever
    // the numbering. The suffix is added just for free research, so a plain "research
    // plasma-cannon" also proves that the technology was to be paid for.
    void researchTechnologyWithIdx(int32_t technologyIdx, bool isFree, const Ptr<PlayerColor>& playerColor,
                                   const Ptr<GameModel>& gameModel) override {
        calls.push_back("research " + gameModel->technologyForIdx(technologyIdx)->name() + (isFree ? " free" : ""));
        StandardGameRules::researchTechnologyWithIdx(technologyIdx, isFree, playerColor, gameModel);
    }
    // A query that changes nothing, noted because its moment matters: its place among the research
    // entries shows whether the packets were counted before or after the technologies were gained.
    int32_t packetsCountForArtifactKeyForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                     const Ptr<GameModel>& gameModel) override {
        calls.push_back("packets");
        return StandardGameRules::packetsCountForArtifactKeyForPlayerColor(playerColor, gameModel);
    }

    // Entries stay in call order and are not cleared between runs, so a test that runs two states
    // on one game sees the calls of both.
    std::vector<std::string> calls;
};

ORVIK_DEFINE_CLASS(EconomyRecordingRules, "tests.logic::EconomyRecordingRules", tavimore::logic::StandardGameRules)

}  // namespace logic_test_support

namespace {

using logic_test_support::EconomyRecordingRules;
using Calls = std::vector<std::string>;

// A two-seat game on the stand-in root with recording rules; the seats
// answer through the object stream.
struct StateGame {
    // The initialisers run in the order the members are declared, so the rules must stay declared
    // above the game. The other way round, the game would be given a pointer that is still empty.
    // Keeping the pointer here lets a test read the calls after a run, and call the rules directly
    // during set-up.
    StateGame()
        : rules(Node::create<EconomyRecordingRules>()), game(economy_rules_fixture::twoSeats(), 12345, rules) {
        for (const auto& seat : game.seats) seat->setCopyThroughStream(true);
    }

    // Gives a mutable model although the method is const, since the constness of the fixture does
    // not extend through the pointer. Tests use it both to prepare the seat and to read the
    // outcome.
    tavimore::model::player::PlayerModel& first() const {
        return *game.model->playerModelForColor(PlayerColor::First());
    }
    const logic_test_support::ScriptedSeatPtr& firstSeat() const { return game.seatFor(PlayerColor::First()); }
    // Goes through the seat's own species, so costs and fitted parts are those of the first player
    // and not of a general ship type.
    const tavimore::model::ship::ShipPtr& design(const std::shared_ptr<ShipType>& type) const {
        return first().species()->shipDesignForType(*type);
    }

    std::shared_ptr<EconomyRecordingRules> rules;
    TestGame game;
};

// Requests are numbered from 0 in the order they were asked. An index past the end throws from
// at(), and a request of another type gives null, which the research test checks for explicitly.
template <class T>
std::shared_ptr<T> askedAt(const logic_test_support::ScriptedSeat& seat, size_t i) {
    return std::dynamic_pointer_cast<T>(seat.asked().at(i));
}

}  // namespace

// The answer mixes the two kinds: monolith, cruisers, orbital, interceptor. The expected calls put
// the ships first and the structures after them, each group keeping the order of the answer, so
// the monolith still precedes the orbital.
TEST(BuildStateNode, AsksWithTheActionsFactorAndBuildsShipsBeforeStructures) {
    StateGame s;
    auto& model = *s.game.model;
    const auto color = PlayerColor::First();
    const int32_t a = economy_rules_fixture::freeHex(model, 0);
    const int32_t b = economy_rules_fixture::freeHex(model, 1);
    auto sectorA = economy_rules_fixture::laySector(model, a, color);
    auto sectorB = economy_rules_fixture::laySector(model, b, color);
    // The three amounts are money, science and materials, the same order resources() returns them
    // in. Building is paid from the last, hence index 2 in the final check.
    economy_rules_fixture::setResources(s.first(), 0, 0, 40);
    // Zeroing both ship counts makes the later total equal to what this answer built, whatever
    // ships the seat starts with.
    s.first().setShips(0, *ShipType::Cruiser());
    s.first().setShips(0, *ShipType::Interceptor());
    // Costs are read from the species' own designs before the run, so the expected balance follows
    // the model instead of repeating its numbers.
    const int32_t cruiser = s.design(ShipType::Cruiser())->cost();
    const int32_t interceptor = s.design(ShipType::Interceptor())->cost();
    const int32_t orbital = s.first().species()->spacesStructureForType(*SpaceStructureType::Orbital())->cost();
    const int32_t monolith = s.first().species()->spacesStructureForType(*SpaceStructureType::Monolith())->cost();
    // Two cruisers, one interceptor and two structures make five items. The factor of 3 is what
    // the request reports to the seat, and the expected calls contain all five.
    s.firstSeat()->answer<BuildRequest>([&](BuildRequest& r) {
        r.buildSpaceStructure(SpaceStructureType::Monolith(), 1, b);
        r.buildShip(ShipType::Cruiser(), 2, a);
        r.buildSpaceStructure(SpaceStructureType::Orbital(), 1, a);
        r.buildShip(ShipType::Interceptor(), 1, b);
    });
    auto ability = std::make_shared<tavimore::model::speciesability::BuildSpeciesAbility>(3);
    s.game.run(Node::create<action::BuildStateNode>(color, ability));

    // An assertion that stops the test, because the next line reads request 0.
    ASSERT_EQ(s.firstSeat()->asked().size(), 1u);
    EXPECT_EQ(askedAt<BuildRequest>(*s.firstSeat(), 0)->buildFactor(), 3);
    // Nothing pending means the scripted answer was really consumed, so the empty or full call
    // list is the result of that answer.
    EXPECT_EQ(s.firstSeat()->pending(), 0u);
    EXPECT_EQ(s.rules->calls, (Calls{"ship Cruiser " + std::to_string(a), "ship Cruiser " + std::to_string(a),
                                     "ship Interceptor " + std::to_string(b), "structure Monolith " + std::to_string(b),
                                     "structure Orbital " + std::to_string(a)}));
    // A built ship is counted twice over, on the sector where it stands and in the player's total,
    // and both have to rise.
    EXPECT_EQ(sectorA->shipsPerPlayerAndType(*color, *ShipType::Cruiser()), 2);
    EXPECT_EQ(s.first().shipsForType(*ShipType::Cruiser()), 2);
    EXPECT_EQ(sectorB->spaceStructureForType(*SpaceStructureType::Monolith()), 1);
    // The cruiser cost is taken twice and the other three costs once, which shows that payment is
    // made per item and not per line of the answer.
    EXPECT_EQ(economy_rules_fixture::resources(s.first())[2], 40 - 2 * cruiser - interceptor - orbital - monolith);
}

// Without an ability the state has no factor to read and asks with 1. The answer is left empty, so
// the state must also finish without a single building call.
TEST(BuildStateNode, WithoutAnActionOneItemIsAskedFor) {
    StateGame s;
    s.firstSeat()->answer<BuildRequest>([](BuildRequest&) {});
    s.game.run(Node::create<action::BuildStateNode>(PlayerColor::First()));
    ASSERT_EQ(s.firstSeat()->asked().size(), 1u);
    EXPECT_EQ(askedAt<BuildRequest>(*s.firstSeat(), 0)->buildFactor(), 1);
    EXPECT_TRUE(s.rules->calls.empty());
}

// Stock indices follow the order of adding: 0 is the hull, 1 the shield, 2 the fusion source. Were
// the stock paid at each placement, the hull would vanish after its second use, and index 1 would
// then name the fusion source instead of the shield meant for the dreadnought.
TEST(UpgradeStateNode, RemovalsComeFirstAndTheStockPaysAfterAllPlacements) {
    StateGame s;
    const auto color = PlayerColor::First();
    auto& model = *s.game.model;
    auto& stock = *s.first().shipParts();
    auto part = [&](const char* name) { return model.shipPartForName(name); };
    // Fits the cannon directly through the rules, so that slot 0 holds a part the answer can
    // remove. It never enters the stock, which lets the final check tell whether a removed part is
    // put back.
    s.rules->upgradeShipType(ShipType::Interceptor(), part("plasma-cannon"), 0, color, s.game.model);
    // Counts are chosen to separate the cases: both hulls and the single shield are used up and
    // drop out, while the fusion source goes from 3 to 2 and stays.
    stock.addCount(runtime::Value(part("improved-hull")), 2);
    stock.addCount(runtime::Value(part("gauss-shield")), 1);
    stock.addCount(runtime::Value(part("fusion-source")), 3);
    s.firstSeat()->answer<UpgradeRequest>([](UpgradeRequest& r) {
        // The same slot emptied and filled; one part in two slots; the last
        // stock index still names the part it named before the answer.
        r.downgrade(ShipType::Interceptor(), 0);
        // The arguments are ship type, slot, then stock index. If this placement ran before the
        // removal of the same slot, the slot would end up empty instead of holding the fusion
        // source.
        r.upgrade(ShipType::Interceptor(), 0, 2);
        r.upgrade(ShipType::Interceptor(), 3, 0);
        r.upgrade(ShipType::Cruiser(), 5, 0);
        r.upgrade(ShipType::Dreadnought(), 7, 1);
    });
    s.game.run(Node::create<action::UpgradeStateNode>(color));

    ASSERT_EQ(s.firstSeat()->asked().size(), 1u);
    EXPECT_EQ(s.design(ShipType::Interceptor())->shipPartAtIndex(0), part("fusion-source"));
    EXPECT_EQ(s.design(ShipType::Interceptor())->shipPartAtIndex(3), part("improved-hull"));
    EXPECT_EQ(s.design(ShipType::Cruiser())->shipPartAtIndex(5), part("improved-hull"));
    EXPECT_EQ(s.design(ShipType::Dreadnought())->shipPartAtIndex(7), part("gauss-shield"));
    // Two hulls and the shield used up; the removed cannon is gone.
    ASSERT_EQ(stock.size(), 1);
    // With the two used-up parts gone, the fusion source has moved from index 2 to index 0. The
    // size check above makes this read valid.
    EXPECT_EQ(stock.get(0).cast<ShipPart>(), part("fusion-source"));
    EXPECT_EQ(stock.elementCountAt(0), 2);
}

// The removal and the first placement are valid by themselves, and just the last line names a
// missing index. None of the three may take effect, so the indices have to be looked up before the
// first change is made to a design.
TEST(UpgradeStateNode, AStockIndexOutsideTheStockChangesNothing) {
    StateGame s;
    const auto color = PlayerColor::First();
    auto& model = *s.game.model;
    s.rules->upgradeShipType(ShipType::Interceptor(), model.shipPartForName("plasma-cannon"), 0, color, s.game.model);
    // One hull makes a stock of size 1: index 0 is the last valid one and index 1 the first that
    // is not, which is the edge the error text reports.
    s.first().shipParts()->addCount(runtime::Value(model.shipPartForName("improved-hull")), 1);
    s.firstSeat()->answer<UpgradeRequest>([](UpgradeRequest& r) {
        r.downgrade(ShipType::Interceptor(), 0);
        r.upgrade(ShipType::Interceptor(), 3, 0);
        r.upgrade(ShipType::Interceptor(), 2, 1);
    });
    EXPECT_ERROR(s.game.run(Node::create<action::UpgradeStateNode>(color)), runtime::error::RangeError,
                 "Index: 1, Size: 1");
    // The cannon would be gone if removals had started before the bad index was found.
    EXPECT_EQ(s.design(ShipType::Interceptor())->shipPartAtIndex(0), model.shipPartForName("plasma-cannon"));
    EXPECT_EQ(s.design(ShipType::Interceptor())->shipPartAtIndex(3), nullptr);
    // The hull that the valid placement named is still unspent, so the stock was not touched
    // either.
    EXPECT_EQ(s.first().shipParts()->elementCountAt(0), 1);
}

// The key is named first in the answer, yet its packets are counted after the cannon is
// researched. Handling the key as soon as it was gained would put "packets" between the two
// research entries.
TEST(ResearchStateNode, ResearchesEveryTechnologyBeforeTheArtifactKeyPackets) {
    StateGame s;
    const auto color = PlayerColor::First();
    auto& model = *s.game.model;
    // The final true makes this sector count for a packet; with one such sector the request grants
    // exactly 1.
    economy_rules_fixture::laySector(model, economy_rules_fixture::freeHex(model, 0), color, true);
    economy_rules_fixture::setResources(s.first(), 0, 30, 0);
    const int32_t artifactKey = model.idxForTechnologyName("artifact-key");
    const int32_t plasmaCannon = model.idxForTechnologyName("plasma-cannon");
    // The request carries technology indices, so the names are looked up in the model first. Both
    // are captured by reference, which is fine because the answer runs inside this test's own run
    // call.
    s.firstSeat()->answer<ResearchRequest>([&](ResearchRequest& r) {
        r.addResearchTechnology(artifactKey);
        r.addResearchTechnology(plasmaCannon);
    });
    // More packets named than granted: each is given.
    s.firstSeat()->answer<ArtifactKeyRequest>([](ArtifactKeyRequest& r) {
        r.addResource(ResourceType::Science());
        r.addResource(ResourceType::Science());
    });
    // The node is kept in a variable because its processed flag is read after the run; the factory
    // test below shows that the flag starts out false.
    auto state = Node::create<action::ResearchStateNode>(color);
    s.game.run(state);

    // One "packets" entry, although two technologies were researched and two resources chosen: the
    // count is taken once for the whole visit.
    EXPECT_EQ(s.rules->calls, (Calls{"research artifact-key", "research plasma-cannon", "packets"}));
    ASSERT_EQ(s.firstSeat()->asked().size(), 2u);
    EXPECT_NE(askedAt<ResearchRequest>(*s.firstSeat(), 0), nullptr);
    EXPECT_EQ(askedAt<ArtifactKeyRequest>(*s.firstSeat(), 1)->packetsCount(), 1);
    EXPECT_EQ(s.firstSeat()->pending(), 0u);
    EXPECT_TRUE(state->isResearchProcessed());
    // 14 and 6 paid, 10 gained.
    EXPECT_EQ(economy_rules_fixture::resources(s.first()), (std::vector<int32_t>{0, 20, 0}));
    EXPECT_TRUE(s.first().technologyTrack()->hasTechnologyWithName("artifact-key"));
    EXPECT_TRUE(s.first().technologyTrack()->hasTechnologyWithName("plasma-cannon"));
}

// Covers two ways of not having the key: an answer with no technology, and one with another
// technology. In both the state must finish without asking for packets, for which no answer has
// been queued.
TEST(ResearchStateNode, WithoutTheArtifactKeyItLeavesAtOnce) {
    StateGame s;
    const auto color = PlayerColor::First();
    economy_rules_fixture::setResources(s.first(), 0, 10, 0);
    // Queued first, so the first of the two runs receives the empty answer and the second the
    // gauss shield.
    s.firstSeat()->answer<ResearchRequest>([](ResearchRequest&) {});
    s.firstSeat()->answer<ResearchRequest>([&](ResearchRequest& r) {
        r.addResearchTechnology(s.game.model->idxForTechnologyName("gauss-shield"));
    });
    s.game.run(Node::create<action::ResearchStateNode>(color));
    EXPECT_TRUE(s.rules->calls.empty());
    // The count of requests runs on over both states: 1 here and 2 after the second run, one
    // research request each and no packet request.
    EXPECT_EQ(s.firstSeat()->asked().size(), 1u);
    s.game.run(Node::create<action::ResearchStateNode>(color));
    EXPECT_EQ(s.rules->calls, (Calls{"research gauss-shield"}));
    EXPECT_EQ(s.firstSeat()->asked().size(), 2u);
    // The shield takes the science from 10 to 8.
    EXPECT_EQ(economy_rules_fixture::resources(s.first())[1], 8);
}

// The node is created while no sector that brings a packet has been laid by the test, and reports
// 0. After two are laid it reports 2, so the number is fetched on running and not on construction.
TEST(ResolveArtifactKeyStateNode, CountsThePacketsWhenItRuns) {
    StateGame s;
    const auto color = PlayerColor::First();
    auto& model = *s.game.model;
    auto state = Node::create<action::research::ResolveArtifactKeyStateNode>(color);
    EXPECT_EQ(state->packetsCount(), 0);
    for (int32_t i = 0; i < 2; ++i) {
        // Index 0 is asked for in both passes: the sector laid in the first pass occupies its hex,
        // so the second pass finds another one.
        economy_rules_fixture::laySector(model, economy_rules_fixture::freeHex(model, 0), color, true);
    }
    economy_rules_fixture::setResources(s.first(), 1, 1, 1);
    s.firstSeat()->answer<ArtifactKeyRequest>([](ArtifactKeyRequest& r) {
        r.addResource(ResourceType::Materials());
        r.addResource(ResourceType::Money());
    });
    s.game.run(state);
    EXPECT_EQ(state->packetsCount(), 2);
    EXPECT_EQ(askedAt<ArtifactKeyRequest>(*s.firstSeat(), 0)->packetsCount(), 2);
    // Two packets spent on different resources: money and materials go from 1 to 6 each, and
    // science, not chosen, stays at 1.
    EXPECT_EQ(economy_rules_fixture::resources(s.first()), (std::vector<int32_t>{6, 1, 6}));
}

// Seven materials leave 1 of 8 and bring 2 money, from 1 to 3. That is three to one rounded down:
// 7 / 3 gives 2, and the odd unit is spent along with the rest.
TEST(TradeStateNode, TradesAtTheSpeciesRatio) {
    StateGame s;
    const auto color = PlayerColor::First();
    economy_rules_fixture::setResources(s.first(), 1, 1, 8);
    s.firstSeat()->answer<TradeRequest>([](TradeRequest& r) {
        r.setSourceResource(ResourceType::Materials());
        r.setDestResource(ResourceType::Money());
        r.setSourceResourcesCount(7);
    });
    // A count of zero with both resources set, for the second run: the state accepts it and the
    // amounts stay as the first trade left them.
    s.firstSeat()->answer<TradeRequest>([](TradeRequest& r) {
        r.setSourceResource(ResourceType::Science());
        r.setDestResource(ResourceType::Money());
        r.setSourceResourcesCount(0);
    });
    s.game.run(Node::create<action::TradeStateNode>(color));
    EXPECT_EQ(economy_rules_fixture::resources(s.first()), (std::vector<int32_t>{3, 1, 1}));
    s.game.run(Node::create<action::TradeStateNode>(color));
    EXPECT_EQ(economy_rules_fixture::resources(s.first()), (std::vector<int32_t>{3, 1, 1}));
    EXPECT_EQ(s.firstSeat()->asked().size(), 2u);
}

// Neither source nor count is set here, in contrast to the zero count above. The state has to
// notice the absent source and leave quietly, with no error and no change.
TEST(TradeStateNode, ARequestWithoutASourceTradesNothing) {
    StateGame s;
    economy_rules_fixture::setResources(s.first(), 1, 1, 8);
    s.firstSeat()->answer<TradeRequest>([](TradeRequest& r) { r.setDestResource(ResourceType::Money()); });
    s.game.run(Node::create<action::TradeStateNode>(PlayerColor::First()));
    EXPECT_EQ(economy_rules_fixture::resources(s.first()), (std::vector<int32_t>{1, 1, 8}));
}

// Needs no game, since the factory is called statically with a colour and an ability. The second
// colour is used so that a state which fell back on the first seat would be noticed.
TEST(ActionStateFactory, TheBuildUpgradeResearchAndTradeActionsGetTheirStates) {
    using tavimore::logic::state::game::phase::ActionStateFactory;
    namespace ability = tavimore::model::speciesability;
    const auto color = PlayerColor::Second();
    auto build = std::make_shared<ability::BuildSpeciesAbility>(2);
    auto research = std::make_shared<ability::ResearchSpeciesAbility>(1);
    auto upgrade = std::make_shared<ability::UpgradeSpeciesAbility>(2);
    auto trade = std::make_shared<ability::coreability::TradeSpeciesAbility>();

    // The factory chooses by the kind of ability it gets. The cast gives null for any other state,
    // and the assertion after it stops the test before the pointer is used.
    auto buildState =
        std::dynamic_pointer_cast<action::BuildStateNode>(ActionStateFactory::stateForAction(color, build));
    ASSERT_NE(buildState, nullptr);
    EXPECT_EQ(buildState->playerColor(), color);
    // Compares pointers, so the state must hold the very ability passed in and not an equal copy.
    EXPECT_EQ(buildState->buildSpeciesAbility(), build);
    EXPECT_EQ(buildState->name(), "BuildStateNode");
    auto researchState =
        std::dynamic_pointer_cast<action::ResearchStateNode>(ActionStateFactory::stateForAction(color, research));
    ASSERT_NE(researchState, nullptr);
    EXPECT_EQ(researchState->researchSpeciesAbility(), research);
    // A fresh research state has not handled its research yet; the full research run above ends
    // with this flag true.
    EXPECT_FALSE(researchState->isResearchProcessed());
    auto upgradeState =
        std::dynamic_pointer_cast<action::UpgradeStateNode>(ActionStateFactory::stateForAction(color, upgrade));
    ASSERT_NE(upgradeState, nullptr);
    EXPECT_EQ(upgradeState->upgradeSpeciesAbility(), upgrade);
    auto tradeState =
        std::dynamic_pointer_cast<action::TradeStateNode>(ActionStateFactory::stateForAction(color, trade));
    ASSERT_NE(tradeState, nullptr);
    EXPECT_EQ(tradeState->tradeSpeciesAbility(), trade);
    EXPECT_EQ(tradeState->name(), "TradeStateNode");
}
