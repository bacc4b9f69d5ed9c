/*
 * Puts single shots before the rules node through the interface the battle controller uses. The
 * test changes two live ship designs of a game, one for the firing side and one for the target,
 * then builds a Hit for each row and compares the judgement. The designs belong to the game's
 * species, so each change stays until the slot is set again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tavimore/display/navigation/screens/game/controllers/IBattleRules.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace {

using tavimore::display::navigation::screens::game::controllers::IBattleRules;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
namespace abilities = tavimore::model::ship::shippartability;

// Makes a ship part with a single ability, enough to give a design one computer or one shield.
std::shared_ptr<tavimore::model::ship::ShipPart> part(const char* name,
                                                       std::shared_ptr<abilities::ShipPartAbility> ability) {
    auto list = orvik::collection::TypedList<abilities::ShipPartAbility>::create();
    list->add(std::move(ability));
    return std::make_shared<tavimore::model::ship::ShipPart>(name, list);
}

// The battle controller finds the rules node as its rules interface and gets
// the rules' judgement of a dropped shot: a 6 always hits, a 1 never, and
// otherwise the firing design's computers against the target's shields.
TEST(GameRulesBattleQuestionTest, TheRulesNodeJudgesADroppedShotByComputersAndShields) {
    logic_test_support::TestGame game(game_model_test_support::firstSeats(2));
    // Gives null if the rules class does not implement the interface, which the next line checks
    // before battle is used. The pointer does not own the node, so game must outlive it.
    auto* battle = dynamic_cast<IBattleRules*>(game.rules.get());
    ASSERT_NE(battle, nullptr);
    const auto& shooter = game.model->playerModelForColor(PlayerColor::First())->species()->shipDesignForType(
        *ShipType::Cruiser());
    const auto& target = game.model->playerModelForColor(PlayerColor::Second())->species()->shipDesignForType(
        *ShipType::Interceptor());
    shooter->setShipPart(part("electron-computer", std::make_shared<abilities::ComputerShipPartAbility>(1)), 0);
    const int32_t computers = shooter->computers();
    // Keeps 6 - computers between 2 and 5, so the last two rows never roll a 6 or a 1, which are
    // decided without computers and shields.
    ASSERT_GE(computers, 1);
    ASSERT_LE(computers, 4);
    struct Case {
        int32_t die;
        int32_t shields;
        bool hits;
    };
    // With one computer the last two rows roll a 5. Without a shield 5 + 1 reaches 6 and hits, and
    // with one shield 5 + 1 - 1 stays at 5 and misses.
    const std::vector<Case> cases{{6, 0, true},  {6, 1, true},  {1, 0, false},
                                  {6 - computers, 0, true}, {6 - computers, 1, false}};
    for (const auto& c : cases) {
        // Sets the slot for every row, with null to empty it, so that no shield remains from the
        // row before.
        target->setShipPart(c.shields ? part("gauss-shield", std::make_shared<abilities::ShieldShipPartAbility>(1))
                                      : nullptr,
                            2);
        ASSERT_EQ(target->shields(), c.shields);
        auto hit = std::make_shared<tavimore::model::combat::Hit>(
            shooter, 1, nullptr, std::make_shared<abilities::CannonShipPartAbility>(1), c.die);
        EXPECT_EQ(battle->isHit(hit, target, game.model), c.hits) << "die " << c.die << ", shields " << c.shields;
    }
}

}  // namespace
