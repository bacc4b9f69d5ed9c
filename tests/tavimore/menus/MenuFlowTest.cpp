// The program from its first screen: the main and play menus, the tutorial
// the first time, the local set-up and START, resuming a saved game after a
// restart, refusing a damaged one, and leaving a finished game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/error/IllegalOperationError.h"
#include "support/ExpectError.h"
#include "support/ScratchFolder.h"
#include "tavimore/SettingsData.h"
#include "tavimore/SettingsManager.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/display/components/PanelButton.h"
#include "engine/text/TextField.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/game/ui/popups/ConfirmationPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/SpeciesSelectionPopupDisplay.h"
#include "tavimore/display/navigation/popups/IPlayerTypeSelectionPopup.h"
#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/menus/GameFinishedScreenNode.h"
#include "tavimore/menus/GameFinishedScreenSprite.h"
#include "tavimore/menus/MainMenuScreenNode.h"
#include "tavimore/menus/MenuApp.h"
#include "tavimore/menus/PlayMenuScreenNode.h"
#include "tavimore/menus/SetupLocalGameScreenNode.h"
#include "tavimore/menus/SetupLocalGameScreenSprite.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/player/AICharacter.h"

using menutest::FakeGameScreen;
using menutest::MenuApp;
using tavimore::StorageFolder;
using tavimore::UIGameRootNode;
using tavimore::display::navigation::screens::menu::ButtonsMenuScreenSprite;
using tavimore::menus::GameFinishedScreenNode;
using tavimore::menus::GameFinishedScreenSprite;
using tavimore::menus::MainMenuScreenNode;
using tavimore::menus::PlayMenuScreenNode;
using tavimore::menus::SetupLocalGameScreenNode;
using tavimore::menus::SetupLocalGameScreenSprite;
using tavimore::model::Species;
using tavimore::model::player::AICharacter;

namespace {

// Drives the whole program through MenuApp by pressing buttons or calling screen handlers, then
// checks the screen on top, the game root and the files in storage. The fixture gives a test its
// own scratch folder, and a second program or settings manager opened on that folder shows what
// was really saved. started() brings up the main menu, openPlayMenu() and openSetUp() walk on from
// there, and settle() has to run after a press before the new top screen is read. Where a game
// really starts, roots->halt decides at which question it stops, so the test can look at a game
// that stands still.
std::vector<std::string> captions(const tavimore::display::navigation::screens::BaseScreenNode& screen) {
    std::vector<std::string> out;
    // The cast gives null both for a missing sprite and for one that is not a button menu. Either
    // way the caller gets an empty list, which then fails its comparison with the expected
    // captions.
    auto sprite = std::dynamic_pointer_cast<ButtonsMenuScreenSprite>(screen.sprite());
    if (!sprite) return out;
    for (const auto& button : sprite->buttons()) {
        // A dimmed button is marked in its text, so one list comparison covers order, wording and
        // enabled state together.
        out.push_back(sprite->getButtonText(*button) + (button->isEnabled() ? "" : " (disabled)"));
    }
    return out;
}

// The storage folder outlives any single MenuApp, so a test can write files before the program
// starts, read them while it runs, and start a second program on what the first one left.
class MenuFlow : public ::testing::Test {
protected:
    MenuFlow() : storage(scratch.path() / "storage") {}

    std::unique_ptr<MenuApp> started() {
        auto app = std::make_unique<MenuApp>(storage);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and does not
        // compile in a function that has to return one.
        EXPECT_TRUE(app->start());
        app->settle();
        return app;
    }
    // Sets the flag that decides where LOCAL GAME leads: unset, it starts the tutorial; set, it
    // opens the set-up. On a fresh folder a test has to call this before openSetUp().
    void markTutorialSeen(MenuApp& app) {
        app.main->settings()->settingsData()->setWasTutorial(true);
        app.main->settings()->save();
    }
    // Needs the main menu on top with PLAY as its first button. The result is null when the main
    // menu is not there, so callers check it before use.
    std::shared_ptr<PlayMenuScreenNode> openPlayMenu(MenuApp& app) {
        auto main = app.top<MainMenuScreenNode>();
        EXPECT_NE(main, nullptr);
        if (!main) return nullptr;
        auto sprite = std::static_pointer_cast<ButtonsMenuScreenSprite>(main->sprite());
        MenuApp::press(*sprite->buttons().at(0));
        app.settle();
        return app.top<PlayMenuScreenNode>();
    }
    // Goes through the play menu, so on success three screens are stacked: main menu, play menu
    // and set-up.
    std::shared_ptr<SetupLocalGameScreenNode> openSetUp(MenuApp& app) {
        auto play = openPlayMenu(app);
        if (!play) return nullptr;
        MenuApp::press(*play->localGameButton());
        app.settle();
        return app.top<SetupLocalGameScreenNode>();
    }
    // Two computer seats through the screen's handlers.
    static void twoComputerSeats(SetupLocalGameScreenNode& setup) {
        // A seat takes three calls in this order. The first picks the slot; the type and the
        // species that follow carry no slot number, so they belong to the slot picked last.
        setup.onPlayerTriggered(0);
        setup.onPlayerTypeSelected("ignored", "ai", AICharacter::Beginner());
        setup.onSpeciesSelected(Species::Rerudo());
        setup.onPlayerTriggered(1);
        setup.onPlayerTypeSelected("ignored", "ai", AICharacter::Hard());
        setup.onSpeciesSelected(Species::TerranAlliance());
    }

    // Has to stay above storage: members are built in order of declaration, and the constructor
    // takes storage's path from scratch. Destruction runs the other way, so storage goes before
    // its folder.
    tavimore::test::ScratchFolder scratch;
    StorageFolder storage;
};

TEST_F(MenuFlow, AColdStartShowsTheMainMenuAfterTheThreeWavesWithItsMusic) {
    // Built by hand and not with started(), which would return after the phases this test watches.
    MenuApp app(storage);
    app.main->start();
    std::vector<tavimore::Main::Phase> phases;
    // The cap of 200 rounds turns a start-up that hangs into a failure at the assertion below;
    // without it the loop would not end.
    for (int i = 0; i < 200 && app.main->phase() != tavimore::Main::Phase::Running; ++i) {
        // A phase is noted when it differs from the last one noted, so the list holds their order
        // and not their length: three rounds in Wave1 leave one entry.
        if (phases.empty() || phases.back() != app.main->phase()) phases.push_back(app.main->phase());
        // There is no navigator until Running, so screens can be asked for after the loop but not
        // inside it.
        EXPECT_EQ(app.main->navigator(), nullptr);
        app.frames();
    }
    ASSERT_EQ(app.main->phase(), tavimore::Main::Phase::Running);
    using P = tavimore::Main::Phase;
    EXPECT_EQ(phases, (std::vector<P>{P::OnStage, P::Wave1, P::Wave2, P::Wave3}));
    app.settle();
    auto main = app.top<MainMenuScreenNode>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(app.navigator().screenCount(), 1);
    // The program makes the rules and credits screens itself.
    EXPECT_EQ(captions(*main), (std::vector<std::string>{"PLAY", "RULES", "SETTINGS", "CREDITS"}));
    EXPECT_NE(app.main->audioManager()->currentMusic(), nullptr);
    // The factory found in the scene by name is the very object in app.roots, so a halt rule set
    // there reaches the games this program makes.
    EXPECT_EQ(app.main->scene()->getObjectByName("GameRootFactory").as<menutest::TestGameRoots>(), app.roots);
}

TEST_F(MenuFlow, LocalGameStartsTheTutorialTheFirstTimeAndOpensTheSetUpAfterwards) {
    auto app = started();
    *app->roots->halt = [](const quandrel::arbiter::request::Request&) { return true; };
    // The halt rule answers true to each request, which holds the game at its first question while
    // the screens are checked.
    auto play = openPlayMenu(*app);
    ASSERT_NE(play, nullptr);
    // A fresh installation: no RESUME, ONLINE GAME dimmed.
    EXPECT_EQ(captions(*play), (std::vector<std::string>{"LOCAL GAME", "ONLINE GAME (disabled)",
                                                         "ONLINE ACCOUNT (disabled)", "BACK"}));
    MenuApp::press(*play->localGameButton());
    app->settle();
    EXPECT_NE(app->top<FakeGameScreen>(), nullptr);
    // The fake game screen is on top in an ordinary game too; the class of the root is what tells
    // the tutorial apart.
    EXPECT_NE(std::dynamic_pointer_cast<tavimore::TutorialUIGameRootNode>(app->gameRoot()), nullptr);
    EXPECT_TRUE(storage.contains(tavimore::TutorialUIGameRootNode::tutorialSavePlayersFilename()));
    // Saved at once: a new manager reads the flag back.
    tavimore::SettingsManager reread(storage);
    ASSERT_TRUE(reread.load());
    EXPECT_TRUE(reread.settingsData()->wasTutorial());

    // Leaving the tutorial the way the game screen's menu does.
    app->gameRoot()->removeFromParent();
    app->navigator().popScreen(true);
    app->settle();
    // The same node comes back, not a new one, so play and its button can be used again. The flag
    // is set by now, and the second press takes the other way.
    ASSERT_EQ(app->top<PlayMenuScreenNode>(), play);
    MenuApp::press(*play->localGameButton());
    app->settle();
    EXPECT_NE(app->top<SetupLocalGameScreenNode>(), nullptr);
    EXPECT_EQ(app->gameRoot(), nullptr);
}

TEST_F(MenuFlow, TwoSeatsAndStartWriteThePlayersSaveDropTheOldLogAndShowTheGameScreen) {
    auto app = started();
    markTutorialSeen(*app);
    *app->roots->halt = [](const quandrel::arbiter::request::Request&) { return true; };
    // Planted so that its removal can be seen after START. Left beside the new players file, an
    // old log would give a later RESUME answers from another game.
    storage.write(UIGameRootNode::gameSaveRequestsFilename(), "an older game's log");
    auto setup = openSetUp(*app);
    ASSERT_NE(setup, nullptr);
    auto sprite = std::static_pointer_cast<SetupLocalGameScreenSprite>(setup->sprite());
    EXPECT_FALSE(sprite->startButton()->isEnabled());

    // The first seat through the popup windows: a person, then a species.
    MenuApp::press(*sprite->card(0));
    app->settle();
    auto handler = app->navigator().currentPopupHandler();
    ASSERT_NE(handler, nullptr);
    auto* seatType =
        dynamic_cast<tavimore::display::navigation::popups::IPlayerTypeSelectionPopup*>(handler->popup().get());
    ASSERT_NE(seatType, nullptr);
    MenuApp::press(seatType->humanButton());
    app->settle();
    // Fetched again because choosing the type brings up another popup, the species picker, and the
    // handler held so far belongs to the first one.
    handler = app->navigator().currentPopupHandler();
    ASSERT_NE(handler, nullptr);
    auto picker =
        std::dynamic_pointer_cast<tavimore::display::game::ui::popups::SpeciesSelectionPopupDisplay>(handler->popup());
    ASSERT_NE(picker, nullptr);
    tavimore::display::game::ui::popups::PopupNotice chosen(
        tavimore::display::game::ui::popups::SpeciesSelectionPopupDisplay::SPECIES_SELECTED_EVENT,
        runtime::Value(Species::Rerudo()));
    // Stands in for a click on a species: the notice carries the chosen species as its value to
    // whoever listens to the picker.
    picker->dispatchNotice(chosen);
    app->settle();
    ASSERT_TRUE(setup->playerData()[0].has_value());
    EXPECT_EQ(setup->playerData()[0]->type, "human");
    // No name was entered, so the person in slot 0 gets a default one that counts from 1.
    EXPECT_EQ(setup->playerData()[0]->name, std::optional<std::string>("Player 1"));
    EXPECT_EQ(setup->playerData()[0]->species, "rerudo");
    EXPECT_FALSE(sprite->startButton()->isEnabled());

    // Slots 1 and 2 stay empty, so the game has to close the gap: slot 3 of the set-up becomes
    // index 1 in the root's player data.
    setup->onPlayerTriggered(3);
    setup->onPlayerTypeSelected("ignored", "ai", AICharacter::Medium());
    setup->onSpeciesSelected(Species::Dazero());
    EXPECT_TRUE(sprite->startButton()->isEnabled());
    // The set-up file exists before START is pressed; filling the seats is enough to write it.
    EXPECT_TRUE(storage.contains(SetupLocalGameScreenNode::FILE_NAME));

    MenuApp::press(*sprite->startButton());
    app->settle();
    EXPECT_NE(app->top<FakeGameScreen>(), nullptr);
    EXPECT_TRUE(storage.contains(UIGameRootNode::gameSavePlayersFilename()));
    EXPECT_FALSE(storage.contains(UIGameRootNode::gameSaveRequestsFilename()));
    auto root = app->gameRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->playerData().size(), 2u);
    EXPECT_EQ(root->playerData()[0].species, "rerudo");
    EXPECT_EQ(root->playerData()[1].species, "dazero");
    // A computer seat is named after its species, and the name handed to onPlayerTypeSelected() is
    // dropped.
    EXPECT_EQ(root->playerData()[1].name, std::optional<std::string>("Dazero"));
    // The set-up stays below the game screen.
    EXPECT_EQ(app->navigator().screenCount(), 4);
}

TEST_F(MenuFlow, AGameSavedMidWayResumesAtTheSameAnswerAfterARestart) {
    // Every question the first run asks, by the number of answers before it.
    std::vector<std::string> asked;
    {
        auto app = started();
        markTutorialSeen(*app);
        *app->roots->halt = [&app, &asked](const quandrel::arbiter::request::Request& request) {
            auto root = app->gameRoot();
            // A request may come before the root can be found; it then counts as having no answers
            // before it.
            const int32_t count = root ? root->recorder()->requestCount() : 0;
            // The rule can be asked about the same question more than once. Comparing size with
            // count notes it the first time, so asked[0] is the question before any answer and
            // asked[12] the one after twelve.
            if (static_cast<int32_t>(asked.size()) == count) asked.push_back(request.getClass().name());
            // Halting at twelve answers leaves thirteen questions noted, 0 to 12, which is the
            // size the loop below waits for.
            return count >= 12;
        };
        auto setup = openSetUp(*app);
        ASSERT_NE(setup, nullptr);
        twoComputerSeats(*setup);
        setup->onStart();
        app->settle();
        ASSERT_NE(app->gameRoot(), nullptr);
        for (int i = 0; i < 200 && asked.size() < 13; ++i) app->frames();
        ASSERT_EQ(asked.size(), 13u);
        EXPECT_TRUE(storage.contains(UIGameRootNode::gameSaveRequestsFilename()));
    }
    // The restart: a new program on the same folder.
    std::string haltedAt;
    // The first program went away with its block, so what this one knows of the game comes from
    // the folder.
    auto app = started();
    *app->roots->halt = [&haltedAt](const quandrel::arbiter::request::Request& request) {
        // Keeps the first request it sees. Replayed answers must not pass through here, or this
        // would hold the opening question and not the one after the replay.
        if (haltedAt.empty()) haltedAt = request.getClass().name();
        return true;
    };
    auto play = openPlayMenu(*app);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->resumeButton(), nullptr);
    EXPECT_EQ(captions(*play).front(), "RESUME");
    MenuApp::press(*play->resumeButton());
    app->settle();
    EXPECT_NE(app->top<FakeGameScreen>(), nullptr);
    auto root = app->gameRoot();
    ASSERT_NE(root, nullptr);
    // The saved answers are replayed (an action choice other than passing
    // is saved with the answer after it), and the next question is the one
    // the first run asked after them.
    const int32_t saved = root->recorder()->requestCount();
    // Twelve answers were given. If the twelfth was an action choice still waiting for the answer
    // after it, 11 are on disk and the game halts at asked[11]; otherwise 12 are, and it halts at
    // asked[12].
    EXPECT_GE(saved, 11);
    EXPECT_LE(saved, 12);
    ASSERT_FALSE(haltedAt.empty());
    EXPECT_EQ(haltedAt, asked.at(static_cast<size_t>(saved)));
}

TEST_F(MenuFlow, ADamagedSavedGameIsRefusedWithAMessageAndKeptOnDisk) {
    // Written before the program starts. RESUME is offered because the files exist; what is in
    // them comes to light when the button is pressed.
    storage.write(UIGameRootNode::gameSavePlayersFilename(), "not a players file");
    storage.write(UIGameRootNode::gameSaveRequestsFilename(), "not a log");
    auto app = started();
    markTutorialSeen(*app);
    auto play = openPlayMenu(*app);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->resumeButton(), nullptr);
    MenuApp::press(*play->resumeButton());
    app->settle();
    EXPECT_EQ(app->top<PlayMenuScreenNode>(), play);
    EXPECT_EQ(app->gameRoot(), nullptr);
    EXPECT_NE(play->refusal().find("cannot be resumed"), std::string::npos) << play->refusal();
    EXPECT_FALSE(play->resumeButton()->isEnabled());
    // With no popup open the handler is null, so it is tested before popup() is called; the null
    // then fails the assertion below and does not crash the test.
    auto message = std::dynamic_pointer_cast<tavimore::display::game::ui::popups::ConfirmationPopupDisplay>(
        app->navigator().currentPopupHandler() ? app->navigator().currentPopupHandler()->popup() : nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->titleField()->text(), "SAVED GAME");
    EXPECT_NE(message->textField()->text().find("save_requests_4.json.bad"), std::string::npos);
    // Both files are kept, out of the way.
    EXPECT_EQ(storage.read(UIGameRootNode::backupFilename(UIGameRootNode::gameSavePlayersFilename())),
              "not a players file");
    EXPECT_EQ(storage.read(UIGameRootNode::backupFilename(UIGameRootNode::gameSaveRequestsFilename())), "not a log");
    // The rest goes on: the message closes, and LOCAL GAME opens the set-up.
    MenuApp::press(*message->confirmButton());
    app->settle();
    EXPECT_EQ(app->navigator().currentPopupHandler(), nullptr);
    MenuApp::press(*play->localGameButton());
    app->settle();
    EXPECT_NE(app->top<SetupLocalGameScreenNode>(), nullptr);
}

TEST_F(MenuFlow, TheFinishedScreensCloseReturnsToTheMainMenuWithTheSavesKept) {
    auto app = started();
    markTutorialSeen(*app);
    *app->roots->halt = [](const quandrel::arbiter::request::Request&) { return true; };
    auto setup = openSetUp(*app);
    ASSERT_NE(setup, nullptr);
    twoComputerSeats(*setup);
    setup->onStart();
    app->settle();
    ASSERT_NE(app->top<FakeGameScreen>(), nullptr);
    // Pushed by hand: the game is still held at its first question, so the finished screen is seen
    // without playing to the end.
    app->navigator().pushScreen(app->navigator().createScreen(tavimore::menus::ScreenNames::GAME_FINISHED_SCREEN),
                                true);
    app->settle();
    auto finished = app->top<GameFinishedScreenNode>();
    ASSERT_NE(finished, nullptr);
    auto sprite = std::static_pointer_cast<GameFinishedScreenSprite>(finished->sprite());
    EXPECT_TRUE(sprite->closeButton()->visible());
    EXPECT_NE(sprite->playerAvatar(), nullptr);
    // Of the two seats one is shown as the player, which leaves a single opponent.
    EXPECT_EQ(sprite->opponentAvatars().size(), 1u);

    // BACK keeps the game.
    MenuApp::press(*sprite->backButton());
    app->settle();
    EXPECT_NE(app->top<FakeGameScreen>(), nullptr);
    EXPECT_NE(app->gameRoot(), nullptr);

    app->navigator().pushScreen(app->navigator().createScreen(tavimore::menus::ScreenNames::GAME_FINISHED_SCREEN),
                                true);
    app->settle();
    // This is a second screen, so both the node and its sprite are fetched anew; the earlier ones
    // belong to the screen that BACK removed.
    finished = app->top<GameFinishedScreenNode>();
    ASSERT_NE(finished, nullptr);
    MenuApp::press(*std::static_pointer_cast<GameFinishedScreenSprite>(finished->sprite())->closeButton());
    app->settle();
    EXPECT_NE(app->top<MainMenuScreenNode>(), nullptr);
    // Closing goes down from five screens (main, play, set-up, game, finished) to one, where BACK
    // took away just the top one.
    EXPECT_EQ(app->navigator().screenCount(), 1);
    EXPECT_EQ(app->gameRoot(), nullptr);
    EXPECT_TRUE(storage.contains(UIGameRootNode::gameSavePlayersFilename()));
    EXPECT_TRUE(storage.contains(SetupLocalGameScreenNode::FILE_NAME));
}

TEST_F(MenuFlow, WithoutAGameScreenStartRefusesAndLeavesNoGameBehind) {
    auto app = started();
    markTutorialSeen(*app);
    auto setup = openSetUp(*app);
    ASSERT_NE(setup, nullptr);
    twoComputerSeats(*setup);
    // Done once the set-up is open, so START is the step that meets the missing screen.
    app->navigator().setScreenFactory(tavimore::menus::ScreenNames::GAME_SCREEN, nullptr);
    // The handler is called directly, so the error comes straight out to the macro.
    EXPECT_ERROR(setup->onStart(), runtime::error::IllegalOperationError, "no screen named GameScreen");
    EXPECT_EQ(app->gameRoot(), nullptr);
    // A players file left here would make the play menu offer to resume a game that never began.
    EXPECT_FALSE(storage.contains(UIGameRootNode::gameSavePlayersFilename()));
    EXPECT_EQ(app->top<SetupLocalGameScreenNode>(), setup);
}

}  // namespace
