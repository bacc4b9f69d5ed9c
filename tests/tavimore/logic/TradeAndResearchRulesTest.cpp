// The trade and research rules: trade ratios and what a trade pays and
// gains, the trade forecasts, technology prices down to the discount floor,
// who may research what, the effects of a research, the cheapest
// technologies on offer, and the artifact key's packets.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/EconomyRulesFixture.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/TypedList.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/trade/TradeAttribute.h"

using economy_rules_fixture::EconomyGame;
using economy_rules_fixture::SpeciesFactory;
using orvik::collection::ArrayList;
using orvik::collection::TypedList;
using tavimore::model::ResourceType;
using tavimore::model::PlayerColor;
using tavimore::model::research::technology::Technology;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::speciesability::BuildSpeciesAbility;

namespace {

// Duduz trades 3 for 1, Zadur 4 for 1, the Terran Directorate 2 for 1.
std::vector<game_model_test_support::Seat> threeTraders() {
    // The seat order fixes who trades at which ratio: in the tables below First pays 3 for one
    // unit, Second 4 and Third 2. Changing a species here changes the expected numbers of both
    // tests that use these seats.
    return {{PlayerColor::First(), SpeciesFactory::duduzSpecies()},
            {PlayerColor::Second(), SpeciesFactory::zadurSpecies()},
            {PlayerColor::Third(), SpeciesFactory::terranDirectorateSpecies()}};
}

// Grid technologies other than "fusion-source", cheapest first.
const std::vector<std::string> kOtherGrid{"gauss-shield",     "improved-hull",     "positron-computer",
                                          "advanced-economy", "tachyon-drive",     "antimatter-cannon",
                                          "quantum-grid"};
// Exactly seven names, enough to fill a whole category. "neutron-bombs" is left out on purpose,
// because the test of the cheapest technologies needs it to stay unheld while its category is
// full.
const std::vector<std::string> kMilitary{"starbase",       "plasma-cannon",  "phase-shield",  "advanced-mining",
                                         "tachyon-source", "plasma-missile", "gluon-computer"};

// Puts the first count names straight onto the player's track, past the research rules, so no
// science is paid and the research track keeps its copies. The names are read without a bounds
// check: count must not exceed names.size().
void holdFirst(EconomyGame& game, const std::shared_ptr<PlayerColor>& color, const std::vector<std::string>& names,
               size_t count) {
    for (size_t i = 0; i < count; ++i) game.player(color).technologyTrack()->addTechnology(game.technology(names[i]));
}

// Takes every technology the colour holds off its track.
void forgetAll(EconomyGame& game, const std::shared_ptr<PlayerColor>& color) {
    // Tests that run many rows in one game call this first, because held technologies move the
    // discount position and would change the prices of the next row. Influence, build factor and
    // ship parts gained by earlier research are left as they are.
    auto& track = *game.player(color).technologyTrack();
    auto held = track.allTechnologies();
    for (const auto& technology : *held) track.removeTechnology(technology);
}

// Turns a list of boxed numbers into a plain vector, so that one EXPECT_EQ checks length, order
// and values together.
std::vector<int32_t> ints(const ArrayList& list) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < list.size(); ++i) values.push_back(static_cast<int32_t>(list.get(i).number()));
    return values;
}

}  // namespace

// The count offered is paid in full, also the part that does not make up a whole unit. Seven
// materials at 3:1 give 7 / 3 = 2 money: materials go from 10 to 3 and money from 10 to 12.
TEST(TradeRules, TradesPayTheWholeCountAndGainWholeUnits) {
    struct Case {
        const char* what;
        std::shared_ptr<PlayerColor> color;
        std::shared_ptr<ResourceType> source;
        std::shared_ptr<ResourceType> dest;
        int32_t count;
        std::vector<int32_t> after;  // Money, Science, Materials from 10, 10, 10
    };
    // The rows cover an exact multiple, a remainder, a count below the ratio and zero. Two
    // materials at 3:1 are lost for nothing (10 to 8). Money for money both pays and gains on one
    // stock: 10 - 3 + 1 = 8.
    const std::vector<Case> cases{
        {"3:1, seven materials", PlayerColor::First(), ResourceType::Materials(), ResourceType::Money(), 7,
         {12, 10, 3}},
        {"3:1, six materials", PlayerColor::First(), ResourceType::Materials(), ResourceType::Money(), 6, {12, 10, 4}},
        {"3:1, two materials", PlayerColor::First(), ResourceType::Materials(), ResourceType::Money(), 2, {10, 10, 8}},
        {"3:1, nothing", PlayerColor::First(), ResourceType::Science(), ResourceType::Money(), 0, {10, 10, 10}},
        {"3:1, money for money", PlayerColor::First(), ResourceType::Money(), ResourceType::Money(), 3, {8, 10, 10}},
        {"4:1, nine science", PlayerColor::Second(), ResourceType::Science(), ResourceType::Materials(), 9,
         {10, 1, 12}},
        {"2:1, five money", PlayerColor::Third(), ResourceType::Money(), ResourceType::Science(), 5, {5, 12, 10}},
    };
    EconomyGame game(threeTraders());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row starts again from 10 of each, so the rows do not depend on one another
        // although they share a game.
        game.setResources(c.color, 10, 10, 10);
        // The query also says yes to trades that gain nothing, such as two materials at 3:1 or a
        // count of zero.
        EXPECT_TRUE(game.rules->canTradeFromToResourceType(c.source, c.dest, c.count, c.color, game.model));
        game.rules->tradeFromToResourceType(c.source, c.dest, c.count, c.color, game.model);
        EXPECT_EQ(game.resources(c.color), c.after);
    }
    // The stock alone sets the limit here. With 2 money a trade of 2 is allowed although 2 / 3
    // gains nothing, and a trade of 3 is refused because only 2 are held.
    game.setResources(PlayerColor::First(), 2, 0, 0);
    EXPECT_TRUE(game.rules->canTradeFromToResourceType(ResourceType::Money(), ResourceType::Science(), 2,
                                                       PlayerColor::First(), game.model));
    EXPECT_FALSE(game.rules->canTradeFromToResourceType(ResourceType::Money(), ResourceType::Science(), 3,
                                                        PlayerColor::First(), game.model));
}

// With the base trade attribute a trade leaves both stocks alone, unlike a count too small for a
// real ratio, which is paid and lost. Both forecasts must then be 0 for each resource type.
TEST(TradeRules, TheBaseRatioTradesNothing) {
    EconomyGame game;
    auto& player = game.player(PlayerColor::Second());
    // Initializes the seated player again with its own profile and colour, so that the species'
    // trade attribute is the one thing meant to differ.
    player.initialize(player.profile(), player.color(), economy_rules_fixture::withoutTrade(player.species()));
    // Compares the class objects, so a subclass with a real ratio would fail here. Without this
    // guard the zeros below could come from a wrong setup.
    ASSERT_EQ(&player.species()->tradeAttribute()->getClass(), &tavimore::model::trade::TradeAttribute::staticClass());
    game.setResources(PlayerColor::Second(), 9, 9, 9);
    game.rules->tradeFromToResourceType(ResourceType::Materials(), ResourceType::Money(), 9, PlayerColor::Second(),
                                        game.model);
    EXPECT_EQ(game.resources(PlayerColor::Second()), (std::vector<int32_t>{9, 9, 9}));
    for (const auto& type : ResourceType::all()) {
        EXPECT_EQ(game.rules->maximalResourcesFromTradeForResourceType(type, PlayerColor::Second(), game.model), 0);
        EXPECT_EQ(game.rules->maximalResourcesToObtainByTradeForResourceType(type, PlayerColor::Second(), game.model),
                  0);
    }
}

// Two forecasts are checked: what one stock would yield when traded away, and what could be
// obtained of one type from the others. At 3:1 the stocks 12, 9 and 4 yield 4, 3 and 1, three
// different values that show which stock an answer came from.
TEST(TradeRules, Forecasts) {
    EconomyGame game(threeTraders());
    const auto color = PlayerColor::First();
    auto& rules = *game.rules;
    game.setResources(color, 12, 9, 4);
    // Into Money, Money itself included.
    EXPECT_EQ(rules.maximalResourcesFromTradeForResourceType(ResourceType::Materials(), color, game.model), 1);
    EXPECT_EQ(rules.maximalResourcesFromTradeForResourceType(ResourceType::Science(), color, game.model), 3);
    EXPECT_EQ(rules.maximalResourcesFromTradeForResourceType(ResourceType::Money(), color, game.model), 4);
    // The last other type in resource order decides alone (neither the sum
    // nor the largest): Materials for Money and Science, Science for Materials.
    EXPECT_EQ(rules.maximalResourcesToObtainByTradeForResourceType(ResourceType::Money(), color, game.model), 1);
    // Money could give 12 / 3 = 4 science, but Materials comes later in the resource order and its
    // 4 / 3 = 1 is the answer.
    EXPECT_EQ(rules.maximalResourcesToObtainByTradeForResourceType(ResourceType::Science(), color, game.model), 1);
    // Here Science is the last other type, so the answer is 9 / 3 = 3. Money alone would give 4,
    // and the sum would be 7.
    EXPECT_EQ(rules.maximalResourcesToObtainByTradeForResourceType(ResourceType::Materials(), color, game.model), 3);
    // The same rule at 2:1: nine materials give 9 / 2 = 4, while the empty money stock, which
    // comes earlier, has no say.
    game.setResources(PlayerColor::Third(), 0, 0, 9);
    EXPECT_EQ(rules.maximalResourcesToObtainByTradeForResourceType(ResourceType::Science(), PlayerColor::Third(),
                                                                   game.model),
              4);
    // A stock in debt forecasts a debt, rounded down.
    game.setResources(color, 0, 0, -7);
    // -7 / 3 is about -2.33 and goes down to -3. Plain C++ integer division would cut towards zero
    // and give -2, so the rounding has to be done explicitly for negative stocks.
    EXPECT_EQ(rules.maximalResourcesFromTradeForResourceType(ResourceType::Materials(), color, game.model), -3);
}

// The price is the base cost less the discount of the next free position, but not below the
// technology's minimal cost. "fusion-source" starts at 6: after two it costs 6 - 2 = 4, and after
// three it stays at 4 instead of falling to 3.
TEST(ResearchRules, PricesFallWithTheTrackDownToTheMinimalCost) {
    // held is the number of other Grid technologies on the track, which is also the position whose
    // discount applies. For "quantum-grid" the discounts 4, 6 and 8 give 12, 10 and 8, so its
    // minimal cost is not reached before 8.
    struct Case {
        size_t held;
        const char* technology;
        int32_t price;
    };
    // Discounts 0, 1, 2, 3, 4, 6, 8, 0 by position.
    const std::vector<Case> cases{{0, "fusion-source", 6}, {1, "fusion-source", 5}, {2, "fusion-source", 4},
                                  {3, "fusion-source", 4}, {5, "fusion-source", 4}, {6, "fusion-source", 4},
                                  {4, "quantum-grid", 12}, {5, "quantum-grid", 10}, {6, "quantum-grid", 8}};
    EconomyGame game;
    const auto color = PlayerColor::First();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.technology) + " after " + std::to_string(c.held));
        forgetAll(game, color);
        std::vector<std::string> others;
        // The technology being priced must not be among the held ones. For "quantum-grid" this
        // leaves six names, just enough for the largest held value in its rows.
        for (const auto& name : kOtherGrid) {
            if (name != c.technology) others.push_back(name);
        }
        holdFirst(game, color, others, c.held);
        // The expected price rests on this position, so a row whose setup went wrong stops the
        // test here instead of reporting a misleading price.
        ASSERT_EQ(game.player(color).technologyTrack()->gridIndex(), static_cast<int32_t>(c.held));
        EXPECT_EQ(game.rules->currentTechnologyCost(game.technology(c.technology), color, game.model), c.price);
        // The lookup by index must give the same price as the lookup by technology object.
        EXPECT_EQ(game.rules->currentTechnologyCostForTechnologyIdx(game.technologyIdx(c.technology), color,
                                                                    game.model),
                  c.price);
    }
}

// Three things can stop a research here: too little science, a full category and a technology
// already held. Doing it for free lifts only the first, so the last two rows are refused in both
// columns.
TEST(ResearchRules, WhoMayResearchWhat) {
    // paid and free are the expected answers for the same state, asked with the free flag off and
    // on. science is the stock before the question, and gridHeld does not count "fusion-source"
    // itself.
    struct Case {
        const char* what;
        size_t gridHeld;
        bool holdsFusionSource;
        int32_t science;
        bool paid;
        bool free;
    };
    // "fusion-source" costs 6, 5 after one Grid technology, 4 after two.
    const std::vector<Case> cases{
        {"enough science", 0, false, 6, true, true},
        {"one science short", 0, false, 5, false, true},
        {"discounted price exactly", 2, false, 4, true, true},
        {"six held: the seventh position is free", 6, false, 4, true, true},
        {"seven held: the category is full", 7, false, 100, false, false},
        {"already held, more copies on offer", 1, true, 100, false, false},
    };
    EconomyGame game;
    const auto color = PlayerColor::First();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The track is emptied for each row, since a technology left from the row before would
        // shift the price or fill the category.
        forgetAll(game, color);
        holdFirst(game, color, kOtherGrid, c.gridHeld);
        auto fusionSource = game.technology("fusion-source");
        if (c.holdsFusionSource) game.player(color).technologyTrack()->addTechnology(fusionSource);
        // Two copies are put on offer in each row and none is taken off, since the queries do not
        // research. A refusal therefore cannot come from an empty offer, which matters most for
        // the row where the technology is already held.
        game.model->researchTrack()->addTechnology(fusionSource);
        game.model->researchTrack()->addTechnology(fusionSource);
        game.setResources(color, 0, c.science, 0);
        EXPECT_EQ(game.rules->canResearchTechnology(fusionSource, false, color, game.model), c.paid);
        EXPECT_EQ(game.rules->canResearchTechnology(fusionSource, true, color, game.model), c.free);
        EXPECT_EQ(game.rules->canResearchTechnologyWithIdx(game.technologyIdx("fusion-source"), false, color,
                                                           game.model),
                  c.paid);
    }
}

// Each research pays the price that holds at that moment. The first moves the track on by one
// position, so the second costs 5 and 10 - 2 - 5 = 3 science remain. Pricing both before the first
// would leave 2.
TEST(ResearchRules, ResearchingInOneCategoryPricesTheNextAfterTheFirst) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    auto& track = *game.model->researchTrack();
    // Two copies of one technology and one of the other show that a research takes a single copy
    // off the offer: the counts end at 1 and 0.
    track.addTechnology(game.technology("gauss-shield"));
    track.addTechnology(game.technology("gauss-shield"));
    track.addTechnology(game.technology("fusion-source"));
    game.setResources(color, 0, 10, 0);
    game.rules->researchTechnologyWithIdx(game.technologyIdx("gauss-shield"), false, color, game.model);
    game.rules->researchTechnologyWithIdx(game.technologyIdx("fusion-source"), false, color, game.model);
    // 2, then 6 less the first position's discount of 1.
    EXPECT_EQ(game.resources(color), (std::vector<int32_t>{0, 3, 0}));
    EXPECT_EQ(game.player(color).technologyTrack()->gridIndex(), 2);
    EXPECT_EQ(track.technologyCount(game.technology("gauss-shield")), 1);
    EXPECT_EQ(track.technologyCount(game.technology("fusion-source")), 0);
}

// Researching pays unless it is free, moves one copy from the offer to the player's track and
// applies the technology's own effect. "quantum-grid" appears paid and free to show that the
// effect does not depend on the payment.
TEST(ResearchRules, ResearchEffects) {
    struct Case {
        const char* technology;
        bool isFree;
        int32_t influenceDrop;
        int32_t buildFactorRise;
        bool givesPart;
    };
    // The last row has no extra effect at all, which checks that influence, build factor and parts
    // stay put for a plain technology.
    const std::vector<Case> cases{
        {"quantum-grid", false, 2, 0, false},     {"quantum-grid", true, 2, 0, false},
        {"advanced-robotics", false, 1, 0, false}, {"nanorobots", true, 0, 1, false},
        {"plasma-cannon", false, 0, 0, true},      {"fusion-drive", true, 0, 0, true},
        {"starbase", false, 0, 0, false},
    };
    // One game serves all rows, so influence drops and build factor rises add up from row to row.
    // That is why the loop compares with values read just before each research and not with fixed
    // numbers.
    EconomyGame game;
    const auto color = PlayerColor::First();
    auto& player = game.player(color);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.technology) + (c.isFree ? " free" : " paid"));
        forgetAll(game, color);
        // Parts given by an earlier row would break the checks for a size of 1, for the part at
        // index 0 and for an empty stock.
        player.shipParts()->clear();
        auto technology = game.technology(c.technology);
        game.model->researchTrack()->addTechnology(technology);
        game.setResources(color, 0, 20, 0);
        // The price has to be read before the research, because afterwards the technology is on
        // the track and the next position's discount would apply.
        const int32_t price = game.rules->currentTechnologyCost(technology, color, game.model);
        const int32_t influence = player.influenceTrack()->influenceIndex();
        const int32_t influenceStart = player.influenceTrack()->influenceStartIndex();
        const auto& abilities = *player.species()->speciesAbilities();
        // The ability object is fetched once and read again after the research, so a rise has to
        // be made on this same object to be seen.
        auto build = abilities.getAs<BuildSpeciesAbility>(abilities.indexOfClass(&BuildSpeciesAbility::staticClass()));
        const int32_t buildFactor = build->buildFactor();

        game.rules->researchTechnologyWithIdx(game.technologyIdx(c.technology), c.isFree, color, game.model);
        EXPECT_EQ(game.resources(color)[1], c.isFree ? 20 : 20 - price);
        EXPECT_TRUE(player.technologyTrack()->hasTechnologyWithName(c.technology));
        EXPECT_EQ(game.model->researchTrack()->technologyCount(technology), 0);
        EXPECT_EQ(player.influenceTrack()->influenceIndex(), influence - c.influenceDrop);
        EXPECT_EQ(player.influenceTrack()->influenceStartIndex(), influenceStart - c.influenceDrop);
        EXPECT_EQ(build->buildFactor(), buildFactor + c.buildFactorRise);
        if (c.givesPart) {
            ASSERT_EQ(player.shipParts()->size(), 1);
            EXPECT_EQ(player.shipParts()->get(0).cast<tavimore::model::ship::ShipPart>(), game.part(c.technology));
            // The stock is a multiset: size() counts different parts, here 1, while the count of
            // that part is 10000. A part technology thus gives a huge supply of the part, not a
            // single piece.
            EXPECT_EQ(player.shipParts()->elementCountAt(0), 10000);
        } else {
            EXPECT_EQ(player.shipParts()->size(), 0);
        }
    }
}

// "orbital" is not on the research track, yet the player receives it. Taking it off the offer must
// then change nothing: the lone "gauss-shield" stays, and the free research leaves the 20 science
// alone.
TEST(ResearchRules, ATechnologyNotOnOfferIsStillGiven) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    auto& track = *game.model->researchTrack();
    track.addTechnology(game.technology("gauss-shield"));
    game.setResources(color, 0, 20, 0);
    game.rules->researchTechnologyWithIdx(game.technologyIdx("orbital"), true, color, game.model);
    EXPECT_TRUE(game.player(color).technologyTrack()->hasTechnologyWithName("orbital"));
    EXPECT_EQ(track.technologies()->size(), 1);
    EXPECT_EQ(track.technologyCount(game.technology("gauss-shield")), 1);
    EXPECT_EQ(game.resources(color)[1], 20);
}

TEST(ResearchRules, CheapestTechnologiesOnOffer) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    auto& track = *game.model->researchTrack();
    // "neutron-bombs" is added twice and must still be listed once. "plasma-cannon" is there as
    // the dearer one that has to be left out.
    for (const char* name : {"nanorobots", "neutron-bombs", "gauss-shield", "plasma-cannon", "neutron-bombs"}) {
        track.addTechnology(game.technology(name));
    }
    game.player(color).technologyTrack()->addTechnology(game.technology("nanorobots"));
    // All cost 2 but the plasma cannon; the held one is left out; the
    // research track's own order decides.
    std::vector<int32_t> expected;
    // The expected indexes are gathered by walking the track itself, so the test does not depend
    // on which of the two technologies comes first.
    for (auto walk = track.technologies()->iterator(); walk->hasNext();) {
        auto technology = walk->next().cast<Technology>();
        if (technology->name() == "neutron-bombs" || technology->name() == "gauss-shield") {
            expected.push_back(game.model->idxForTechnology(technology));
        }
    }
    // Two entries prove that the walk meets the doubled "neutron-bombs" once, and expected[0] and
    // expected[1] below need both to exist.
    ASSERT_EQ(expected.size(), 2u);
    auto given = ArrayList::create();
    // The 99 must be gone afterwards: the index query empties the given list before filling it and
    // returns that same list.
    given->add(99);
    auto indexes = game.rules->cheapestTechnologyIdxesForPlayerColor(color, game.model, given);
    EXPECT_EQ(indexes, given);
    EXPECT_EQ(ints(*indexes), expected);

    auto technologies = TypedList<Technology>::create();
    // The technology query treats its list differently: it adds to the end, so "orbital" stays at
    // index 0 and the two cheapest follow, making three.
    technologies->add(game.technology("orbital"));
    EXPECT_EQ(game.rules->cheapestTechnologiesForPlayerColor(color, game.model, technologies), technologies);
    ASSERT_EQ(technologies->size(), 3);
    EXPECT_EQ(technologies->at(0)->name(), "orbital");
    EXPECT_EQ(game.model->idxForTechnology(technologies->at(1)), expected[0]);
    EXPECT_EQ(game.model->idxForTechnology(technologies->at(2)), expected[1]);

    // A full category is passed over although it is cheapest.
    holdFirst(game, color, kMilitary, 7);
    // Called without a list, the query supplies one itself. The seven held technologies also
    // include "plasma-cannon", so only "gauss-shield" is left to choose.
    EXPECT_EQ(ints(*game.rules->cheapestTechnologyIdxesForPlayerColor(color, game.model)),
              (std::vector<int32_t>{game.technologyIdx("gauss-shield")}));
    // Nothing qualifies: the given list comes back as it was.
    game.player(color).technologyTrack()->addTechnology(game.technology("gauss-shield"));
    // Now everything on offer is held or belongs to a full category. The 7 survives, which shows
    // that the index query empties the given list only once it has something to put in.
    auto untouched = ArrayList::create();
    untouched->add(7);
    EXPECT_EQ(ints(*game.rules->cheapestTechnologyIdxesForPlayerColor(color, game.model, untouched)),
              (std::vector<int32_t>{7}));
}

// Only sectors laid for the asked colour with a true last argument count. First has three sectors
// but one was laid with false, which gives 2; Second has one.
TEST(ResearchRules, ArtifactKeyPackets) {
    EconomyGame game;
    EXPECT_EQ(game.rules->packetSizeForArtifactKey(), 5);
    EXPECT_EQ(game.rules->packetsCountForArtifactKeyForPlayerColor(PlayerColor::First(), game.model), 0);
    game.laySector(game.freeHex(0), PlayerColor::First(), true);
    game.laySector(game.freeHex(0), PlayerColor::First(), false);
    game.laySector(game.freeHex(0), PlayerColor::First(), true);
    game.laySector(game.freeHex(0), PlayerColor::Second(), true);
    game.laySector(game.freeHex(0), nullptr, true);
    EXPECT_EQ(game.rules->packetsCountForArtifactKeyForPlayerColor(PlayerColor::First(), game.model), 2);
    EXPECT_EQ(game.rules->packetsCountForArtifactKeyForPlayerColor(PlayerColor::Second(), game.model), 1);
    // A null colour gives 0 although a sector without an owner was laid with true, so having no
    // owner on both sides must not count as a match.
    EXPECT_EQ(game.rules->packetsCountForArtifactKeyForPlayerColor(nullptr, game.model), 0);
}
