/*
 * Checks the comparator that orders player models by the index of their colour, both called
 * directly and through the collection sort. The models are built by one helper and differ just in
 * colour, so nothing else can explain the order. The remaining tests cover what the comparator
 * refuses and how it answers equals() and hashCode().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavimore/model/comparator/PlayerModelByColorComparator.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/SpeciesTestSupport.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionUtil.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using tavimore::model::comparator::PlayerModelByColorComparator;
using tavimore::model::PlayerColor;
using tavimore::model::player::PlayerModel;
using runtime::Value;

namespace {

// A model gets its colour through initialize(), which also needs a profile and a species, so this
// helper supplies all of them. Each call builds a new model, even for the same colour.
Value playerOf(const species::SpeciesFactory& factory, const std::shared_ptr<PlayerColor>& color) {
    auto model = std::make_shared<PlayerModel>();
    model->initialize(std::make_shared<player::HumanPlayerProfile>(), color,
                      species_test_support::playerProfile(factory, "duduz"));
    return Value(model);
}

}  // namespace

TEST(PlayerModelByColorComparator, OrdersByColourIndex) {
    auto factory = species_test_support::makeSpeciesFactory();
    PlayerModelByColorComparator comparator;
    Value first = playerOf(*factory, PlayerColor::First());
    Value fourth = playerOf(*factory, PlayerColor::Fourth());
    Value otherFourth = playerOf(*factory, PlayerColor::Fourth());
    // These checks expect exactly 1, -1 and 0, not merely the sign.
    EXPECT_EQ(comparator.compare(fourth, first), 1);
    EXPECT_EQ(comparator.compare(first, fourth), -1);
    // Two different models of the same colour compare as 0, so 0 means the same colour and not the
    // same player.
    EXPECT_EQ(comparator.compare(fourth, otherFourth), 0);
    EXPECT_EQ(comparator.compare(first, first), 0);
}

TEST(PlayerModelByColorComparator, SortsPlayersIntoColourOrder) {
    // The game set-up sorts the seats so.
    auto factory = species_test_support::makeSpeciesFactory();
    auto players = orvik::collection::ArrayList::create();
    for (const auto& color : {PlayerColor::Fifth(), PlayerColor::Second(), PlayerColor::Sixth(),
                              PlayerColor::First(), PlayerColor::Fourth(), PlayerColor::Third()}) {
        players->add(playerOf(*factory, color));
    }
    // The Second colour sits at index 1 before the sort and belongs there after it. The same
    // pointer must therefore be found at that place, which shows that the sort moves values and
    // does not copy models.
    Value secondSeat = players->get(1);
    orvik::collection::CollectionUtil::sort(*players, std::make_shared<PlayerModelByColorComparator>());
    std::vector<std::string> colours;
    for (const Value& v : *players) colours.push_back(v.cast<PlayerModel>()->color()->toString());
    EXPECT_EQ(colours, (std::vector<std::string>{"First", "Second", "Third", "Fourth", "Fifth", "Sixth"}));
    EXPECT_EQ(players->get(1).get(), secondSeat.get());  // the same models, reordered
}

// equals() is false even when a comparator is compared with itself, so one cannot be found again
// by value in a collection.
TEST(PlayerModelByColorComparator, EqualsNothingAndHashesToZero) {
    PlayerModelByColorComparator comparator;
    auto other = std::make_shared<PlayerModelByColorComparator>();
    EXPECT_FALSE(comparator.equals(Value(other)));
    EXPECT_FALSE(other->equals(Value(other)));
    EXPECT_EQ(comparator.hashCode(), 0);
}

TEST(PlayerModelByColorComparator, OnlyPlayerModelsWithAColour) {
    auto factory = species_test_support::makeSpeciesFactory();
    PlayerModelByColorComparator comparator;
    Value first = playerOf(*factory, PlayerColor::First());
    // A model that was only constructed has no colour until initialize() runs. The comparator
    // raises an error for it instead of giving it a place.
    EXPECT_ERROR(comparator.compare(first, Value(std::make_shared<PlayerModel>())), runtime::error::TypeError,
                 "the player model has no color");
    // The type check names the offending value, and it applies to the first argument as well as
    // the second.
    EXPECT_ERROR(comparator.compare(Value(3), first), runtime::error::TypeError, "3 is not a PlayerModel");
}
