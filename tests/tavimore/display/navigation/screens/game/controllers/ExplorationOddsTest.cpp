/*
 * Checks the exploration odds of hexes, first as plain shares worked out from a pool of sectors,
 * then as the texts shown on a board scene. Small helpers build sectors from lists of accepted
 * resource types, so that each pool can be written inline with shares that are easy to count by
 * hand. The board tests change the model's sector lists or the explore rule, call
 * updateExplorationStats and then read the hex displays, so that order matters. A null display
 * means that the hex shows no odds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "tavimore/display/game/board/base/HexExplorationStatsDisplay.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::BoardControllerScene;
using orvik::collection::TypedList;
using tavimore::model::ResourceType;
using tavimore::model::board::HexModel;
using tavimore::model::board::HexModelType;
using tavimore::model::board::sector::Planet;
using tavimore::model::board::sector::PopulationPlace;
using tavimore::model::board::sector::Sector;
using tavimore::model::PlayerColor;
using ResourcePtr = std::shared_ptr<ResourceType>;
using Pool = std::vector<std::shared_ptr<Sector>>;

// A planet whose first place accepts the types (several: universal).
std::shared_ptr<Planet> planet(const std::vector<ResourcePtr>& types) {
    auto accepted = TypedList<ResourceType>::create();
    for (const auto& t : types) accepted->add(t);
    auto place = std::make_shared<PopulationPlace>();
    place->initialize(*accepted, false);
    auto places = TypedList<PopulationPlace>::create();
    places->add(place);
    return std::make_shared<Planet>(places);
}

// Each inner list becomes one planet, so {{M}, {M, S, X}} is a money planet plus a universal one,
// and {} is a sector without planets. Ships are set only when ancients is not 0.
std::shared_ptr<Sector> sector(int32_t number, const std::vector<std::vector<ResourcePtr>>& planets,
                               int32_t ancients = 0) {
    auto list = TypedList<Planet>::create();
    for (const auto& p : planets) list->add(planet(p));
    auto s = std::make_shared<Sector>();
    s->initialize(number, 1, false, false, *list, *TypedList<tavimore::model::board::HexDirection>::create());
    if (ancients) s->setShips(ancients, *PlayerColor::Ancient(), *tavimore::model::ship::ShipType::Interceptor());
    return s;
}

const ResourcePtr& M = ResourceType::Money();
const ResourcePtr& S = ResourceType::Science();
const ResourcePtr& X = ResourceType::Materials();

struct OddsCase {
    const char* name;
    Pool pool;
    // Expected shares from 0 to 1, not percentages. A universal planet counts in its own column
    // alone: in the first pool sector 101 has one, yet science stays at 1 of 4, from sector 102,
    // and materials at 0. The two science planets of 102 count once, because sectors are counted
    // and not planets.
    double money, science, materials, universal, ancients;
};

TEST(ExplorationOddsTest, ASharesCountsSectorsHoldingAtLeastOnePlanetOfTheKind) {
    const std::vector<OddsCase> cases{
        {"four inner sectors",
         {sector(101, {{M}, {M, S, X}}), sector(102, {{S}, {S}}, 2), sector(103, {}), sector(104, {})},
         0.25, 0.25, 0, 0.25, 0.25},
        {"two of three with materials", {sector(201, {{X}}), sector(202, {{X}, {X}}), sector(203, {{M}})},
         1 / 3.0, 0, 2 / 3.0, 0, 0},
        {"an empty pool", {}, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The array starts uninitialized, so calcChances has to write all four entries even for an
        // empty pool, where the shares are 0 and not the result of a division by zero. The
        // ancients' share comes back as the return value.
        double chances[4];
        const double ancients = BoardControllerNode::calcChances(c.pool, chances);
        EXPECT_DOUBLE_EQ(chances[0], c.money);
        EXPECT_DOUBLE_EQ(chances[1], c.science);
        EXPECT_DOUBLE_EQ(chances[2], c.materials);
        EXPECT_DOUBLE_EQ(chances[3], c.universal);
        EXPECT_DOUBLE_EQ(ancients, c.ancients);
    }
}

struct OddsBoard {
    OddsBoard() : s(factories.standard(game_model_test_support::firstSeats(2))) { s.completeAll(); }
    // Returns the first hex of the type that holds no sector yet, or null if there is none. Types
    // are compared by pointer, so the argument must be the same shared instance that the hex
    // holds.
    std::shared_ptr<HexModel> emptyHexOf(const std::shared_ptr<HexModelType>& type) {
        for (const auto& h : *s.model->boardModel()->hexModels()) {
            auto hex = std::dynamic_pointer_cast<HexModel>(h);
            if (!hex->sector() && hex->hexModelType() == type) return hex;
        }
        return nullptr;
    }
    // The column goes first here, while hexModelForRowAndColumn takes the row first.
    tavimore::display::game::board::base::HexExplorationStatsDisplayPtr odds(const HexModel& hex, bool small = false) {
        return (small ? s.sprite().small.odds : s.sprite().normal.odds)->getHexDisplayForCoords(hex.column(), hex.row());
    }
    // Must stay declared before the scene: members are built in declaration order, and the
    // constructor uses the factories to make the scene's game.
    game_model_test_support::Factories factories;
    BoardControllerScene s;
};

// Collects the five texts in display order, so that one comparison covers them all and a failure
// prints the whole row.
std::vector<std::string> statTexts(const tavimore::display::game::board::base::HexExplorationStatsDisplay& d) {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < 5; ++i) texts.push_back(d.statText(i).text());
    return texts;
}

TEST(ExplorationOddsTest, ListedHexesShowTheirRingsOddsOnBothSets) {
    OddsBoard b;
    auto inner = TypedList<Sector>::create();
    for (const auto& s : Pool{sector(101, {{M}, {M, S, X}}), sector(102, {{S}, {S}}, 2), sector(103, {}),
                              sector(104, {})})
        inner->add(s);
    b.s.model->setInnerSectors(inner);
    auto hex = b.emptyHexOf(HexModelType::Inner());
    auto outerHex = b.emptyHexOf(HexModelType::Outer());
    ASSERT_NE(hex, nullptr);
    ASSERT_NE(outerHex, nullptr);
    // The inner hex is listed twice on purpose of the check: a repeated index must not distort its
    // figures.
    const std::vector<int32_t> list{hex->idx(), outerHex->idx(), hex->idx()};
    b.s.controller->updateExplorationStats(&list, PlayerColor::First());
    for (bool small : {false, true}) {
        auto d = b.odds(*hex, small);
        ASSERT_NE(d, nullptr);
        // Money, science, materials, universal, ancients.
        EXPECT_EQ(statTexts(*d), (std::vector<std::string>{"25%", "25%", "0%", "25%", "25%"}));
        EXPECT_EQ(d->typeTextField().text(), "INNER");
        EXPECT_EQ(d->sectorTextField().text(), "sector");
    }
    // The outer pool counts the sectors cut from the stack too; the count left is the stack's size.
    auto outer = b.odds(*outerHex);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->typeTextField().text(), "OUTER");
    auto all = TypedList<Sector>::create();
    for (const auto& s : Pool{sector(301, {{M}}), sector(302, {{M}}), sector(303, {{S}}), sector(304, {{X}})})
        all->add(s);
    auto stack = TypedList<Sector>::create();
    // The stack keeps only the science and the materials sector, yet the two money sectors still
    // count in the pool. Money is therefore 2 of 4, or 50%, while the label gives the stack's size
    // of 2.
    stack->add(all->getAs<Sector>(2));
    stack->add(all->getAs<Sector>(3));
    b.s.model->setAllOuterSectors(all);
    b.s.model->setOuterSectors(stack);
    b.s.model->setExploredOuterSectors(TypedList<Sector>::create());
    b.s.model->setDiscardOuterSectors(TypedList<Sector>::create());
    const std::vector<int32_t> outerOnly{outerHex->idx()};
    b.s.controller->updateExplorationStats(&outerOnly, PlayerColor::First());
    // This display was fetched before the update, so the update has to rewrite the same object. If
    // it put a new display in its place, the old texts would still be read here.
    EXPECT_EQ(statTexts(*outer), (std::vector<std::string>{"50%", "25%", "25%", "0%", "0%"}));
    EXPECT_EQ(outer->sectorTextField().text(), "2 sectors left");
    // Discarded sectors count no more until they are shuffled back.
    auto discards = TypedList<Sector>::create();
    // Without one money sector the pool holds one sector of each kind. Each share is 1 of 3 and
    // shows as 33%, so the texts need not add up to 100%.
    discards->add(all->getAs<Sector>(0));
    b.s.model->setDiscardOuterSectors(discards);
    b.s.controller->updateExplorationStats(&outerOnly, PlayerColor::First());
    EXPECT_EQ(statTexts(*outer), (std::vector<std::string>{"33%", "33%", "33%", "0%", "0%"}));
    b.s.model->setDiscardOuterSectors(TypedList<Sector>::create());
    b.s.controller->updateExplorationStats(&outerOnly, PlayerColor::First());
    EXPECT_EQ(statTexts(*outer), (std::vector<std::string>{"50%", "25%", "25%", "0%", "0%"}));

    // An empty outer stack removes the odds of every outer hex.
    b.s.model->setOuterSectors(TypedList<Sector>::create());
    // Only the inner hex is listed, so its odds must remain, while the outer hex has to lose its
    // odds on both sets without being named.
    const std::vector<int32_t> innerOnly{hex->idx()};
    b.s.controller->updateExplorationStats(&innerOnly, PlayerColor::First());
    EXPECT_EQ(b.odds(*outerHex), nullptr);
    EXPECT_EQ(b.odds(*outerHex, true), nullptr);
    EXPECT_NE(b.odds(*hex), nullptr);
}

TEST(ExplorationOddsTest, WithoutAListTheRulesChooseTheHexesOnce) {
    OddsBoard b;
    int asked = 0;
    // Replaces the explore rule and counts its calls. The total must come to six per sector on the
    // board, one for each direction, so a second pass over the same sectors would fail the test.
    b.s.rules->explore = [&asked](const auto& hex, const auto& direction, const auto&, const auto&) {
        ++asked;
        // From the centre only, forward and backward.
        return hex->idx() == 0 && (direction->index() == 0 || direction->index() == 3);
    };
    b.s.controller->updateExplorationStats(nullptr, PlayerColor::First());
    EXPECT_EQ(asked, 6 * b.s.model->boardModel()->sectors()->size());
    // Directions 0 and 3 lead from the centre to rows -1 and 1 of column 0. The hex at row 0,
    // column 1 is not allowed by the rule and so must have no display.
    auto fwd = b.s.model->boardModel()->hexModelForRowAndColumn(-1, 0);
    auto back = b.s.model->boardModel()->hexModelForRowAndColumn(1, 0);
    EXPECT_NE(b.odds(*fwd), nullptr);
    EXPECT_NE(b.odds(*back), nullptr);
    EXPECT_EQ(b.odds(*b.s.model->boardModel()->hexModelForRowAndColumn(0, 1)), nullptr);
}

TEST(ExplorationOddsTest, DiscardedAndExploredOuterSectorsNoLongerCount) {
    OddsBoard b;
    auto all = TypedList<Sector>::create();
    for (const auto& s : Pool{sector(301, {{M}}), sector(302, {{M}}), sector(303, {{S}}), sector(304, {{X}})})
        all->add(s);
    b.s.model->setAllOuterSectors(all);
    auto explored = TypedList<Sector>::create();
    // Exploring one of the two money sectors leaves three sectors, one of each kind, so money
    // drops from 50% to 33%. The discards are not touched here, which ties the change to the
    // explored list.
    explored->add(all->getAs<Sector>(0));
    b.s.model->setExploredOuterSectors(explored);
    auto hex = b.emptyHexOf(HexModelType::Outer());
    const std::vector<int32_t> list{hex->idx()};
    b.s.controller->updateExplorationStats(&list, PlayerColor::First());
    EXPECT_EQ(statTexts(*b.odds(*hex)), (std::vector<std::string>{"33%", "33%", "33%", "0%", "0%"}));
}

}  // namespace
