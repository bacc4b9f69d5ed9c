/*
 * Checks the tiles, the reasons for gaining them and the standard pile that the factory builds.
 * Tiles carry victory points, and an ambassador adds the colour of its owner; equality in the two
 * concrete kinds depends on the kind as well as the values, while the base compares points alone.
 * The factory returns the pile sorted by rising points, as separate tile objects, and gives null
 * for a game type without one.
 */
#include <gtest/gtest.h>

#include "tavimore/model/GameType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationFactory.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTileAbstract.h"
#include "tavimore/model/reputation/ReputationTileReasonType.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"

using namespace tavimore::model::reputation;
using tavimore::model::GameType;
using tavimore::model::PlayerColor;
using orvik::object::ObjectUtil;
using runtime::Value;

// A tile made without arguments has -1 points, which is outside the 1 to 4 found in the standard
// pile, and an ambassador has no owner.
TEST(ReputationTile, Defaults) {
    EXPECT_EQ(ReputationTile().victoryPoints(), -1);
    EXPECT_EQ(ReputationTileAbstract().victoryPoints(), -1);
    AmbassadorTile ambassador;
    EXPECT_EQ(ambassador.victoryPoints(), -1);
    EXPECT_EQ(ambassador.ownerColor(), nullptr);
}

TEST(ReputationTile, EqualityByKindAndPoints) {
    auto rep = std::make_shared<ReputationTile>(1);
    auto amb = std::make_shared<AmbassadorTile>(1, PlayerColor::First());
    // Equal points are not enough across kinds, and the answer must be the same whichever tile is
    // asked.
    EXPECT_FALSE(ObjectUtil::equals(Value(rep), Value(amb)));
    EXPECT_FALSE(ObjectUtil::equals(Value(amb), Value(rep)));
    EXPECT_TRUE(rep->equals(Value(std::make_shared<ReputationTile>(1))));
    EXPECT_FALSE(rep->equals(Value(std::make_shared<ReputationTile>(2))));
    EXPECT_TRUE(amb->equals(Value(std::make_shared<AmbassadorTile>(1, PlayerColor::First()))));
    // For ambassadors the owner and the points each decide on their own: a difference in either
    // one makes the tiles unequal.
    EXPECT_FALSE(amb->equals(Value(std::make_shared<AmbassadorTile>(1, PlayerColor::Second()))));
    EXPECT_FALSE(amb->equals(Value(std::make_shared<AmbassadorTile>(2, PlayerColor::First()))));
    // The base asks only for a tile with the same points.
    auto base = std::make_shared<ReputationTileAbstract>(1);
    EXPECT_TRUE(base->equals(Value(rep)));
    EXPECT_TRUE(base->equals(Value(amb)));
    // Equality with the base is one-sided: the base accepts the reputation tile, but the
    // reputation tile refuses the base. The order of the operands therefore matters when the base
    // class is involved.
    EXPECT_FALSE(rep->equals(Value(base)));
    // A plain number is no tile, even if it equals the points.
    EXPECT_FALSE(base->equals(Value(1)));
}

TEST(ReputationTileReasonType, ConstantsInOrder) {
    const char* names[] = {"Battle", "Interceptor", "Starbase", "Cruiser", "Dreadnought", "Ancient", "GCDS"};
    const auto& all = ReputationTileReasonType::all();
    ASSERT_EQ(all.size(), 7u);
    // The index of a constant is its position in all(), so inserting or moving a constant shifts
    // the indexes after it.
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->toString(), names[i]);
        EXPECT_EQ(all[i]->index(), static_cast<int32_t>(i));
    }
    EXPECT_EQ(ReputationTileReasonType::GCDS(), all[6]);
    EXPECT_EQ(ReputationTileReasonType::Battle(), all[0]);
}

TEST(ReputationFactory, StandardPile) {
    EXPECT_EQ(ReputationFactory::STANDARD_REPUTATIONS_COUNT, 32);
    ReputationFactory factory;
    auto pile = factory.standardReputationsTiles();
    ASSERT_EQ(pile->size(), 32);
    int32_t total = 0;
    // Indexed directly by points, so five places cover 1 to 4 and place 0 stays unused.
    int32_t perPoints[5] = {};
    // Starting at 1 makes the first comparison reject a tile below 1 point; after that the check
    // requires points never to fall along the pile.
    int32_t previous = 1;
    for (int32_t i = 0; i < pile->size(); ++i) {
        const auto& tile = pile->at(i);
        // Comparing the class objects by address demands exactly this class, so an ambassador or a
        // base tile in the pile would fail. The assertion also ends the test before the points are
        // used as an array index.
        ASSERT_EQ(&tile->getClass(), &ReputationTile::staticClass());
        EXPECT_GE(tile->victoryPoints(), previous) << i;
        previous = tile->victoryPoints();
        total += tile->victoryPoints();
        ++perPoints[tile->victoryPoints()];
        // The first tile has no predecessor. Neighbours must be different objects, since tiles of
        // equal points lie next to each other and could otherwise be one tile added repeatedly.
        if (i > 0) {
            EXPECT_NE(pile->get(i).get(), pile->get(i - 1).get());
        }
    }
    // 12 x 1 + 9 x 2 + 7 x 3 + 4 x 4 = 12 + 18 + 21 + 16 = 67, over 12 + 9 + 7 + 4 = 32 tiles.
    EXPECT_EQ(total, 67);
    EXPECT_EQ(perPoints[1], ReputationFactory::STANDARD_REPUTATIONS_PER_1VP);
    EXPECT_EQ(perPoints[2], ReputationFactory::STANDARD_REPUTATIONS_PER_2VP);
    EXPECT_EQ(perPoints[3], ReputationFactory::STANDARD_REPUTATIONS_PER_3VP);
    EXPECT_EQ(perPoints[4], ReputationFactory::STANDARD_REPUTATIONS_PER_4VP);
    EXPECT_EQ(perPoints[1], 12);
    EXPECT_EQ(perPoints[2], 9);
    EXPECT_EQ(perPoints[3], 7);
    EXPECT_EQ(perPoints[4], 4);
}

TEST(ReputationFactory, ByGameType) {
    ReputationFactory factory;
    ASSERT_TRUE(factory.reputationTilesForGameType(GameType::Standard()));
    EXPECT_EQ(factory.reputationTilesForGameType(GameType::Standard())->size(), 32);
    // A game type without a pile gives null and not an empty list, so the result has to be tested
    // before use.
    EXPECT_EQ(factory.reputationTilesForGameType(GameType::Supernova()), nullptr);
}
