// A person's seat in a local game against computer seats: the person
// researches by a drag, builds by a tap and a popup choice and upgrades by
// a drag, then passes; the states take the prepared answers and the live
// model shows the research, the ship and the part.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerBuildEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerBuildActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerResearchActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerUpgradeActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/FakeControllers.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"

using quandrel::core::Node;
using tavimore::PlayerRow;
using tavimore::logic::player::human::HumanPlayerNode;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
using tavimore::logic::player::human::plugin::HumanPlayerBaseActionRequestPluginNode;
namespace action = tavimore::logic::player::human::plugin::action;
namespace events = tavimore::display::navigation::screens::game::controllers::event;

namespace {

// The local root, keeping its person's seat.
class ActingPersonRoot : public tavimore::UIGameRootNode {
    ORVIK_CLASS(ActingPersonRoot)
public:
    // Automatic combat is switched on for this game. The loop in the test has no branch that would
    // answer a battle request by hand.
    explicit ActingPersonRoot(tavimore::StorageFolder storage)
        : UIGameRootNode(1, false, GameOptions{tavimore::model::GameOption::AutoCombat()}, std::move(storage)) {}
    // Null until the root sets up its human seat, so the test asserts it before the first use.
    std::shared_ptr<HumanPlayerNode> person;

protected:
    // Keeps a reference to the very node that is handed to the root, so the test sees the active
    // plugin of the seat that is really playing.
    SeatPtr setupHumanPlayer(const PlayerModelPtr& playerModel) override {
        person = Node::create<HumanPlayerNode>(playerModel);
        return person;
    }
};
ORVIK_DEFINE_CLASS(ActingPersonRoot, "tests.human::ActingPersonRoot", tavimore::UIGameRootNode)

// The first technology of the clone's research track that the person may research there.
std::string affordableTechnology(const HumanPlayerNode& person, tavimore::logic::GameRulesNode& rules) {
    // Asks the rules about the seat's clone, not the live model. Returns the first match in the
    // track's own order, or an empty string if nothing can be researched, which the caller must
    // check.
    auto clone = person.uiGameModel();
    for (auto it = clone->researchTrack()->technologies()->iterator(); it->hasNext();) {
        auto technology = it->next().cast<tavimore::model::research::technology::Technology>();
        if (rules.canResearchTechnology(technology, false, PlayerColor::First(), clone)) return technology->name();
    }
    return {};
}

TEST(HumanSeatActionsLocalGame, APersonResearchesAndBuildsByHandAndTheStatesTakeTheAnswers) {
    logic_test_support::LocalGameScene scene;
    auto root = Node::create<ActingPersonRoot>(scene.storage());
    // A fixed seed, set along with the player rows before the root joins the scene, so that the
    // game starts from known input.
    root->setSeed(4242);
    root->playerData() = {
        PlayerRow{PlayerRow::HUMAN, "Player One", PlayerColor::First(), "terran_republic", nullptr},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Second(), "vedeviz",
                  tavimore::model::player::AICharacter::all()[0]},
    };
    scene.add(root);
    // The container is looked up after the root has been added to the scene. The fake controllers
    // must be inside it before the arbiter resumes, since the plugins work through them.
    auto controllers = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
    ASSERT_NE(controllers, nullptr);
    auto bar = Node::create<humantest::FakeActionBarController>();
    auto ui = Node::create<humantest::FakeUIController>();
    auto popups = Node::create<humantest::FakePopupController>();
    // A plain container is enough for the board: the test uses it only to dispatch the tap event.
    auto board = Node::create<quandrel::core::ContainerNode>("BoardController");
    controllers->addNode(bar);
    controllers->addNode(ui);
    controllers->addNode(popups);
    controllers->addNode(board);
    ASSERT_NE(root->person, nullptr);
    const auto live = root->person->playerModel();
    // Taken before anything is built, so the final check can ask for exactly one more, whatever
    // the species starts with.
    const int32_t interceptors = live->shipsForType(*ShipType::Interceptor());
    // Science for any tile on offer, materials for a ship.
    live->setResources(40, *tavimore::model::ResourceType::Science());
    live->setResources(20, *tavimore::model::ResourceType::Materials());
    const auto hull = root->gameModel()->shipPartForName("improved-hull");
    // Puts one hull into the player's supply. The upgrade later uses up this part, and the closing
    // checks look for it on the blueprint and no longer here.
    live->shipParts()->addCount(runtime::Value(hull), 1);

    logic_test_support::TraceLines trace;
    auto& arbiter = *root->arbiter();
    arbiter.resumeExecution();
    // These four variables are the script's memory between frames. An empty name, -1 and false
    // mean that the step is still to be done.
    std::string researched;
    int32_t builtOn = -1;
    bool upgraded = false;
    bool passed = false;
    int frames = 0;
    // Reaching round 2 is the goal; the other conditions stop a game that hangs or ends early. At
    // 60 steps a second, 100000 frames are about 1667 seconds of game time.
    for (; frames < 100000 && !arbiter.isStopped() && root->gameModel()->currentRound() < 2; ++frames) {
        quandrel::QuandrelInternal::step(*scene.scene, 1.0 / 60);
        bar->settle();
        // A paused arbiter is waiting for an answer, and the bar must have settled before a button
        // is triggered. Until both hold, the loop just runs another frame.
        if (!arbiter.isPaused() || !bar->settled()) continue;
        auto active = root->person->activePlugin();
        if (auto choose = std::dynamic_pointer_cast<action::HumanPlayerChooseActionRequestPluginNode>(active)) {
            // A plugin can be active before its displays are ready. Skipping the frame and trying
            // again avoids triggering a button too early; the other branches wait in the same way.
            if (!choose->displaysRefreshed()) continue;
            // After a main action the turn offers only the core actions: the person ends it.
            const bool mainActions = live->availableActions()->indexOfClass(
                                         &tavimore::model::speciesability::BuildSpeciesAbility::staticClass()) >= 0;
            // The build ability stands for the main actions here: if it is not on offer, this
            // turn's action has been taken. After the research, for instance, the next choice ends
            // the turn, and the one on the following turn goes on to build.
            if (!mainActions) {
                bar->trigger("endTurn");
            } else if (researched.empty()) {
                bar->trigger("research");
            } else if (builtOn < 0) {
                bar->trigger("build");
            } else if (!upgraded) {
                bar->trigger("upgrade");
            } else {
                // The first visit passes and later ones end the turn. The flag is read before the
                // next line sets it, so the pass is triggered once.
                bar->trigger(passed ? "endTurn" : "pass");
                passed = true;
            }
        } else if (auto research =
                       std::dynamic_pointer_cast<action::HumanPlayerResearchActionRequestPluginNode>(active)) {
            if (!research->displaysSetUp()) continue;
            researched = affordableTechnology(*root->person, *root->gameRules());
            // An empty name would also look like research not yet done, and the script would
            // choose research again, so the test stops here instead.
            ASSERT_FALSE(researched.empty());
            auto drop =
                std::make_shared<events::UIControllerResearchEvent>(events::UIControllerResearchEvent::FINISHED);
            // Stands in for the end of a drag. The event has to reach the plugin before accept is
            // triggered, because it carries the technology to research.
            ui->dispatchEvent(drop->resetTechnologyName(researched));
            bar->trigger("accept");
        } else if (auto build = std::dynamic_pointer_cast<action::HumanPlayerBuildActionRequestPluginNode>(active)) {
            if (!build->displaysSetUp()) continue;
            auto hexes = build->createHexIdxesForBuild();
            ASSERT_FALSE(hexes.empty());
            // Any index from 0 up also tells the choice branch that the build is done.
            builtOn = hexes.front();
            auto tap = std::make_shared<events::BoardControllerHexEvent>(events::BoardControllerHexEvent::SELECTED);
            board->dispatchEvent(tap->resetHex(builtOn));
            // The tap must be worked through before the popup answers. The sequence is tap,
            // settle, ship chosen, popup hidden, settle; after that the plugin holds one build,
            // and accept can send it.
            bar->settle();
            auto choice =
                std::make_shared<events::PopupControllerBuildEvent>(events::PopupControllerBuildEvent::SHIP_SELECTED);
            popups->dispatchEvent(choice->resetShip(ShipType::Interceptor()));
            auto hidden = std::make_shared<quandrel::event::Event>(events::PopupControllerEvent::HIDE);
            popups->dispatchEvent(*hidden);
            bar->settle();
            ASSERT_EQ(build->buildData().size(), 1u);
            bar->trigger("accept");
        } else if (auto upgrade =
                       std::dynamic_pointer_cast<action::HumanPlayerUpgradeActionRequestPluginNode>(active)) {
            if (!upgrade->displaysSetUp()) continue;
            auto drop = std::make_shared<events::UIControllerUpgradeEvent>(events::UIControllerUpgradeEvent::FINISHED);
            // Puts the hull into slot 3 of the interceptor. The closing check reads the same slot
            // from the live design.
            ui->dispatchEvent(drop->resetPart("improved-hull", ShipType::Interceptor(), 3));
            ASSERT_EQ(upgrade->upgradeData().size(), 1u);
            upgraded = true;
            bar->trigger("accept");
        } else if (auto offer = std::dynamic_pointer_cast<HumanPlayerBaseActionRequestPluginNode>(active)) {
            // This cast comes after the specific ones on purpose. A research, build or upgrade
            // plugin that also matched this base type would otherwise be cancelled instead of
            // played.
            if (!offer->displaysSetUp()) continue;
            bar->trigger("cancel");  // the upkeep's offers
        } else {
            // Leaving the loop here keeps the round below 2, so the first expectation after the
            // loop fails and reports the frame count.
            break;  // paused by something the person cannot answer
        }
    }
    EXPECT_GE(root->gameModel()->currentRound(), 2) << "frames " << frames;
    EXPECT_TRUE(live->technologyTrack()->hasTechnologyWithName(researched)) << researched;
    // One interceptor more than at the start: the prepared build reached the live model, and did
    // so once.
    EXPECT_EQ(live->shipsForType(*ShipType::Interceptor()), interceptors + 1);
    EXPECT_TRUE(upgraded);
    EXPECT_EQ(root->gameModel()
                  ->shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), PlayerColor::First())
                  ->shipPartAtIndex(3),
              hull);
    EXPECT_EQ(live->shipPartIndexForName("improved-hull"), -1);  // the supply's hull went onto the blueprint
    // The catch-all writes a trace line for a request that no other plugin takes. None may appear,
    // so the person's real plugins handled whatever came up.
    for (const auto& line : trace.lines()) EXPECT_EQ(line.find("PhonyHumanPlayerPlugin"), std::string::npos) << line;
    // No prepared answers are left waiting to be sent, so the game's states have taken them.
    EXPECT_FALSE(root->person->readyToSend());
}

}  // namespace
