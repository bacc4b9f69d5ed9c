// The contact-with-ancients conditions and the defence of attacked hexes,
// with the won-hex estimate scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "tavimore/logic/ai/conditions/AvailablePlayerHexesToDefendAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithAncientAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithGDCSAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithPureAncientAICondition.h"
#include "tavimore/logic/ai/conditions/MilitaryConditionTestSupport.h"

using namespace logic_test_support::scenario;
using namespace military_condition_test_support;
using logic_test_support::AIScenario;
using namespace tavimore::logic::ai::conditions;

namespace {

// The hexes the seat already wins, given by the test.
template <class Base>
class WonAt : public Base {
public:
    using Base::Base;
    // Board indexes of hexes, matched against the index of the hex being asked about.
    std::vector<int32_t> won;

protected:
    // Replaces the battle estimate the conditions consult for each hex, so a test controls which
    // hexes drop out without placing any ships.
    bool isSufficientFleetOnHexModel(const std::shared_ptr<HexModel>& hexModel) override {
        return std::find(won.begin(), won.end(), hexModel->idx()) != won.end();
    }
};

class AncientContactTest : public ::testing::Test {
protected:
    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    // Hex 0 is the centre. Four of these hexes touch it, while ff lies behind f in the same
    // direction and is reached through First's sector.
    int32_t f = s.next(0, F());
    int32_t ff = s.next(f, F());
    int32_t fr = s.next(0, FR());
    int32_t b = s.next(0, B());
    int32_t fl = s.next(0, FL());
    // Read when a condition is created, and shared by each one made until a test replaces it. A
    // test that needs an untouched flow data must therefore assign a new one before calling
    // condition().
    std::shared_ptr<FlowData> data = std::make_shared<FlowData>();

    // The galactic centre (4 points) and two ancient hexes (2 and 1) next to First's sector.
    AncientContactTest() {
        s.lay(0, {.number = 1, .victoryPoints = 4}).centreDefence();
        s.lay(f, {.number = 102}).owner(first);
        s.lay(ff, {.number = 201, .victoryPoints = 2}).ancients(1);
        s.lay(fr, {.number = 103, .victoryPoints = 1}).ancients(2);
        s.lay(b, {.number = 105, .victoryPoints = 3}).ancients(1);  // not linked to First
    }

    // Extra arguments go in front of the colour and the configuration; the pure-ancient condition
    // takes its minimum points this way.
    template <class Condition, class... Args>
    std::shared_ptr<WonAt<Condition>> condition(std::vector<int32_t> won, Args... args) {
        auto made = std::make_shared<WonAt<Condition>>(args..., first, s.config());
        made->won = std::move(won);
        made->setFlowData(data);
        return made;
    }
};

}  // namespace

TEST_F(AncientContactTest, AncientHexesNotYetWonInFightOrder) {
    auto all = condition<ContactWithAncientAICondition>({});
    EXPECT_TRUE(all->isFulfill());
    // Ordered by victory points, highest first: the centre with 4, then ff with 2 and fr with 1.
    // Hex b has 3 points and an ancient but is absent, as it is not linked to First.
    EXPECT_EQ(indexesOf(all->hexModelsWithAncient()), (std::vector<int32_t>{0, ff, fr}));
    // Both sides are the same list object, not equal copies, so a later change to one is seen
    // through the other.
    EXPECT_EQ(data->hexModelsForFight(), all->hexModelsWithAncient());

    data = std::make_shared<FlowData>();
    auto won = condition<ContactWithAncientAICondition>({0, ff, fr});
    EXPECT_FALSE(won->isFulfill());
    EXPECT_EQ(won->hexModelsWithAncient(), nullptr);
    // With nothing left to fight, the key is not written at all, which is different from an empty
    // list.
    EXPECT_FALSE(data->contains("hexModelsForFight"));
}

TEST_F(AncientContactTest, TheCentreConditionNarrowsTheListToTheCentreInPlace) {
    // With ff won, the general search leaves the centre and fr; the narrowing then drops fr.
    auto centre = condition<ContactWithGDCSAICondition>({ff});
    EXPECT_TRUE(centre->isFulfill());
    EXPECT_EQ(indexesOf(data->hexModelsForFight()), (std::vector<int32_t>{0}));

    // The centre already won: the list left in the flow data is empty.
    auto wonCentre = condition<ContactWithGDCSAICondition>({0});
    EXPECT_FALSE(wonCentre->isFulfill());
    ASSERT_NE(data->hexModelsForFight(), nullptr);
    EXPECT_TRUE(data->hexModelsForFight()->isEmpty());
    EXPECT_EQ(data->hexModelsForFight(), wonCentre->hexModelsWithAncient());

    data = std::make_shared<FlowData>();
    // Here the general search already finds nothing, so no list is stored for the narrowing to
    // empty.
    EXPECT_FALSE((condition<ContactWithGDCSAICondition>({0, ff, fr})->isFulfill()));
    EXPECT_FALSE(data->contains("hexModelsForFight"));
}

TEST_F(AncientContactTest, PureAncientsDropTheCentreAndHexesBelowTheMinimum) {
    struct Case {
        int32_t minimum;
        std::vector<int32_t> won;
        std::vector<int32_t> listed;
    };
    // The minimum is compared with a hex's victory points and is inclusive: 2 keeps ff with 2
    // points and drops fr with 1. The centre has 4 points and is still left out. In each case some
    // ancient hex is unwon, so the stored list may end up empty but is there.
    for (const Case& c : {Case{2, {}, {ff}}, Case{1, {}, {ff, fr}}, Case{5, {}, {}}, Case{2, {ff}, {}}}) {
        data = std::make_shared<FlowData>();
        auto pure = condition<ContactWithPureAncientAICondition>(c.won, c.minimum);
        EXPECT_EQ(pure->isFulfill(), !c.listed.empty()) << c.minimum;
        EXPECT_EQ(indexesOf(data->hexModelsForFight()), c.listed) << c.minimum;
        EXPECT_EQ(data->hexModelsForFight(), pure->hexModelsWithAncient());
    }
}

TEST_F(AncientContactTest, ValuableAttackedHexesNotYetWonAreDefendedMostValuableFirst) {
    s.lay(b, {.number = 105, .planets = {{money()}}, .victoryPoints = 1}).owner(first);  // 1 point: not
    s.lay(fr, {.number = 103, .victoryPoints = 2}).owner(first);                         // no planet: not
    s.lay(fl, {.number = 110, .planets = {{money()}}, .victoryPoints = 4}).owner(first);
    s.lay(f, {.number = 102, .planets = {{science()}}, .victoryPoints = 2}).owner(first);
    int32_t won = s.next(b, B());
    s.lay(won, {.number = 202, .planets = {{money()}}, .victoryPoints = 3}).owner(first);
    // The condition takes its candidates from the fight list and then overwrites that list with
    // the hexes worth defending. Of the five, only fl with 4 points and f with 2 have a planet,
    // enough points and no win yet.
    data->setHexModelsForFight(hexesOf(s, {b, fr, f, won, fl}));

    auto defend = condition<AvailablePlayerHexesToDefendAICondition>({won});
    EXPECT_TRUE(defend->isFulfill());
    EXPECT_EQ(indexesOf(defend->availableHexModelsToDefend()), (std::vector<int32_t>{fl, f}));
    EXPECT_EQ(data->placesToBuild(), defend->availableHexModelsToDefend());
    EXPECT_EQ(data->hexModelsForFight(), defend->availableHexModelsToDefend());

    data->setHexModelsForFight(hexesOf(s, {b, fr, won}));
    // None of the three candidates qualifies: b is worth too little, fr has no planet and the last
    // is already won. The result is then null, not an empty list.
    auto nothing = condition<AvailablePlayerHexesToDefendAICondition>({won});
    EXPECT_FALSE(nothing->isFulfill());
    EXPECT_EQ(nothing->availableHexModelsToDefend(), nullptr);
}

// Uses the condition without the scripted subclass, so ships on the board decide. Three
// dreadnoughts against the single ancient on ff take that hex out of the list.
TEST_F(AncientContactTest, TheRealEstimateCountsAHexHeldByEnoughShipsAsWon) {
    s.tile(ff).ships(first, ShipType::Dreadnought(), 3);
    auto real = std::make_shared<ContactWithAncientAICondition>(first, s.config());
    real->setFlowData(data);
    EXPECT_TRUE(real->isFulfill());
    EXPECT_EQ(indexesOf(real->hexModelsWithAncient()), (std::vector<int32_t>{0, fr}));
}
