// A person assigns the hits of First's fleet to the population of Second's
// planets on the battle tile (two cubes on planet 0, one on planet 1).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedMap.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignPlanetHitsRequestPluginNode.h"
#include "tavimore/logic/player/human/support/BattleSeatScene.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using tavimore::display::navigation::screens::game::controllers::event::BattleControllerButtonEvent;
using tavimore::logic::player::human::plugin::combat::HumanPlayerAssignPlanetHitsRequestPluginNode;
using tavimore::logic::request::combat::AssignPlanetHitsRequest;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

// Plays the planet version of hit assignment: hits go to planets instead of ships, and the answer
// maps a hit index to a planet index. Tests create hits, let reveal() ask and settle, then drop,
// tap or press and read the queued request through answer(). The expected calls show a count of
// hits per planet, without the split by damage that ships have. As the answer is queued only after
// the display has finished, a settle comes before each reading of it.
std::map<int32_t, int32_t> entries(const orvik::collection::TypedMap<int32_t, int32_t>& map) {
    std::map<int32_t, int32_t> result;
    map.forEach([&](const int32_t& key, const int32_t& value) { result[key] = value; });
    return result;
}

// The cruiser is the source of the hits in these tests. Its computer adds 1, so a 5 hits and a 4
// does not.
class AssignPlanetHitsTest : public ::testing::Test, protected humantest::BattleSeatScene {
protected:
    AssignPlanetHitsTest() : BattleSeatScene(true) {}
    void SetUp() override { cruiser = unitIDs(true, ShipType::Cruiser()).at(0); }
    void reveal(std::initializer_list<int32_t> hits) {
        // The request names the battle tile as well as the hits, because planet indexes count
        // within that tile.
        request = std::make_shared<AssignPlanetHitsRequest>(indexes(hits), battleHex->idx());
        ASSERT_TRUE(paused(ask(request)));
        // Only the first 11 characters are compared, the ten of the call's name and the space,
        // since the hit list after them differs between tests. This has to happen before the calls
        // are cleared.
        EXPECT_EQ(battle->calls.at(0).substr(0, 11), "revealHits ");
        settle();
        battle->calls.clear();
    }
    // Throws std::bad_cast if another type of plugin is active.
    HumanPlayerAssignPlanetHitsRequestPluginNode& plugin() {
        return dynamic_cast<HumanPlayerAssignPlanetHitsRequestPluginNode&>(*seat->activePlugin());
    }
    // The queued object has to be the asked request itself, compared by pointer; its map is then
    // copied for comparison.
    std::map<int32_t, int32_t> answer() {
        auto queuedAnswer = std::dynamic_pointer_cast<AssignPlanetHitsRequest>(queued());
        EXPECT_EQ(queuedAnswer, request);
        return entries(*queuedAnswer->assignedHits());
    }

    int32_t cruiser = -1;
    std::shared_ptr<AssignPlanetHitsRequest> request;
};

TEST_F(AssignPlanetHitsTest, APlanetOfTwoCubesNeedsTwoHitsAndTheLastHitMakesItShoot) {
    const int32_t plasma = hit(cruiser, 6, 2);
    const int32_t six = hit(cruiser, 6);
    const int32_t one = hit(cruiser, 1);
    reveal({plasma, six, one});
    EXPECT_TRUE(battle->planetDrag);
    EXPECT_TRUE(battle->planetSelection);
    EXPECT_EQ(battle->sideButton, "AUTO-ASSIGN");

    battle->dropOnPlanet(plasma, PlayerColor::Second(), 0);
    // The numbers are the hit count and then the planet index. The plasma shot does two damage but
    // counts as one hit, so planet 0 shows 1 of its two cubes covered.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"tapHit " + std::to_string(plasma), "updatePlanetHits 1 0",
                                                       "updateCenterPanelButtons First 00"}));
    // Every hit that can still hit is placed: shoot, though planet 1 keeps its cube.
    battle->dropOnPlanet(six, PlayerColor::Second(), 0);
    EXPECT_EQ(battle->callsOf("updatePlanetHits").back(), "updatePlanetHits 2 0");
    // The 1 is still unplaced but cannot hit, so it does not hold the assignment open.
    EXPECT_EQ(battle->sideButton, "SHOOT");
    EXPECT_EQ(battle->info, "") << "this plugin shows no info texts";

    battle->press(BattleControllerButtonEvent::SHOOT);
    EXPECT_FALSE(battle->planetDrag);
    settle();
    // Both hits point at planet 0, and the 1 has no entry.
    EXPECT_EQ(answer(), (std::map<int32_t, int32_t>{{plasma, 0}, {six, 0}}));
    EXPECT_FALSE(engine->isPaused());
}

// Planet 1 has a single cube, yet the second drop on it is accepted, so a planet can hold more
// hits than it has population.
TEST_F(AssignPlanetHitsTest, TakingBackAPlanetsLastHitRestoresItAndReopensTheAssignment) {
    const int32_t first = hit(cruiser, 6);
    const int32_t second = hit(cruiser, 6);
    reveal({first, second});
    battle->dropOnPlanet(first, PlayerColor::Second(), 1);
    battle->dropOnPlanet(second, PlayerColor::Second(), 1);
    battle->calls.clear();
    battle->tapPlanetHits(1);
    // The hit dropped last is taken back first, leaving one on planet 1.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"untapHit " + std::to_string(second), "updatePlanetHits 1 1",
                                                       "updateCenterPanelButtons First 00"}));
    battle->tapPlanetHits(1);
    EXPECT_EQ(battle->callsOf("updatePlanetHits").back(), "updatePlanetHits 0 1");
    // The planet's entry goes with its last hit instead of staying as an empty list.
    EXPECT_TRUE(plugin().hitIndicesByPlanetIndex().empty());
    // A planet without hits shows none to tap: an event for it is ignored.
    battle->calls.clear();
    battle->tapPlanetHits(0);
    EXPECT_TRUE(battle->calls.empty());
}

TEST_F(AssignPlanetHitsTest, AutoAssignmentKeepsTheHandPlacedHits) {
    const int32_t first = hit(cruiser, 6);
    const int32_t second = hit(cruiser, 6);
    const int32_t third = hit(cruiser, 5);  // 5 + computer 1
    reveal({first, second, third});
    battle->dropOnPlanet(first, PlayerColor::Second(), 1);
    auto presets = orvik::collection::TypedMap<int32_t, int32_t>::create();
    presets->set(first, 1);
    // The rules work out the expected map with the hand-placed hit as a preset. The test thereby
    // checks that the plugin hands its drops over, whatever planets the rules pick for the rest.
    auto expected = game.rules->autoAssignPlanetHitsWithHitIndexes(*request->hitIndexes(), battleHex->idx(), presets,
                                                                   game.model);
    battle->press(BattleControllerButtonEvent::AUTO);
    settle();
    const auto answered = answer();
    EXPECT_EQ(answered, entries(*expected));
    // Checked separately so that the kept drop does not rest on the rules' result alone.
    EXPECT_EQ(answered.at(first), 1);
}

// The cruiser's 4 comes to 4 + 1 = 5, one short of a hit, and a 1 misses, so there is nothing to
// assign.
TEST_F(AssignPlanetHitsTest, MissesAreSkippedWithAnEmptyAnswerAndOwnDropsUndone) {
    const int32_t one = hit(cruiser, 1);
    const int32_t four = hit(cruiser, 4);
    reveal({one, four});
    EXPECT_EQ(battle->sideButton, "SKIP");
    battle->dropOnPlanet(four, PlayerColor::First(), 0);
    // Even a hit that cannot land may be dragged. On First's own side the drop is undone at once,
    // without touching a planet's count.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"tapHit " + std::to_string(four),
                                                       "untapHit " + std::to_string(four)}));
    battle->press(BattleControllerButtonEvent::SHOOT);
    battle->press(BattleControllerButtonEvent::SHOOT);
    settle();
    EXPECT_TRUE(answer().empty());
    // The second press came before settling and started no second hiding, so a double press gives
    // a single answer.
    EXPECT_EQ(battle->callsOf("hideHits").size(), 1u);
}

// The map button swaps the battle layer for the board, and the bar's back control swaps them
// again, hiding the bar.
TEST_F(AssignPlanetHitsTest, TheMapButtonShowsTheBoardAndBackTheBattle) {
    const int32_t six = hit(cruiser, 6);
    reveal({six});
    battle->press(BattleControllerButtonEvent::HIDE);
    settle();
    EXPECT_EQ(bar->text, "BACK_TO_BATTLE_TEXT");
    EXPECT_FALSE(battle->layerShown);
    bar->trigger("back");
    settle();
    EXPECT_TRUE(battle->layerShown);
    EXPECT_FALSE(bar->actionBarVisible());
}

}  // namespace
