/*
 * Fixes what the three partial copies of a player model share with it, clone or leave out. The
 * fixture fills one model, and expectBase() checks the part that all three copies have in common.
 * The tests then cover the rest: the first step leaves it null, the battle copy shares it, and the
 * UI copy builds its own. Sharing is shown by changing one side and reading the other. The last
 * test turns to equality between whole models.
 */
#include <gtest/gtest.h>

#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/SpeciesTestSupport.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "orvik/object/ObjectUtil.h"

using namespace tavimore::model;
using namespace tavimore::model::player;
using namespace tavimore::model::speciesability;
using orvik::object::ObjectUtil;
using runtime::Value;
using species_test_support::makeSpeciesFactory;
using species_test_support::playerProfile;
using species_test_support::standardPart;

namespace {

// Google Test builds a new fixture for each test, so a test may change the model through a shared
// object without affecting the next one.
class PlayerModelCopy : public ::testing::Test {
protected:
    void SetUp() override {
        factory = makeSpeciesFactory();
        model = std::make_shared<PlayerModel>();
        // initialize() comes first, since the lines below use the species, lists and ship parts
        // that it sets up.
        model->initialize(std::make_shared<HumanPlayerProfile>("Ann"), PlayerColor::Fifth(),
                          playerProfile(*factory, "zadur"));
        model->setVictoryPoints(7);
        model->setMainActionsPerformed(2);
        model->setLoser(true);
        model->setCurrentColonyShips(1);
        model->setGraveyardsResources(2, *ResourceType::Science());
        // These two counts are set to 3 and 1 so that the zeros expected in a copy show that they
        // are not carried over.
        model->setPopulationPlacesToResolveForGraveyard(3);
        model->setOrbitalsToResolveForGraveyard(1);
        model->availableActions()->add(model->species()->speciesAbilities()->get(0));
        model->rememberAction(std::make_shared<coreability::PassSpeciesAbility>());
        model->playerColorsAskedAboutAllianceInRound()->add(PlayerColor::First());
        // The value comes first and the key second.
        model->setUserData(Value(1), "seen");
        // The two parts have very different counts, 10000 and 1, so a copy that lost the counts or
        // mixed them up would be noticed.
        model->shipParts()->addCount(standardPart("hull"), 10000);
        model->shipParts()->addCount(standardPart("gauss-shield"), 1);
    }

    // What every copy takes from the first step.
    void expectBase(const PlayerModel& copy) const {
        EXPECT_EQ(copy.color(), model->color());
        EXPECT_EQ(copy.profile(), model->profile());
        EXPECT_TRUE(copy.loser());
        EXPECT_EQ(copy.currentColonyShips(), 1);
        // SetUp() does not set this directly, and the same goes for the materials and the Cruiser
        // count below. The numbers are what initialize() leaves in the model.
        EXPECT_EQ(copy.maximalColonyShips(), 3);
        EXPECT_EQ(copy.victoryPoints(), 7);
        EXPECT_EQ(copy.mainActionsPerformed(), 2);
        EXPECT_EQ(copy.graveyardsResourcesForType(*ResourceType::Science()), 2);
        EXPECT_EQ(copy.resourcesForType(*ResourceType::Materials()), 5);
        EXPECT_EQ(copy.shipsForType(*ship::ShipType::Cruiser()), 1);
        // New action lists holding the same actions.
        EXPECT_NE(copy.actionHistory(), model->actionHistory());
        EXPECT_NE(copy.availableActions(), model->availableActions());
        // The lists are new but the actions in them are the same objects, so changing an action
        // reaches both models, while adding or removing one does not.
        EXPECT_EQ(copy.actionHistory()->at(0).get(), model->actionHistory()->at(0).get());
        EXPECT_EQ(copy.availableActions()->at(0).get(), model->availableActions()->at(0).get());
        // Ambassadors and user data are the same objects in every copy, so a change to them
        // reaches the model.
        EXPECT_EQ(copy.ambassadors(), model->ambassadors());
        EXPECT_EQ(copy.userData(), model->userData());
        // A clone of the reputation track.
        EXPECT_NE(copy.reputationTrack(), model->reputationTrack());
        // The pointers differ, so this compares the contents of the two tracks.
        EXPECT_TRUE(ObjectUtil::equals(Value(copy.reputationTrack()), Value(model->reputationTrack())));
        // The model holds 3 here and 1 orbital below, yet a copy starts with nothing to resolve.
        EXPECT_EQ(copy.populationPlacesToResolveForGraveyard(), 0);
        EXPECT_EQ(copy.orbitalsToResolveForGraveyard(), 0);
    }

    std::shared_ptr<species::SpeciesFactory> factory;
    PlayerModelPtr model;
};

}  // namespace

TEST_F(PlayerModelCopy, FirstStep) {
    auto copy = model->smartPartialCopy();
    expectBase(*copy);
    // The first step leaves these fields null, and the fuller copies fill them. Code that takes
    // this copy must not use its species, tracks or ship parts.
    EXPECT_EQ(copy->species(), nullptr);
    EXPECT_EQ(copy->populationTrack(), nullptr);
    EXPECT_EQ(copy->influenceTrack(), nullptr);
    EXPECT_EQ(copy->technologyTrack(), nullptr);
    EXPECT_EQ(copy->playerColorsAskedAboutAllianceInRound(), nullptr);
    EXPECT_EQ(copy->shipParts(), nullptr);
    // The user data is the same map.
    copy->setUserData(Value(2), "seen");
    EXPECT_EQ(model->userDataForKey("seen").number(), 2);
    // The arrays are the copy's own.
    copy->addResources(1, *ResourceType::Money());
    // The model keeps its 3 money after the copy has gained 1.
    EXPECT_EQ(model->resourcesForType(*ResourceType::Money()), 3);
}

TEST_F(PlayerModelCopy, BattleCopySharesTracksPartsAndAlliances) {
    auto copy = model->smartPartialCopyForBattle();
    expectBase(*copy);
    // The species is the one large part that the battle copy clones, so abilities can be changed
    // for a preview without touching the model.
    EXPECT_NE(copy->species(), model->species());
    EXPECT_EQ(&copy->species()->getClass(), &species::PlayerSpeciesProfile::staticClass());
    EXPECT_EQ(copy->populationTrack(), model->populationTrack());
    EXPECT_EQ(copy->influenceTrack(), model->influenceTrack());
    EXPECT_EQ(copy->technologyTrack(), model->technologyTrack());
    EXPECT_EQ(copy->playerColorsAskedAboutAllianceInRound(), model->playerColorsAskedAboutAllianceInRound());
    EXPECT_EQ(copy->shipParts(), model->shipParts());

    // Changes through shared objects are changes of the copied model.
    copy->influenceTrack()->setInfluenceIndex(copy->influenceTrack()->influenceIndex() + 1);
    // The index was -1 after initialize(), so raising it by one through the copy makes it 0 in the
    // model too.
    EXPECT_EQ(model->influenceTrack()->influenceIndex(), 0);
    // The count of this part is 1, so removing it once makes the lookup by name return null, in
    // the model as well.
    EXPECT_TRUE(copy->shipParts()->remove(copy->shipPartForName("gauss-shield")));
    EXPECT_EQ(model->shipPartForName("gauss-shield"), nullptr);
    // A previewed build factor stays in the copy's species.
    auto build = std::dynamic_pointer_cast<BuildSpeciesAbility>(
        copy->species()->speciesAbilities()->get(copy->species()->speciesAbilities()->size() - 1).object());
    // The build ability is taken from the end of the copy's list but from index 4 of the model's,
    // because the order of abilities differs in the clone. The check guards the call below against
    // a failed cast.
    ASSERT_TRUE(build);
    build->setBuildFactor(3);
    EXPECT_EQ(model->species()->speciesAbilities()->getAs<BuildSpeciesAbility>(4)->buildFactor(), 2);
}

TEST_F(PlayerModelCopy, UICopyRebuildsTracksPartsAndAlliances) {
    auto copy = model->smartPartialCopyForUI();
    expectBase(*copy);
    EXPECT_NE(copy->species(), model->species());
    EXPECT_NE(copy->populationTrack(), model->populationTrack());
    EXPECT_NE(copy->influenceTrack(), model->influenceTrack());
    EXPECT_NE(copy->technologyTrack(), model->technologyTrack());
    // The tracks differ as objects above and must agree in content here, so the UI copy shows the
    // same state without being tied to the model.
    EXPECT_TRUE(ObjectUtil::equals(Value(copy->populationTrack()), Value(model->populationTrack())));
    EXPECT_TRUE(ObjectUtil::equals(Value(copy->influenceTrack()), Value(model->influenceTrack())));
    EXPECT_TRUE(ObjectUtil::equals(Value(copy->technologyTrack()), Value(model->technologyTrack())));
    EXPECT_NE(copy->playerColorsAskedAboutAllianceInRound(), model->playerColorsAskedAboutAllianceInRound());
    EXPECT_TRUE(ObjectUtil::equals(Value(copy->playerColorsAskedAboutAllianceInRound()),
                                   Value(model->playerColorsAskedAboutAllianceInRound())));
    // The same parts, counts and order in a set of its own.
    const auto& parts = copy->shipParts();
    ASSERT_TRUE(parts);
    EXPECT_NE(parts, model->shipParts());
    EXPECT_TRUE(parts->equals(Value(model->shipParts())));
    ASSERT_EQ(parts->size(), 2);
    // Only the set is new. The parts in it are the same objects, so changing a part itself would
    // still reach the model.
    EXPECT_EQ(parts->get(0).get(), model->shipParts()->get(0).get());
    EXPECT_EQ(parts->get(1).get(), model->shipParts()->get(1).get());
    EXPECT_EQ(parts->elementCountAt(0), 10000);
    EXPECT_EQ(parts->elementCountAt(1), 1);

    copy->influenceTrack()->setInfluenceIndex(5);
    // The model keeps the -1 it had, unlike in the battle copy, where the same kind of change gets
    // through.
    EXPECT_EQ(model->influenceTrack()->influenceIndex(), -1);
    parts->removeAt(1);
    EXPECT_EQ(model->shipParts()->size(), 2);
    copy->playerColorsAskedAboutAllianceInRound()->clear();
    EXPECT_EQ(model->playerColorsAskedAboutAllianceInRound()->size(), 1);
    // Ambassadors and user data stay shared.
    copy->ambassadors()->removeAt(0);
    // Removing one ambassador through the copy leaves 2 in the model, so even a UI copy must not
    // be used to edit them.
    EXPECT_EQ(model->ambassadors()->size(), 2);
}

TEST_F(PlayerModelCopy, Equality) {
    auto same = model->smartPartialCopyForBattle();
    // The battle copy holds a clone of the species, whose ability order differs.
    EXPECT_FALSE(model->equals(Value(same)));

    auto twin = std::make_shared<PlayerModel>();
    // Both models get the same profile, colour and species objects, so any inequality below comes
    // from the change made just before it.
    twin->initialize(model->profile(), model->color(), model->species());
    auto other = std::make_shared<PlayerModel>();
    other->initialize(model->profile(), model->color(), model->species());
    EXPECT_TRUE(twin->equals(Value(other)));
    other->setVictoryPoints(1);
    EXPECT_FALSE(twin->equals(Value(other)));
    // Puts the points back to 0, so that the user data is the one difference left for the next
    // check.
    other->setVictoryPoints(0);
    other->setUserData(Value(1), "seen");
    EXPECT_FALSE(twin->equals(Value(other)));
    twin->setUserData(Value(1), "seen");
    EXPECT_TRUE(twin->equals(Value(other)));

    // Same parts and counts in another order are another set; so are other counts.
    Value hull = model->shipParts()->get(0);
    Value shield = model->shipParts()->get(1);
    twin->shipParts()->add(hull);
    twin->shipParts()->add(shield);
    other->shipParts()->add(shield);
    other->shipParts()->add(hull);
    // Both sets hold one hull and one shield, but in opposite order, and the order counts.
    EXPECT_FALSE(twin->equals(Value(other)));
    other->shipParts()->clear();
    other->shipParts()->add(hull);
    // The order now matches, and the shield count is 2 against 1, so the counts alone make the
    // models unequal.
    other->shipParts()->addCount(shield, 2);
    EXPECT_FALSE(twin->equals(Value(other)));
    // Removing a part takes one off its count, from 2 to 1, and does not drop the entry, so the
    // sets match again.
    other->shipParts()->remove(shield);
    EXPECT_TRUE(twin->equals(Value(other)));
    // A null value is simply unequal and raises no error.
    EXPECT_FALSE(twin->equals(Value(nullptr)));
}
