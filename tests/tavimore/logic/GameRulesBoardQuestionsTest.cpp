/*
 * Casts a two-seat game's rules node to the board controller's interface, then asks both the same
 * connection question for First, over the sectors on the board and the hex directions, and expects
 * equal answers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "quandrel/core/Node.h"
#include "tavimore/display/navigation/screens/game/controllers/IBoardRules.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"

namespace {

using tavimore::display::navigation::screens::game::controllers::IBoardRules;

// The board controller finds the rules node as its rules interface and gets the rules' own answers.
TEST(GameRulesBoardQuestionsTest, TheRulesNodeAnswersTheBoardControllersQuestions) {
    logic_test_support::TestGame game(game_model_test_support::firstSeats(2));
    auto* board = dynamic_cast<IBoardRules*>(game.rules.get());
    // Fatal check: the loop below calls through this pointer.
    ASSERT_NE(board, nullptr);
    const auto& first = tavimore::model::PlayerColor::First();
    for (const auto& sector : *game.model->boardModel()->sectors()) {
        // The rule takes a Sector, so the list entry is cast down; an entry of another type would
        // go on as null.
        auto s = std::dynamic_pointer_cast<tavimore::model::board::sector::Sector>(sector);
        for (const auto& d : tavimore::model::board::HexDirection::all()) {
            EXPECT_EQ(board->isConnectionWithSector(s, d, first, game.model),
                      game.rules->isConnectionWithSector(s, d, first, game.model));
        }
    }
}

}  // namespace
