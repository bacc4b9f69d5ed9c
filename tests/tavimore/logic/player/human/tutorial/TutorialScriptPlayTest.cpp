// The tutorial root with the script's seat: a person who does what each
// step asks plays the steps in the order of their keys, and sees the pages
// of the script; a tutorial resumed from its save files shows the page of
// the step it stands at again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/assets/AssetStore.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerDiscoveryEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/logic/player/human/plugin/action/ActionPluginSupport.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignHitsRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerBattleRetreatRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerTakeControlRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerBankruptcyRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerUpkeepColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/support/BattleSeatScene.h"
#include "tavimore/logic/player/human/support/FakeBattleController.h"
#include "tavimore/logic/player/human/support/FakeControllers.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatChooseShipPartFromDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/BuildDreadnoughtBuildActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ImprovedHullResearchActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ImprovedHullUpgradeActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/MoveShipsMoveActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialDiscoveryRequestPlugin.h"
#include "tavimore/logic/player/human/tutorial/TutorialExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"
#include "tavimore/logic/player/human/tutorial/TutorialSkipUpkeepPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace {

using quandrel::core::Node;
using tavimore::model::board::HexDirection;
namespace tutorial = tavimore::logic::player::human::tutorial;
namespace action = tavimore::logic::player::human::plugin::action;
namespace upkeep = tavimore::logic::player::human::plugin::upkeep;
namespace abilities = tavimore::model::speciesability;
namespace events = tavimore::display::navigation::screens::game::controllers::event;
using tutorial::TutorialStepKey;

// The script's seat, noting each page with the key it came at.
class PageSeat : public tutorial::TutorialPlayerNode {
public:
    explicit PageSeat(std::shared_ptr<tavimore::model::player::PlayerModel> player)
        : TutorialPlayerNode(std::move(player)) {}
    // Takes the place of the base's display and does not call it: the ID is appended and nothing
    // else happens. Repeats are kept, so the list can be compared as a whole, in order, with the
    // expected pages.
    void showTutorialPage(const std::string& pageID) override { pages.push_back(pageID); }
    std::vector<std::string> pages;
};

class ScriptedTutorialRoot : public tavimore::TutorialUIGameRootNode {
    ORVIK_CLASS(ScriptedTutorialRoot)
public:
    explicit ScriptedTutorialRoot(tavimore::StorageFolder storage)
        : TutorialUIGameRootNode(1, false, std::move(storage)) {}
    // Null until the base class asks for its human seat; from then on it is the very node handed
    // to the base, so the test reads the same seat that the game plays with.
    std::shared_ptr<PageSeat> person;

protected:
    SeatPtr setupHumanPlayer(const PlayerModelPtr& playerModel) override {
        person = Node::create<PageSeat>(playerModel);
        return person;
    }
};
ORVIK_DEFINE_CLASS(ScriptedTutorialRoot, "tests.tutorial::ScriptedTutorialRoot", tavimore::TutorialUIGameRootNode)

const char* actionIDOf(const abilities::SpeciesAbility& ability) {
    if (abilities::ExploreSpeciesAbility::staticClass().isInstance(ability)) return "explore";
    if (abilities::ResearchSpeciesAbility::staticClass().isInstance(ability)) return "research";
    if (abilities::BuildSpeciesAbility::staticClass().isInstance(ability)) return "build";
    if (abilities::UpgradeSpeciesAbility::staticClass().isInstance(ability)) return "upgrade";
    if (abilities::MoveSpeciesAbility::staticClass().isInstance(ability)) return "move";
    if (abilities::coreability::PassSpeciesAbility::staticClass().isInstance(ability)) return "endTurn";
    return "";
}

// A person who follows the script, on the fake controllers under the root.
class ScriptPlayer {
public:
    // The root must already have its "Controllers" container, because the fakes are added to it
    // here at once. The container is kept, since the real board controller joins it much later, in
    // bindBoard.
    ScriptPlayer(logic_test_support::LocalGameScene& scene, const std::shared_ptr<ScriptedTutorialRoot>& root)
        : _scene(scene), _root(root) {
        auto controllers = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
        controllers->addNode(bar);
        controllers->addNode(ui);
        controllers->addNode(popups);
        controllers->addNode(battle);
        _controllers = controllers;
    }
    ~ScriptPlayer() {
        // The navigator was added to the scene, which the tests declare before this object and
        // which therefore outlives it, so the screen is taken out by hand. If the battle was not
        // reached there is no navigator and nothing to undo.
        if (_navigator) _navigator->removeNode(_screen);
    }

    // Plays until `until` (a key) is reached with the person asked to
    // choose, or the script leaves its course (a failure).
    void playUntil(TutorialStepKey until) {
        auto& arbiter = *_root->arbiter();
        arbiter.resumeExecution();
        // The limit keeps a stuck script from hanging the test: 40000 frames of 1/60 second are
        // about 667 seconds of game time. Running out of frames and a stopped arbiter both leave
        // the loop for the failure after it.
        for (int frames = 0; frames < 40000 && !arbiter.isStopped(); ++frames) {
            try {
                // The game moves first, then the fakes settle what that frame asked of them, so
                // the checks below see the state after both. The board's clock is advanced only
                // once a navigator exists, that is, after bindBoard.
                quandrel::QuandrelInternal::step(*_scene.scene, 1.0 / 60);
                bar->settle();
                battle->settle();
                if (_navigator) board->animationClock().advanceTime(1.0 / 60);
            } catch (const std::exception& error) {
                // An exception thrown by a frame has no active step at hand to name, so the last
                // noted one is given, or nothing if the script had not yet reached a step.
                ADD_FAILURE() << "after " << (steps.empty() ? "" : steps.back()) << ": " << error.what();
                return;
            }
            // The person acts only while the arbiter waits and the bar has settled. Otherwise
            // another frame runs, and the same questions are asked again.
            if (!arbiter.isPaused() || !bar->settled()) continue;
            auto active = _root->person->activePlugin();
            if (!active) continue;
            const TutorialStepKey key =
                TutorialStepKey::current(dynamic_cast<tavimore::logic::player::TavimorePlayerPluginNode&>(*active));
            // Noted before the deed, so the step at which the play stops is in the list too. This
            // is why the expected steps end with the choice at (2, 0), for which nothing is
            // pressed.
            note(*active, key);
            // From the battle on the steps draw on the board: a real board
            // controller, bound to a bare game screen, joins then.
            if (!(key < TutorialStepKey{1, 9}) && !_navigator) bindBoard();
            try {
                // True means a deed was done or the step is not ready yet, and the frames go on.
                // False ends the play without a further message here: either the goal was reached,
                // or the deed has already reported its failure.
                if (!act(active, key, until)) return;
            } catch (const std::exception& error) {
                ADD_FAILURE() << active->getClass().name() << " at " << key.toString() << ": " << error.what();
                return;
            }
        }
        ADD_FAILURE() << "the script did not reach " << until.toString();
    }

    // The step classes in the order they became active, with their keys.
    std::vector<std::string> steps;
    std::shared_ptr<humantest::FakeActionBarController> bar = Node::create<humantest::FakeActionBarController>();
    std::shared_ptr<humantest::FakeUIController> ui = Node::create<humantest::FakeUIController>();
    std::shared_ptr<humantest::FakePopupController> popups = Node::create<humantest::FakePopupController>();
    std::shared_ptr<humantest::FakeBattleController> battle = Node::create<humantest::FakeBattleController>();

private:
    void note(const quandrel::core::Node& active, TutorialStepKey key) {
        const std::string entry = key.toString() + " " + active.getClass().name();
        // A step stays active over many frames and is looked at in each of them, so an entry equal
        // to the last one is dropped. Only neighbours are compared: at (1, 9) retreat, assign,
        // retreat, assign gives four entries, not two.
        if (steps.empty() || steps.back() != entry) steps.push_back(entry);
    }
    // The seat's own UI model, which exploring and colonizing read. The building, moving and
    // bankruptcy deeds look up their sectors in the root's game model instead, through liveSector.
    tavimore::model::GameModelNode& clone() const { return *_root->person->uiGameModel(); }

    // One deed of the person; false to stop.
    bool act(const std::shared_ptr<quandrel::arbiter::player::PlayerPluginNode>& active, TutorialStepKey key,
             TutorialStepKey until) {
        // Tested before the general choice below, so a node that matches both casts is handled as
        // a step of the script.
        if (auto choice = std::dynamic_pointer_cast<tutorial::TutorialPlayerChooseActionRequestPluginNode>(active)) {
            // Answering true before the displays are refreshed simply waits: the next frame comes
            // back here with the same step.
            if (!choice->displaysRefreshed()) return true;
            // The goal counts as reached at its key or at any later one, and the choice is left
            // unanswered, so the pages and steps seen so far stay as they are for the test to
            // compare.
            if (!(key < until)) return false;
            const auto& offered = *_root->person->uiPlayerModel()->availableActions();
            // A scripted choice leaves the person exactly one action, which is why the first entry
            // can be taken without a search. A second one would mean that the step did not narrow
            // the choice.
            EXPECT_EQ(offered.size(), 1) << key.toString();
            bar->trigger(actionIDOf(*offered.at(0)));
            return true;
        }
        if (auto normal = std::dynamic_pointer_cast<action::HumanPlayerChooseActionRequestPluginNode>(active)) {
            if (!normal->displaysRefreshed()) return true;
            // An ordinary choice before the goal means the script lost its course and fails. At or
            // past the goal it just ends the play.
            EXPECT_FALSE(key < until) << "a choice off the script at " << key.toString();
            return false;
        }
        if (auto explore = std::dynamic_pointer_cast<tutorial::TutorialExploreActionRequestPluginNode>(active)) {
            return exploreStep(*explore, key);
        }
        if (auto colonize = std::dynamic_pointer_cast<upkeep::HumanPlayerUpkeepColonizationRequestPluginNode>(active)) {
            return colonizeStep(*colonize, key);
        }
        if (std::dynamic_pointer_cast<tutorial::TutorialDiscoveryRequestPlugin>(active)) {
            auto bonus =
                std::make_shared<events::PopupControllerDiscoveryEvent>(events::PopupControllerDiscoveryEvent::BONUS);
            // The bonus is picked first and the popup reports itself hidden afterwards, both
            // within one deed, so the plugin hears the choice before the closing.
            popups->dispatchEvent(bonus->reset());
            auto hidden = std::make_shared<quandrel::event::Event>(events::PopupControllerEvent::HIDE);
            popups->dispatchEvent(*hidden);
            return true;
        }
        if (auto research = std::dynamic_pointer_cast<tutorial::ImprovedHullResearchActionRequestPluginNode>(active)) {
            if (!research->displaysSetUp()) return true;
            // The research is entered only while the list is empty, so coming back to this step
            // before the accept has taken effect does not enter it a second time.
            if (research->researchedNames().empty()) research->onResearchFinished("improved-hull");
            EXPECT_FALSE(research->researchedNames().empty()) << key.toString();
            bar->trigger("accept");
            return true;
        }
        if (auto build = std::dynamic_pointer_cast<tutorial::BuildDreadnoughtBuildActionRequestPluginNode>(active)) {
            return buildStep(*build, key);
        }
        if (auto upgrade = std::dynamic_pointer_cast<tutorial::ImprovedHullUpgradeActionRequestPluginNode>(active)) {
            return upgradeStep(*upgrade, key);
        }
        if (auto move = std::dynamic_pointer_cast<tutorial::MoveShipsMoveActionRequestPluginNode>(active)) {
            return moveStep(*move, key);
        }
        if (std::dynamic_pointer_cast<
                tavimore::logic::player::human::plugin::combat::HumanPlayerBattleRetreatRequestPluginNode>(active)) {
            // The person attacks each time the question comes, so the battle is fought out and no
            // group of ships leaves it.
            battle->press(events::BattleControllerButtonEvent::ATTACK);
            return true;
        }
        if (std::dynamic_pointer_cast<
                tavimore::logic::player::human::plugin::combat::HumanPlayerAssignHitsRequestPluginNode>(active)) {
            // The label on the side button tells which stage the hit assignment is in, and the
            // matching event is sent. With any other label nothing is pressed, and the next frame
            // looks again.
            if (battle->sideButton == "SKIP")
                battle->press(events::BattleControllerButtonEvent::SKIP);
            else if (battle->sideButton == "AUTO-ASSIGN")
                battle->press(events::BattleControllerButtonEvent::AUTO);
            else if (battle->sideButton == "SHOOT")
                battle->press(events::BattleControllerButtonEvent::SHOOT);
            return true;
        }
        if (std::dynamic_pointer_cast<
                tavimore::logic::player::human::plugin::combat::HumanPlayerTakeControlRequestPluginNode>(active)) {
            bar->trigger("accept");
            return true;
        }
        if (auto part = std::dynamic_pointer_cast<tutorial::AncientCombatChooseShipPartFromDiscoveryRequestPluginNode>(
                active)) {
            if (!part->displaysSetUp()) return true;
            // The part is placed once; when a ship type is already set, the deed goes straight on
            // to the accept.
            if (!part->shipType()) {
                const auto design = _root->person->uiPlayerModel()->species()->shipDesignForType(
                    *tavimore::model::ship::ShipType::Dreadnought());
                for (int32_t slot = 0; slot < design->size(); ++slot) {
                    auto held = design->shipPartAtIndex(slot);
                    // Empty slots and other parts are passed over. The first slot holding an ion
                    // cannon gets the turret, and the loop then ends, so a second cannon in the
                    // design would stay.
                    if (!held || held->name() != "ion-cannon") continue;
                    auto event =
                        std::make_shared<events::UIControllerUpgradeEvent>(events::UIControllerUpgradeEvent::FINISHED);
                    ui->dispatchEvent(
                        event->resetPart("ion-turret", tavimore::model::ship::ShipType::Dreadnought(), slot));
                    break;
                }
            }
            // Fails if the design held no ion cannon to replace, or if the plugin did not take the
            // event, since in both cases no ship type is set.
            EXPECT_NE(part->shipType(), nullptr) << key.toString();
            bar->trigger("accept");
            return true;
        }
        if (auto bankruptcy = std::dynamic_pointer_cast<upkeep::HumanPlayerBankruptcyRequestPluginNode>(active)) {
            if (!bankruptcy->displaysSetUp()) return true;
            // The first mark in the bar's enabled state tells whether the deed can be confirmed;
            // it is looked at only after the check for an empty state. Until it is '1', the code
            // below gives up one more sector per call.
            if (!bar->enabled.empty() && bar->enabled[0] == '1') {
                bar->trigger("accept");
                return true;
            }
            for (int32_t idx : bankruptcy->highlightedIdxes()) {
                auto sector = liveSector(idx);
                // Three kinds of index are skipped: those without a sector, those whose sector has
                // planets, and those already in the plugin's records. The last check makes
                // repeated calls move on to another sector.
                if (!sector || sector->planets()->size() > 0 || givenUp(*bankruptcy, idx)) continue;
                bankruptcy->onHexSelected(idx);
                return true;
            }
            ADD_FAILURE() << "no sector without planets to give up at " << key.toString();
            return false;
        }
        // A step with no branch above ends the test here by name, so a new kind of waiting step in
        // the script needs a deed of its own in this method.
        ADD_FAILURE() << "no deed for " << active->getClass().name() << " at " << key.toString();
        return false;
    }

    bool exploreStep(tutorial::TutorialExploreActionRequestPluginNode& explore, TutorialStepKey key) {
        using Step = tutorial::TutorialExploreActionRequestPluginNode::Step;
        if (!explore.displaysSetUp()) return true;
        // One stage is answered per call. The plugin holds the stage, so the person keeps no state
        // of the exploration and the next frame carries on from whatever stage the plugin has
        // moved to.
        switch (explore.step()) {
            case Step::HexChoice: {
                for (int32_t idx : explore.createIdxesToExplore()) {
                    auto hex = clone().boardModel()->hexModelForIndex(idx);
                    // The plugin may list more hexes than the script wants explored, so each is
                    // put to its own test and the first that passes is selected.
                    if (!explore.isProperHexSelected(*hex)) continue;
                    explore.onHexSelected(idx);
                    return true;
                }
                ADD_FAILURE() << "no proper hex to explore at " << key.toString();
                return false;
            }
            case Step::SectorChoice:
                explore.onSectorSelected(0);
                return true;
            case Step::Turning:
                explore.onHexRotationBegan();
                // Turns are tried in order and the loop stops at the first that connects, which
                // leaves the hex lying in that position. If none connects, the loop ends with the
                // last turn in place, hence the second check before accepting.
                for (const auto& turn : HexDirection::all()) {
                    explore.onHexRotationChanged(turn);
                    if (explore.isSelectedHexConnected()) break;
                }
                if (!explore.isSelectedHexConnected()) {
                    ADD_FAILURE() << "no turn joins the explored sector at " << key.toString();
                    return false;
                }
                bar->trigger("accept");
                return true;
            case Step::ControlChoice: {
                auto sector = clone().boardModel()->hexModelForIndex(explore.selectedIdx())->sector();
                // A sector without an owner is selected to claim it; one that already has an owner
                // is left alone, as another selection is not wanted. The accept follows in both
                // cases.
                if (!sector->ownerColor()) explore.onHexSelected(explore.selectedIdx());
                bar->trigger("accept");
                return true;
            }
            // Any other stage needs nothing from the person and is waited out.
            default:
                return true;
        }
    }

    bool colonizeStep(upkeep::HumanPlayerUpkeepColonizationRequestPluginNode& colonize, TutorialStepKey key) {
        if (!colonize.displaysSetUp() || _colonizing) return true;
        _colonizing = true;
        auto& seat = *_root->person;
        const auto hexes = seat.colonizableHexIdxes();
        // The list of hexes may be null, which the loop condition covers: nothing is colonized
        // then, and the expectation after the loops reports it.
        for (int32_t i = 0; hexes && i < hexes->size(); ++i) {
            const auto idx = static_cast<int32_t>(hexes->get(i).number());
            const auto& planets = *clone().boardModel()->hexModelForIndex(idx)->sector()->planets();
            for (int32_t p = 0; p < planets.size(); ++p) {
                // The count is read afresh for each planet because every colonization may use up a
                // ship. The break leaves only this hex; the remaining hexes stop at their first
                // planet in the same way.
                if (seat.uiPlayerModel()->currentColonyShips() <= 0) break;
                if (!seat.canColonizePlanet(idx, p, seat.uiGameModel())) continue;
                const size_t before = colonize.colonizedData().size();
                colonize.onPlanetSelected(idx, p);
                // An unchanged count means that selecting the planet was not enough and a resource
                // is still to be named. Money is then given. If the count has grown, the planet is
                // already entered and no resource is sent.
                if (colonize.colonizedData().size() == before) {
                    colonize.onResourceSelected(tavimore::model::ResourceType::Money());
                }
                bar->settle();
            }
        }
        // Accepting with nothing colonized would let the script go on along another course, so an
        // empty result is reported at the step where it happened.
        EXPECT_FALSE(colonize.colonizedData().empty()) << key.toString();
        bar->trigger("accept");
        _colonizing = false;
        return true;
    }

    void bindBoard() {
        auto art = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        // The real board draws with real art, so the atlases and fonts come from the built assets
        // folder, in the 1x set. That folder must have been built before this test runs.
        for (const char* atlas : {"Game", "Battle", "UI", "Background"}) art->loadAtlas(folder + atlas + ".atlas");
        for (const char* font : {"board_hero_glow_11pt", "board_hero_glow_14pt", "board_hero_glow_18pt",
                                 "hero_glow_9pt", "hero_glow_11pt", "hero_glow_18pt", "hero_9pt"}) {
            art->loadFont(folder + font + ".font");
        }
        _controllers->addNode(board);
        // The assets are put into the scene under this name before the navigator and the screen
        // join, so they are there for whatever looks them up on joining.
        _scene.scene->addObject(runtime::Value(art), "AssetManager");
        // The navigator is given a clock of this class that playUntil does not advance; the frames
        // move the board controller's own clock instead.
        _navigator =
            Node::create<tavimore::display::navigation::TavimoreScreenNavigatorNode>(1.0, 1.0, &_navigatorClock);
        _scene.scene->addNode(_navigator);
        _navigator->addNode(_screen);
        // A failed assertion leaves only this method, not playUntil, which goes on to the deed for
        // the current step. The check comes after the screen has joined, because that is what
        // binds the board.
        ASSERT_TRUE(board->isBound());
        // The board controller joins in the middle of a game, so the sectors laid before that are
        // drawn here in one go. Hexes without a sector are left out.
        for (const auto& hex : *_root->gameModel()->boardModel()->hexModels()) {
            auto h = std::dynamic_pointer_cast<tavimore::model::board::HexModel>(hex);
            if (h->sector()) board->updateHex(h->idx());
        }
    }

    static bool givenUp(const upkeep::HumanPlayerBankruptcyRequestPluginNode& bankruptcy, int32_t idx) {
        // Searches the records the plugin keeps, so the answer follows the plugin's state rather
        // than a list kept by the person.
        for (const auto& record : bankruptcy.bankruptcyData()) {
            if (record.idx == idx) return true;
        }
        return false;
    }

    using ShipTypePtr = std::shared_ptr<tavimore::model::ship::ShipType>;
    std::shared_ptr<tavimore::model::board::sector::Sector> liveSector(int32_t idx) const {
        auto hex = _root->gameModel()->boardModel()->hexModelForIndex(idx);
        // Null has two meanings here: no hex at that index, or a hex with no sector on it yet. The
        // loops that look for a hex skip both alike.
        return hex ? hex->sector() : nullptr;
    }
    const std::shared_ptr<tavimore::model::PlayerColor>& color() const {
        return _root->person->playerModel()->color();
    }

    bool buildStep(tutorial::BuildDreadnoughtBuildActionRequestPluginNode& build, TutorialStepKey key) {
        if (!build.displaysSetUp()) return true;
        // The deed takes several calls and is read backwards: the last stage is tested first. A
        // first call selects the hex, a second the ship, and a third finds the build entered and
        // accepts it.
        if (!build.buildData().empty()) {
            bar->trigger("accept");
            return true;
        }
        if (build.selectedIdx() == tavimore::logic::player::human::plugin::action::support::NO_HEX) {
            for (int32_t idx : build.createHexIdxesForBuild()) {
                auto sector = liveSector(idx);
                // The script wants the ship built where exactly one ship of this player stands; a
                // hex with none or with two is passed over.
                if (sector && sector->allShipsPerPlayer(*color()) == 1) {
                    build.onHexSelected(idx);
                    return true;
                }
            }
            ADD_FAILURE() << "no hex with one ship to build on at " << key.toString();
            return false;
        }
        build.onShipSelected(tavimore::model::ship::ShipType::Dreadnought());
        auto hidden = std::make_shared<quandrel::event::Event>(events::PopupControllerEvent::HIDE);
        // The popup's closing is reported after the ship was selected, as a person's choice would
        // do, and the build is then expected to be entered already. Accepting waits for the next
        // call.
        popups->dispatchEvent(*hidden);
        EXPECT_EQ(build.buildData().size(), 1u) << key.toString();
        return true;
    }

    bool upgradeStep(tutorial::ImprovedHullUpgradeActionRequestPluginNode& upgrade, TutorialStepKey key) {
        if (!upgrade.displaysSetUp()) return true;
        for (const auto& type : tutorial::ImprovedHullUpgradeActionRequestPluginNode::allowedShipTypes()) {
            // Two upgrades are enough. Starting from none, the first type with a free slot makes
            // the count 1, the next makes it 2, and a third type is not touched.
            if (upgrade.upgradeData().size() >= 2) break;
            bool planned = false;
            for (const auto& entry : upgrade.upgradeData()) planned = planned || entry.shipType == type;
            // A type that already has an entry is skipped, so a repeated call with the same plugin
            // fills up to two types instead of giving one type a second hull.
            if (planned) continue;
            const auto design = _root->person->playerModel()->species()->shipDesignForType(*type);
            for (int32_t slot = 0; slot < design->size(); ++slot) {
                // Only an empty slot is filled, so no part is replaced, and the first one found
                // ends the search. A design with no empty slot adds nothing, and the next type
                // gets its turn.
                if (design->shipPartAtIndex(slot)) continue;
                upgrade.onUpgradeFinished("improved-hull", type, slot);
                break;
            }
        }
        EXPECT_EQ(upgrade.upgradeData().size(), 2u) << key.toString();
        bar->trigger("accept");
        return true;
    }

    bool moveStep(tutorial::MoveShipsMoveActionRequestPluginNode& move, TutorialStepKey key) {
        if (!move.displaysSetUp()) return true;
        // Both conditions are needed: two moves must be entered and no source may still be open.
        // With one move done and no source, the code below starts the second move, so source, type
        // and destination are gone through twice.
        if (move.moveData().size() >= 2 &&
            move.sourceIdx() == tavimore::logic::player::human::plugin::action::support::NO_HEX) {
            bar->trigger("accept");
            return true;
        }
        const auto& board = *_root->gameModel()->boardModel();
        if (move.sourceIdx() == tavimore::logic::player::human::plugin::action::support::NO_HEX) {
            for (int32_t idx : move.createHexIdxesWithShipsToMove()) {
                auto sector = liveSector(idx);
                // Ships standing with ancients are not moved on. The sector is read from the
                // root's game model.
                if (!sector || sector->allShipsPerPlayer(*tavimore::model::PlayerColor::Ancient()) > 0)
                    continue;
                move.onHexSelected(idx);
                // The plugin may refuse a hex, so its own source index is read back. Only a hex it
                // has taken ends the search; otherwise the next candidate is tried.
                if (move.sourceIdx() == idx) return true;
            }
            ADD_FAILURE() << "no source to move from at " << key.toString();
            return false;
        }
        if (!move.shipType()) {
            for (const auto& type : tavimore::model::ship::ShipType::all()) {
                auto sector = liveSector(move.sourceIdx());
                // Types the player does not have in the source sector are passed over. As with the
                // source, the plugin's answer is read back, and the next type is tried if it took
                // none.
                if (sector->shipsPerPlayerAndType(*color(), *type) == 0) continue;
                move.onShipTypeSelected(type);
                if (move.shipType()) return true;
            }
            ADD_FAILURE() << "no ship type to move at " << key.toString();
            return false;
        }
        const auto source = board.hexModelForIndex(move.sourceIdx());
        for (int32_t idx : move.destinationHexIdxes()) {
            auto sector = liveSector(idx);
            // Both moves go to a sector that holds ancients, which brings on the battle the later
            // steps need. Index 0 is passed over even if ancients stand there.
            if (!sector || idx == 0 || sector->allShipsPerPlayer(*tavimore::model::PlayerColor::Ancient()) == 0)
                continue;
            move.onHexSelected(idx);
            return true;
        }
        ADD_FAILURE() << "no destination with ancients at " << key.toString();
        return false;
    }

    logic_test_support::LocalGameScene& _scene;
    std::shared_ptr<ScriptedTutorialRoot> _root;
    std::shared_ptr<quandrel::core::ContainerNode> _controllers;
    engine::animation::AnimationClock _navigatorClock;
    std::shared_ptr<tavimore::display::navigation::TavimoreScreenNavigatorNode> _navigator;
    // Made together with the person but added to the navigator only in bindBoard; the board
    // controller below is likewise created early and joins late.
    std::shared_ptr<humantest::BoardOnlyGameScreen> _screen = Node::create<humantest::BoardOnlyGameScreen>();

public:
    std::shared_ptr<tavimore::display::navigation::screens::game::controllers::BoardControllerNode> board =
        Node::create<tavimore::display::navigation::screens::game::controllers::BoardControllerNode>();

private:
    bool _colonizing = false;
};

// The steps that wait for the person, in the order they come (the
// forced colonization's choice and the upkeep passes answer at once).
const std::vector<std::string> kWaitingSteps{
    "(0, 0) FirstExploreChooseActionRequestPluginNode",
    "(0, 0) FirstExploreActionRequestPluginNode",
    "(0, 1) FirstExploreColonizationRequestPluginNode",
    "(0, 2) FirstExplorePassChooseActionRequestPluginNode",
    "(0, 3) SecondExploreChooseActionRequestPluginNode",
    "(0, 3) SecondExploreActionRequestPluginNode",
    "(0, 4) SecondExploreDiscoveryRequestPlugin",
    "(0, 4) SecondExplorePassChooseActionRequestPluginNode",
    "(0, 5) ThirdExploreChooseActionRequestPluginNode",
    "(0, 5) ThirdExploreActionRequestPluginNode",
    "(0, 6) ThirdExplorePassChooseActionRequestPluginNode",
    "(0, 7) RoundOneFirstPassChooseActionRequestPluginNode",
    "(0, 8) RoundOneSecondPassChooseActionRequestPluginNode",
    "(1, 0) ImprovedHullChooseActionRequestPluginNode",
    "(1, 0) ImprovedHullResearchActionRequestPluginNode",
    "(1, 1) ImprovedHullPassChooseActionRequestPluginNode",
    "(1, 2) BuildDreadnoughtChooseActionRequestPluginNode",
    "(1, 2) BuildDreadnoughtBuildActionRequestPluginNode",
    "(1, 3) BuildDreadnoughtPassChooseActionRequestPluginNode",
    "(1, 4) ImprovedHullUpgradeChooseActionRequestPluginNode",
    "(1, 4) ImprovedHullUpgradeActionRequestPluginNode",
    "(1, 5) ImprovedHullUpgradePassChooseActionRequestPluginNode",
    "(1, 6) MoveShipsChooseActionRequestPluginNode",
    "(1, 6) MoveShipsMoveActionRequestPluginNode",
    "(1, 7) MoveShipsPassChooseActionRequestPluginNode",
    "(1, 8) RoundTwoPassChooseActionRequestPlugin",
    // Two of the person's groups are asked and fire in turn.
    "(1, 9) AncientCombatRetreatRequestPluginNode",
    "(1, 9) AncientCombatAssignHitsRequestPluginNode",
    "(1, 9) AncientCombatRetreatRequestPluginNode",
    "(1, 9) AncientCombatAssignHitsRequestPluginNode",
    "(1, 9) AncientCombatTakeControlRequestPluginNode",
    "(1, 9) AncientCombatDiscoveryRequestPluginNode",
    "(1, 9) AncientCombatChooseShipPartFromDiscoveryRequestPluginNode",
    "(1, 9) AncientCombatUpkeepColonizationRequestPluginNode",
    "(1, 11) RoundTwoBankruptcyRequestPluginNode",
    // Beyond the steps: the normal choice of the third round.
    "(2, 0) FinalMessageChooseActionRequestPlugin",
};

// This is not one page per step: 38 pages stand against 36 waiting steps. The two steps at (1, 6),
// for example, go with four pages about the move. A change to the script may therefore touch one
// list and not the other.
const std::vector<std::string> kPages{
    "tutorial_first_explore.html",
    "tutorial_first_explore_action.html",
    "tutorial_first_explore_sector.html",
    "tutorial_first_explore_rotate.html",
    "tutorial_first_explore_influence.html",
    "tutorial_first_explore_colonization.html",
    "tutorial_first_explore_pass.html",
    "tutorial_second_explore.html",
    "tutorial_second_explore_sector.html",
    "tutorial_second_explore_discovery.html",
    "tutorial_second_explore_pass.html",
    "tutorial_third_explore.html",
    "tutorial_third_explore_action.html",
    "tutorial_third_explore_sector.html",
    "tutorial_round_one_first_pass.html",
    "tutorial_round_one_second_pass.html",
    "tutorial_research.html",
    "tutorial_research_action.html",
    "tutorial_build.html",
    "tutorial_build_action.html",
    "tutorial_build_action_popup.html",
    "tutorial_upgrade.html",
    "tutorial_upgrade_action.html",
    "tutorial_upgrade_pass.html",
    "tutorial_move.html",
    "tutorial_move_action.html",
    "tutorial_move_action_destination.html",
    "tutorial_move_action_2.html",
    "tutorial_round_two_pass.html",
    // The Interceptors are asked first; the second group fires without a page of its own.
    "tutorial_combat.html",
    "tutorial_combat_assign.html",
    "tutorial_combat_assign_2.html",
    "tutorial_take_control.html",
    "tutorial_combat_discovery.html",
    "tutorial_combat_discovery_part.html",
    "tutorial_combat_colonization.html",
    "tutorial_bankruptcy.html",
    "tutorial_round_three_final_message.html",
};

TEST(TutorialScriptPlay, TheRootPlaysTheStepsInKeyOrderWithTheScriptsPages) {
    logic_test_support::LocalGameScene scene;
    auto root = Node::create<ScriptedTutorialRoot>(scene.storage());
    // The player rows are set before the root joins the scene, so they are in place when the game
    // starts.
    root->playerData() = tavimore::TutorialUIGameRootNode::tutorialRows();
    scene.add(root);
    ScriptPlayer person(scene, root);
    person.playUntil(TutorialStepKey{2, 0});
    // Both lists are compared whole, so an extra, missing, repeated or swapped entry fails. The
    // steps come first, since a play that left its course explains most differences in the pages.
    EXPECT_EQ(person.steps, kWaitingSteps);
    EXPECT_EQ(root->person->pages, kPages);
}

TEST(TutorialScriptPlay, AResumedTutorialShowsThePageOfItsStepAgain) {
    struct Case {
        TutorialStepKey key;
        const char* step;
        const char* page;
    };
    // The second exploration's choice in the first round, the move's in the second.
    for (const Case& c : {Case{{0, 3}, "SecondExploreChooseActionRequestPluginNode", "tutorial_second_explore.html"},
                          Case{{1, 6}, "MoveShipsChooseActionRequestPluginNode", "tutorial_move.html"}}) {
        SCOPED_TRACE(c.key.toString());
        logic_test_support::LocalGameScene scene;
        auto root = Node::create<ScriptedTutorialRoot>(scene.storage());
        root->playerData() = tavimore::TutorialUIGameRootNode::tutorialRows();
        // The first root sets its rows directly and saves them, because the second one will get
        // its rows from storage alone.
        root->savePlayerData();
        scene.add(root);
        {
            // This person lives in a block of its own, so it is gone, with its hold on the first
            // root, before that root is taken out of the scene.
            ScriptPlayer person(scene, root);
            person.playUntil(c.key);
            ASSERT_FALSE(root->person->pages.empty());
            // Only the last page counts here, since playing up to the step has shown the earlier
            // ones as well.
            EXPECT_EQ(root->person->pages.back(), c.page);
        }
        // The first root leaves the scene before the second, which uses the same storage, is
        // added, so the two do not play side by side.
        root->removeFromParent();

        auto resumed = Node::create<ScriptedTutorialRoot>(scene.storage());
        // The rows come from the save here instead of from tutorialRows, and again before the root
        // joins the scene.
        resumed->loadSavedPlayerData();
        scene.add(resumed);
        ScriptPlayer person(scene, resumed);
        person.playUntil(c.key);
        // Only the step it stands at is shown: the replayed ones are not.
        EXPECT_EQ(resumed->person->pages, (std::vector<std::string>{c.page}));
        ASSERT_FALSE(person.steps.empty());
        // The first noted step must already be the one resumed, for example "(0, 3)
        // SecondExploreChooseActionRequestPluginNode". An earlier entry would mean that the replay
        // had stopped to ask the person again.
        EXPECT_EQ(person.steps.front(), c.key.toString() + " " + c.step);
        resumed->removeFromParent();
    }
}

}  // namespace
