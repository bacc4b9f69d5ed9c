/*
 * Casts a two-seat game's rules node to the HUD interface and compares its answers with the node's
 * own for the current player.
 */
#include <gtest/gtest.h>

#include <memory>

#include "orvik/collection/TypedList.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIRules.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace {

using tavimore::display::navigation::screens::game::controllers::IUIRules;

// The UI controller finds the rules node as its HUD rules interface and gets the rules' own answers.
TEST(GameRulesHudQuestionsTest, TheRulesNodeAnswersTheUIControllersQuestions) {
    logic_test_support::TestGame game(game_model_test_support::firstSeats(2));
    auto* hud = dynamic_cast<IUIRules*>(game.rules.get());
    // Fatal check, since the calls below go through this pointer.
    ASSERT_NE(hud, nullptr);
    const auto& color = game.model->currentPlayerColor();
    EXPECT_EQ(hud->victoryPointsRangeForPlayerColor(color, game.model),
              game.rules->victoryPointsRangeForPlayerColor(color, game.model));
    EXPECT_EQ(hud->isDiplomacyAvailableForGameMode(game.model), game.rules->isDiplomacyAvailableForGameMode(game.model));
    // The interface call is handed a list to work with, while the direct call leaves that argument
    // out.
    auto pool = orvik::collection::TypedList<tavimore::model::speciesability::ActionSpeciesAbility>::create();
    // Only the sizes are compared, because the two calls need not return the same list object.
    EXPECT_EQ(hud->actionsPoolForPlayerColor(color, game.model, pool)->size(),
              game.rules->actionsPoolForPlayerColor(color, game.model)->size());
    // Slot index 0 is asked about for each ship type, whether or not a downgrade is possible
    // there.
    for (const auto& type : tavimore::model::ship::ShipType::all()) {
        EXPECT_EQ(hud->canDowngradeShipType(type, 0, color, game.model),
                  game.rules->canDowngradeShipType(type, 0, color, game.model));
    }
}

}  // namespace
