// A person's seat in a local game acts by hand on its first turn: it
// explores and colonizes what it took, or trades. The states take the
// answers the plugins queued: the live board gets the sector the person
// kept, turned and took, and the colony on it; the stock the exchange.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerTradeActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/FakeControllers.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

using quandrel::core::Node;
using tavimore::PlayerRow;
using tavimore::logic::player::human::HumanPlayerNode;
using tavimore::model::board::HexDirection;
using tavimore::model::PlayerColor;
using tavimore::logic::player::human::plugin::HumanPlayerBaseActionRequestPluginNode;
namespace action = tavimore::logic::player::human::plugin::action;
using Explore = action::HumanPlayerExploreActionRequestPluginNode;

namespace {

// Keeps a handle on the person's seat that the base root asks for while it sets up the game. The
// test loops need that seat to see which plugin is waiting for an answer, to reach the UI clone
// the person works on, and to compare it with the live model afterwards.
class ExplorerRoot : public tavimore::UIGameRootNode {
    ORVIK_CLASS(ExplorerRoot)
public:
    explicit ExplorerRoot(tavimore::StorageFolder storage)
        : UIGameRootNode(1, false, GameOptions{tavimore::model::GameOption::AutoCombat()}, std::move(storage)) {}
    // Null until the root asks for the human seat, so read it after the root has joined the scene.
    std::shared_ptr<HumanPlayerNode> person;

protected:
    // The node returned to the root is the same one kept in person, so the tests drive the seat
    // that is really playing. One slot is enough because the player rows below hold a single HUMAN
    // row.
    SeatPtr setupHumanPlayer(const PlayerModelPtr& playerModel) override {
        person = Node::create<HumanPlayerNode>(playerModel);
        return person;
    }
};
ORVIK_DEFINE_CLASS(ExplorerRoot, "tests.human::ExplorerRoot", tavimore::UIGameRootNode)

// The person explores the first explorable hex, keeps the sector drawn,
// turns it until it joins and takes it if allowed, sends a colony ship to
// it when offered, then the game runs on until the person is asked again.
void exploreByHand(double seed, bool expectControl) {
    // Declared before the root, which takes its storage from it. Locals go in reverse order, so
    // the scene outlives the pointers declared after it.
    logic_test_support::LocalGameScene scene;
    auto root = Node::create<ExplorerRoot>(scene.storage());
    // Seed and player rows go in before the root joins the scene, because the seat is expected to
    // exist as soon as it has joined.
    root->setSeed(seed);
    root->playerData() = {
        PlayerRow{PlayerRow::HUMAN, "Player One", PlayerColor::First(), "terran_republic", nullptr},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Second(), "vedeviz",
                  tavimore::model::player::AICharacter::all()[0]},
    };
    scene.add(root);
    auto controllers = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
    ASSERT_NE(controllers, nullptr);
    // The three fakes join the tree before the arbiter is resumed, so they are in place when the
    // first request reaches the seat.
    auto bar = Node::create<humantest::FakeActionBarController>();
    auto ui = Node::create<humantest::FakeUIController>();
    auto popups = Node::create<humantest::FakePopupController>();
    controllers->addNode(bar);
    controllers->addNode(ui);
    controllers->addNode(popups);
    // A fatal assertion returns from the function it stands in, so this helper has to return void.
    ASSERT_NE(root->person, nullptr);

    // Starts collecting before the arbiter runs, so that the check at the end covers the lines of
    // the whole run.
    logic_test_support::TraceLines trace;
    auto& arbiter = *root->arbiter();
    arbiter.resumeExecution();
    // Set when the last explore step is accepted. It tells the first action choice, which starts
    // the exploration, from the next one, which ends the run.
    bool explored = false;
    int32_t exploredIdx = Explore::NO_HEX;
    int32_t keptSector = -1;
    std::shared_ptr<HexDirection> keptDirection;
    bool tookControl = false;
    // Stays -1 when no colonization was offered; the checks after the loop read it that way.
    int32_t colonizedPlanet = -1;
    int32_t colonizedPlace = -1;
    int32_t shipsBefore = 0;
    // Reads the live board, not the person's clone, so a sector found here was put there by the
    // game's own states.
    auto placed = [&]() -> std::shared_ptr<tavimore::model::board::sector::Sector> {
        if (exploredIdx == Explore::NO_HEX) return nullptr;
        return root->gameModel()->boardModel()->hexModelForIndex(exploredIdx)->sector();
    };
    // Until the person is asked to choose again after the exploration.
    bool done = false;
    // The frame limit ends a run in which the person is never asked again: 20000 steps of 1/60 are
    // about 333 seconds of game time.
    for (int frames = 0; frames < 20000 && !arbiter.isStopped() && !done; ++frames) {
        quandrel::QuandrelInternal::step(*scene.scene, 1.0 / 60);
        bar->settle();
        // An answer is given when the game has paused for one and the bar has finished changing.
        // Otherwise another frame is stepped, so no trigger lands on a bar that is still being
        // filled.
        if (!arbiter.isPaused() || !bar->settled()) continue;
        // The type of the active plugin decides the answer. The specific types are tried before
        // the base type, which would otherwise take a plugin derived from it and cancel it.
        auto active = root->person->activePlugin();
        if (auto choose = std::dynamic_pointer_cast<action::HumanPlayerChooseActionRequestPluginNode>(active)) {
            if (!choose->displaysRefreshed()) continue;
            if (explored) {
                done = true;
                break;
            }
            bar->trigger("explore");
        } else if (auto explore = std::dynamic_pointer_cast<Explore>(active)) {
            if (!explore->displaysSetUp()) continue;
            // One step is answered per pass. The loop then steps frames again, so the plugin and
            // the bar can move on before the next step is read.
            switch (explore->step()) {
                case Explore::Step::HexChoice: {
                    auto idxes = explore->createIdxesToExplore();
                    // front() on an empty list is undefined, so the list is checked before the
                    // first hex is taken.
                    ASSERT_FALSE(idxes.empty());
                    exploredIdx = idxes.front();
                    explore->onHexSelected(exploredIdx);
                    break;
                }
                case Explore::Step::SectorChoice:
                    explore->onSectorSelected(0);
                    break;
                case Explore::Step::Turning: {
                    // One drag, turned on until the sector joins.
                    explore->onHexRotationBegan();
                    // Directions are tried in order and the first that connects is kept. If the
                    // third one joins, two have been tried in vain and the rest are not tried.
                    for (const auto& turn : HexDirection::all()) {
                        explore->onHexRotationChanged(turn);
                        if (explore->isSelectedHexConnected()) break;
                    }
                    // Also catches the case where the loop ran through all directions without a
                    // connection.
                    ASSERT_TRUE(explore->isSelectedHexConnected());
                    // Number and direction are noted from the clone before accept, to be compared
                    // with the live sector once the exploration has been applied.
                    auto sector = root->person->uiGameModel()->boardModel()->hexModelForIndex(exploredIdx)->sector();
                    keptSector = sector->sectorNumber();
                    keptDirection = sector->direction();
                    bar->trigger("accept");
                    break;
                }
                case Explore::Step::ControlChoice:
                    // The plugin may already have made the person the owner on the clone. The
                    // comparison is between shared pointers, so it counts on First() handing out
                    // the same object each time.
                    tookControl = root->person->uiGameModel()->boardModel()->hexModelForIndex(exploredIdx)->sector()
                                      ->ownerColor() == PlayerColor::First();
                    bar->trigger("accept");
                    explored = true;
                    break;
                default:
                    FAIL() << "the explore plugin waits in another step";
            }
        } else if (auto colonize = std::dynamic_pointer_cast<action::HumanPlayerColonizationRequestPluginNode>(active)) {
            // Offered right after the exploration: one ship to the first planet that takes it.
            if (!colonize->displaysSetUp()) continue;
            // A colonization request that comes before the exploration was accepted would leave
            // the hex used below unsettled.
            ASSERT_TRUE(explored);
            const auto& planets = *root->person->uiGameModel()->boardModel()->hexModelForIndex(exploredIdx)->sector()->planets();
            // Ends as soon as one ship has been placed, so later planets are left alone even if
            // they could take another.
            for (int32_t p = 0; p < planets.size() && colonize->colonizedData().empty(); ++p) {
                if (!root->person->canColonizePlanet(exploredIdx, p, root->person->uiGameModel())) continue;
                colonize->onPlanetSelected(exploredIdx, p);
                // A tap that leaves the data empty has not settled the cube's resource, so Money
                // is picked. If that places nothing either, the loop tries the next planet.
                if (colonize->colonizedData().empty()) colonize->onResourceSelected(tavimore::model::ResourceType::Money());
            }
            ASSERT_EQ(colonize->colonizedData().size(), 1u);
            colonizedPlanet = colonize->colonizedData()[0].planetIndex;
            colonizedPlace = colonize->colonizedData()[0].populationIndex;
            // Taken from the live player before accept, so that the final check can expect exactly
            // one ship fewer.
            shipsBefore = root->person->playerModel()->currentColonyShips();
            bar->trigger("accept");
        } else if (auto offer = std::dynamic_pointer_cast<HumanPlayerBaseActionRequestPluginNode>(active)) {
            if (!offer->displaysSetUp()) continue;
            // Offers that are neither an action choice, an exploration nor a colonization are
            // declined, so the run gets back to the person's action choice.
            bar->trigger("cancel");
        } else {
            // Reached with no active plugin or one of another type. Leaving the loop keeps done
            // false, and the assertion after it fails.
            break;
        }
    }
    // Covers each way the loop can end early: the frame limit, a stopped arbiter, or a pause the
    // person cannot answer.
    ASSERT_TRUE(done);
    auto sector = placed();
    ASSERT_NE(sector, nullptr);
    EXPECT_EQ(sector->sectorNumber(), keptSector);
    EXPECT_EQ(sector->direction(), keptDirection);
    // A disc is free at the start: only ancients keep the person out.
    EXPECT_EQ(tookControl, expectControl);
    // Ties the choice to the board: control was taken exactly when no ship of the ancients stands
    // in the live sector.
    EXPECT_EQ(tookControl, sector->allShipsPerPlayer(*PlayerColor::Ancient()) == 0);
    EXPECT_EQ(sector->ownerColor(), tookControl ? PlayerColor::First() : nullptr);
    // A sector taken is offered for colonization at once (this one has a planet for the ship).
    EXPECT_EQ(colonizedPlanet >= 0, expectControl);
    if (colonizedPlanet >= 0) {
        const auto& places = *sector->planets()->getAs<tavimore::model::board::sector::Planet>(colonizedPlanet)->populationPlaces();
        // The indexes come from the clone, but the place is looked up in the live sector, which
        // shows that the answer was applied there.
        EXPECT_TRUE(places.getAs<tavimore::model::board::sector::PopulationPlace>(colonizedPlace)->isOccupied());
        EXPECT_EQ(root->person->playerModel()->currentColonyShips(), shipsBefore - 1);
    }
    for (const auto& line : trace.lines()) EXPECT_EQ(line.find("PhonyHumanPlayerPlugin"), std::string::npos) << line;
}

// The seed decides the outcome. With 777 the explored sector holds no ancients, so control, a
// colony and one colony ship less are expected.
TEST(HumanSeatLocalGame, APersonExploresAndColonizesByHandAndTheStatesApplyIt) {
    exploreByHand(777, true);
}

// With this seed ancients stand in the explored sector. The owner stays null and no colonization
// may be offered, so the ship count is not looked at.
TEST(HumanSeatLocalGame, APersonExploresASectorOfTheAncientsAndLeavesItOwnerless) {
    exploreByHand(4242, false);
}

// The person trades its whole science stock into money from the resources
// panel's shortcut; the trade state applies the exchange.
TEST(HumanSeatLocalGame, APersonTradesByHandAndTheStateExchanges) {
    logic_test_support::LocalGameScene scene;
    auto root = Node::create<ExplorerRoot>(scene.storage());
    root->setSeed(777);
    root->playerData() = {
        PlayerRow{PlayerRow::HUMAN, "Player One", PlayerColor::First(), "terran_republic", nullptr},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Second(), "vedeviz",
                  tavimore::model::player::AICharacter::all()[0]},
    };
    scene.add(root);
    auto controllers = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
    auto bar = Node::create<humantest::FakeActionBarController>();
    auto ui = Node::create<humantest::FakeUIController>();
    auto popups = Node::create<humantest::FakePopupController>();
    controllers->addNode(bar);
    controllers->addNode(ui);
    controllers->addNode(popups);
    auto& arbiter = *root->arbiter();
    arbiter.resumeExecution();
    const auto& science = tavimore::model::ResourceType::Science();
    const auto& money = tavimore::model::ResourceType::Money();
    int32_t scienceBefore = -1;
    int32_t moneyBefore = -1;
    bool traded = false;
    bool done = false;
    for (int frames = 0; frames < 20000 && !arbiter.isStopped() && !done; ++frames) {
        quandrel::QuandrelInternal::step(*scene.scene, 1.0 / 60);
        bar->settle();
        if (!arbiter.isPaused() || !bar->settled()) continue;
        auto active = root->person->activePlugin();
        auto& player = *root->person->playerModel();
        if (auto choose = std::dynamic_pointer_cast<action::HumanPlayerChooseActionRequestPluginNode>(active)) {
            if (!choose->displaysRefreshed()) continue;
            if (traded) {
                done = true;
                break;
            }
            // Without a possible trade the shortcut would prove nothing, so the precondition is
            // checked first.
            ASSERT_TRUE(root->person->canTradeFromTo(science, money));
            ui->shortcut("exchangeSelectedUIControllerEvent");
        } else if (auto trade = std::dynamic_pointer_cast<action::HumanPlayerTradeActionRequestPluginNode>(active)) {
            // After accept the trade plugin can still be the active one in a paused frame; the
            // traded flag keeps it from being answered twice.
            if (!trade->displaysSetUp() || traded) continue;
            // Both stocks are read right before the exchange, so earlier changes in the game
            // cannot blur the comparison.
            scienceBefore = player.resourcesForType(*science);
            moneyBefore = player.resourcesForType(*money);
            // The whole science stock is put up, which is why the final check expects exactly 0 of
            // it.
            popups->exchange(science, scienceBefore, money, 0);
            bar->trigger("accept");
            traded = true;
        } else {
            break;
        }
    }
    ASSERT_TRUE(done);
    auto& player = *root->person->playerModel();
    EXPECT_EQ(player.resourcesForType(*science), 0);
    // Asks for more money rather than a fixed sum, so the test does not depend on the exchange
    // rate.
    EXPECT_GT(player.resourcesForType(*money), moneyBefore);
}

}  // namespace
