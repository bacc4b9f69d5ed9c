// After the battles the person chooses where First's influence discs go
// among the offered sectors, previewed on the UI clone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerTakeControlRequestPluginNode.h"
#include "tavimore/logic/player/human/support/BattleSeatScene.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using tavimore::display::navigation::screens::game::controllers::event::BoardControllerHexEvent;
using tavimore::logic::player::human::plugin::combat::HumanPlayerTakeControlRequestPluginNode;
using tavimore::logic::request::combat::TakeControlRequest;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
namespace scenario = logic_test_support::scenario;

// Copies the list into a plain vector, in list order, so that EXPECT_EQ can compare it with a
// literal and print both sides.
std::vector<int32_t> ints(const orvik::collection::ArrayList& list) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < list.size(); ++i) values.push_back(static_cast<int32_t>(list.get(i).number()));
    return values;
}

// The battles are over: Second's ships are gone, and First's ships hold the
// battle tile and an outpost at (-1, -1).
class TakeControlTest : public ::testing::Test, protected humantest::BattleSeatScene {
protected:
    // Runs after the scene's constructor, which has already set up a ship battle with two
    // interceptors and a dreadnought for Second. Both of those types go to zero here, while
    // First's interceptor and cruiser stay on the tile.
    void SetUp() override {
        auto& sector = *battleHex->sector();
        sector.setShips(0, *PlayerColor::Second(), *ShipType::Interceptor());
        sector.setShips(0, *PlayerColor::Second(), *ShipType::Dreadnought());
        game.model->setBattleModel(nullptr);
        // The scene's constructor draws just the tiles that exist when it runs, so this later one
        // needs its own updateHex() below.
        outpost = scenario::lay(*game.model, scenario::hexIndex(-1, -1),
                                scenario::makeSector(203, scenario::allEdges()));
        logic_test_support::battle::placeShips(*game.model, outpost, PlayerColor::First(), ShipType::Interceptor(), 1);
        board->updateHex(outpost->idx());
        // The tests rest on both sectors being open to First's influence under the rules. A fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_TRUE(game.rules->canInfluenceSector(battleHex->idx(), PlayerColor::First(), game.model));
        ASSERT_TRUE(game.rules->canInfluenceSector(outpost->idx(), PlayerColor::First(), game.model));
    }
    // Offers the battle tile first and the outpost second; the tests rely on that order. The
    // request must make the seat pause, and settle() then lets the opening animations finish
    // before any tap.
    void offer() {
        request = std::make_shared<TakeControlRequest>(indexes({battleHex->idx(), outpost->idx()}));
        ASSERT_TRUE(paused(ask(request)));
        settle();
    }
    // Dispatches the selection from the board node itself, so a test names the hex by index and
    // needs no screen position.
    void tapHex(int32_t idx) {
        auto event = std::make_shared<BoardControllerHexEvent>(BoardControllerHexEvent::SELECTED);
        board->dispatchEvent(event->resetHex(idx));
    }
    // The cast to a reference throws if another kind of plugin is active, so a wrong choice of
    // plugin can't go unnoticed.
    HumanPlayerTakeControlRequestPluginNode& plugin() {
        return dynamic_cast<HumanPlayerTakeControlRequestPluginNode&>(*seat->activePlugin());
    }
    // Reads the seat's UI clone, not game.model. The clone exists while the plugin is at work and
    // is null once the answer has been sent, so call this between offer() and the last ask().
    std::shared_ptr<tavimore::model::board::sector::Sector> cloneSector(int32_t idx) const {
        return seat->uiGameModel()->boardModel()->hexModelForIndex(idx)->sector();
    }
    // The answer is the very request object that was asked, with the chosen hexes filled in, hence
    // the comparison by pointer. queued() throws unless exactly one answer is ready.
    std::vector<int32_t> answer() {
        auto queuedAnswer = std::dynamic_pointer_cast<TakeControlRequest>(queued());
        EXPECT_EQ(queuedAnswer, request);
        return ints(*queuedAnswer->hexIndexesToAdd());
    }

    std::shared_ptr<tavimore::model::board::HexModel> outpost;
    // Kept from offer() so that answer() and the final ask() can check for the same object.
    std::shared_ptr<TakeControlRequest> request;
};

TEST_F(TakeControlTest, TheOfferedSectorsStartInfluencedOnTheCloneAndATapGivesOneUp) {
    offer();
    EXPECT_EQ(plugin().highlightedIdxes(), (std::vector<int32_t>{battleHex->idx(), outpost->idx()}));
    EXPECT_EQ(plugin().influencedIdxes(), (std::vector<int32_t>{battleHex->idx(), outpost->idx()}));
    EXPECT_EQ(cloneSector(battleHex->idx())->ownerColor(), PlayerColor::First());
    EXPECT_EQ(battleHex->sector()->ownerColor(), nullptr) << "the live model is left alone";
    EXPECT_EQ(bar->text, "TAKE_CONTROL_TEXT");
    EXPECT_EQ(bar->enabled, "100");
    EXPECT_TRUE(board->overlayVisible());
    EXPECT_FALSE(popups->info);

    tapHex(secondHome->idx());  // not offered
    tapHex(battleHex->idx());
    EXPECT_EQ(plugin().influencedIdxes(), (std::vector<int32_t>{outpost->idx()}));
    EXPECT_EQ(cloneSector(battleHex->idx())->ownerColor(), nullptr);
    // A second tap on the battle tile takes it back, and a tap on the outpost gives that one up,
    // so the choice has swapped from the outpost to the battle tile.
    tapHex(battleHex->idx());
    tapHex(outpost->idx());
    EXPECT_EQ(plugin().influencedIdxes(), (std::vector<int32_t>{battleHex->idx()}));

    // Accepting queues the answer at once, but the engine stays paused until settle() has run the
    // bar's hiding to its end. The second accept comes in between and must not disturb the answer
    // or the resuming.
    bar->trigger("accept");
    EXPECT_EQ(answer(), (std::vector<int32_t>{battleHex->idx()}));
    EXPECT_TRUE(popups->info);
    EXPECT_TRUE(engine->isPaused()) << "resumed once the bar is hidden";
    bar->trigger("accept");
    settle();
    EXPECT_FALSE(engine->isPaused());
    EXPECT_FALSE(bar->actionBarVisible());
    EXPECT_FALSE(board->overlayVisible());
    // The sender answers; the clone goes with the plugin.
    EXPECT_EQ(ask(request).cast<TakeControlRequest>(), request);
    EXPECT_EQ(seat->uiGameModel(), nullptr);
    EXPECT_FALSE(seat->readyToSend());
}

TEST_F(TakeControlTest, WithOneDiscLeftOnlyTheFirstOfferedSectorIsInfluencedAndTheDiscCanMove) {
    // The index has to be set before offer(), because the discs are handed out when the request is
    // taken up. One step below the maximum leaves one disc for two offered sectors.
    auto& track = *game.model->playerModelForColor(PlayerColor::First())->influenceTrack();
    track.setInfluenceIndex(track.influenceMaxIndex() - 1);
    offer();
    EXPECT_EQ(plugin().influencedIdxes(), (std::vector<int32_t>{battleHex->idx()}));
    tapHex(outpost->idx());  // no disc for it
    EXPECT_EQ(plugin().influencedIdxes(), (std::vector<int32_t>{battleHex->idx()}));
    // Giving up the battle tile frees the only disc, so the same tap on the outpost that did
    // nothing before now succeeds.
    tapHex(battleHex->idx());
    tapHex(outpost->idx());
    EXPECT_EQ(plugin().influencedIdxes(), (std::vector<int32_t>{outpost->idx()}));
    bar->trigger("accept");
    EXPECT_EQ(answer(), (std::vector<int32_t>{outpost->idx()}));
}

TEST_F(TakeControlTest, AcceptingWithNoSectorInfluencedAnswersAnEmptyList) {
    offer();
    // Both sectors start influenced, so one tap on each leaves none. Accepting must still queue an
    // answer, and its list must exist, since answer() dereferences it.
    tapHex(battleHex->idx());
    tapHex(outpost->idx());
    bar->trigger("accept");
    EXPECT_TRUE(answer().empty());
}

}  // namespace
