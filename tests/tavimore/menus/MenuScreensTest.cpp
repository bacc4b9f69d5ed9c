// The menu screens one by one: the settings menu's volume steps, the local
// set-up's offer, displacement and file, the game options' rows and texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/HashSet.h"
#include "runtime/Value.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "support/ScratchFolder.h"
#include "tavimore/SettingsData.h"
#include "tavimore/SettingsManager.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/SetupGameLargeAvatarDisplay.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/menus/GameOptionScreenNode.h"
#include "tavimore/menus/GameOptionScreenSprite.h"
#include "tavimore/menus/GameOptionsConts.h"
#include "tavimore/menus/MainMenuScreenNode.h"
#include "tavimore/menus/MenuApp.h"
#include "tavimore/menus/OptionItemRenderer.h"
#include "tavimore/menus/OptionSettings.h"
#include "tavimore/menus/SettingsMenuScreenNode.h"
#include "tavimore/menus/SetupLocalGameScreenNode.h"
#include "tavimore/menus/SetupLocalGameScreenSprite.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/player/AICharacter.h"

using menutest::MenuApp;
using tavimore::StorageFolder;
using tavimore::display::navigation::screens::menu::ButtonsMenuScreenSprite;
using tavimore::menus::GameOptionScreenNode;
using tavimore::menus::GameOptionScreenSprite;
using tavimore::menus::GameOptionsConts;
using tavimore::menus::MainMenuScreenNode;
using tavimore::menus::SettingsMenuScreenNode;
using tavimore::menus::SetupLocalGameScreenNode;
using tavimore::menus::SetupLocalGameScreenSprite;
using tavimore::model::GameOption;
using tavimore::model::Species;
using tavimore::model::player::AICharacter;

namespace {

// Checks the menu screens one at a time: a fixture starts the program, and a test pushes a screen
// node of its own onto the navigator and works it through buttons or handlers. push() settles the
// program before it returns, so a test can read the sprite and rows at once. Results are read from
// three sides: the node's data, the texts on its sprite, and the files in storage. The set-up
// tests rest on one rule, that two seats never share a colour, and the options tests on how a
// row's index maps to a game option or a number of seconds.
std::vector<std::string> names(const std::vector<std::shared_ptr<Species>>& species) {
    std::vector<std::string> out;
    for (const auto& s : species) out.push_back(s->fullName);
    return out;
}

class MenuScreens : public ::testing::Test {
protected:
    MenuScreens() : storage(scratch.path() / "storage") {}
    // SetUp() returns void, so ASSERT may be used here, and a program that fails to start ends the
    // test before its body runs.
    void SetUp() override {
        app = std::make_unique<MenuApp>(storage);
        ASSERT_TRUE(app->start());
        app->settle();
        app->main->settings()->settingsData()->setWasTutorial(true);
    }
    void TearDown() override { app.reset(); }

    // Returns the screen it was given, so a caller can create, push and keep a node in one
    // expression without losing its type.
    template <class S>
    std::shared_ptr<S> push(std::shared_ptr<S> screen) {
        app->navigator().pushScreen(screen, true);
        app->settle();
        return screen;
    }
    std::shared_ptr<SettingsMenuScreenNode> settingsMenu() {
        return push(quandrel::core::Node::create<SettingsMenuScreenNode>(1, 1, app->main->audioManager()));
    }
    // Each call makes a new node, which takes its seats and options from the set-up file if there
    // is one. A second call in a test therefore shows what the first screen saved.
    std::shared_ptr<SetupLocalGameScreenNode> setUp() {
        return push(quandrel::core::Node::create<SetupLocalGameScreenNode>(1, 1, app->main->audioManager()));
    }
    // Fills one slot through the handlers, in the order slot, type, species. "Ann" is passed for
    // both kinds of seat, but a difficulty goes only with a computer; a person gets null.
    static void seat(SetupLocalGameScreenNode& setup, int32_t slot, const std::shared_ptr<Species>& species,
                     bool computer = true) {
        setup.onPlayerTriggered(slot);
        setup.onPlayerTypeSelected("Ann", computer ? "ai" : "human", computer ? AICharacter::Medium() : nullptr);
        setup.onSpeciesSelected(species);
    }
    std::string label(SettingsMenuScreenNode& screen, const tavimore::display::components::PanelButton& button) {
        return std::static_pointer_cast<ButtonsMenuScreenSprite>(screen.sprite())->getButtonText(button);
    }

    // The order of these three matters: storage is built from scratch's path, and the program runs
    // on storage. TearDown() drops the program first, while the folder is still there.
    tavimore::test::ScratchFolder scratch;
    StorageFolder storage;
    std::unique_ptr<MenuApp> app;
};

TEST_F(MenuScreens, TheSettingsMenuStepsMusicAndEffectsThroughTenLevelsAndOffAndSavesEachPress) {
    auto screen = settingsMenu();
    auto sprite = std::static_pointer_cast<ButtonsMenuScreenSprite>(screen->sprite());
    // Music, effects, BACK: no screen-mode button on this platform.
    ASSERT_EQ(sprite->buttons().size(), 3u);
    EXPECT_EQ(sprite->getButtonText(*sprite->buttons()[2]), "BACK");
    struct Case {
        std::shared_ptr<tavimore::display::components::PanelButton> button;
        std::string on;
        std::string off;
    };
    for (const Case& c :
         {Case{screen->musicButton(), "MUSIC", "MUSIC OFF"}, Case{screen->sfxButton(), "SFX", "SFX OFF"}}) {
        // Starts with the label before any press, so eleven presses give twelve labels.
        std::vector<std::string> shown{label(*screen, *c.button)};
        // Nine presses go from 100% down to 10%, the tenth shows OFF and the eleventh is back at
        // 100%, so both buttons end where they began.
        for (int press = 0; press < 11; ++press) {
            MenuApp::press(*c.button);
            shown.push_back(label(*screen, *c.button));
        }
        std::vector<std::string> expected;
        // Counts 100, 90 and so on down to 10, ten labels in all; OFF and the return to 100%
        // follow.
        for (int level = 100; level >= 10; level -= 10) expected.push_back(c.on + " " + std::to_string(level) + "%");
        expected.push_back(c.off);
        expected.push_back(c.on + " 100%");
        EXPECT_EQ(shown, expected);
    }
    // Each press saved the record: music off after one more press reads back.
    MenuApp::press(*screen->musicButton());
    tavimore::SettingsManager reread(storage);
    ASSERT_TRUE(reread.load());
    EXPECT_TRUE(reread.settingsData()->isMusic());
    // The label and the stored volume are on different scales for music: 90% on the button is 0.45
    // in the record. For effects 100% is stored as 1.
    EXPECT_DOUBLE_EQ(reread.settingsData()->musicVolume(), 0.45);
    EXPECT_TRUE(reread.settingsData()->isSfx());
    EXPECT_DOUBLE_EQ(reread.settingsData()->sfxVolume(), 1);
}

TEST_F(MenuScreens, SwitchingMusicOffAndOnResumesTheSameTrackAndAPressThatSilencesEffectsDoesNotClick) {
    auto screen = settingsMenu();
    auto& audio = *app->main->audioManager();
    const auto track = audio.currentMusic();
    ASSERT_NE(track, nullptr);
    // Eleven presses pass through OFF and come back to 100%, so the track has been silenced and
    // resumed once.
    for (int press = 0; press < 11; ++press) MenuApp::press(*screen->musicButton());
    EXPECT_EQ(audio.currentMusic(), track);
    EXPECT_TRUE(audio.musicEnabled());
    // Nine presses bring effects to 10%, the last level that can be heard; the next one turns them
    // off.
    for (int press = 0; press < 9; ++press) MenuApp::press(*screen->sfxButton());
    // The presses so far left clicks in the device's log. Clearing it here means that what follows
    // comes from one press at a time.
    app->device->clearLog();
    MenuApp::press(*screen->sfxButton());
    EXPECT_FALSE(audio.effectsEnabled());
    EXPECT_TRUE(app->device->log().empty());
    // Effects come back at 100%, and this press is heard again: one entry, played at the new
    // level.
    MenuApp::press(*screen->sfxButton());
    ASSERT_EQ(app->device->log().size(), 1u);
    EXPECT_NE(app->device->log()[0].find("volume=1"), std::string::npos) << app->device->log()[0];
}

TEST_F(MenuScreens, TheOfferKeepsTheEditedSeatsOwnSpeciesAndBlocksTheOthersColours) {
    auto setup = setUp();
    // Two seats with different colours, one with a human variant and one with another species, so
    // the offer has both kinds to deal with.
    seat(*setup, 0, Species::TerranFederation());
    seat(*setup, 1, Species::Zadur());
    const std::vector<std::string> all = names(Species::all());
    struct Case {
        // The species of the seat being edited, or null when the seat is still empty.
        std::shared_ptr<Species> kept;
        std::vector<std::string> missing;
    };
    const Case cases[] = {
        // A new seat: the human variant blocks itself, the other species its colour's human variant too.
        {nullptr, {"terran_federation", "terran_alliance", "zadur"}},
        // The seat of zadur may switch to its colour's human variant and back.
        {Species::Zadur(), {"terran_federation"}},
        // The seat of the human variant keeps it, and rerudo of its colour stays on offer.
        {Species::TerranFederation(), {"terran_alliance", "zadur"}},
    };
    for (const Case& c : cases) {
        // Built by leaving the missing names out of the full list, so the comparison also fixes
        // the order of the offer, not just its content.
        std::vector<std::string> expected;
        for (const auto& name : all) {
            if (std::find(c.missing.begin(), c.missing.end(), name) == c.missing.end()) expected.push_back(name);
        }
        // The first case has no species, so the message tests for null before reading its name.
        EXPECT_EQ(names(setup->createAvailableSpecies(c.kept)), expected) << (c.kept ? c.kept->fullName : "none");
    }
}

TEST_F(MenuScreens, ChoosingTheOtherSpeciesOfAHeldColourDisplacesThatSeatToTheFirstFreeHumanVariant) {
    auto setup = setUp();
    seat(*setup, 0, Species::TerranRepublic());
    seat(*setup, 2, Species::TerranFederation(), false);
    // Rerudo has the colour of the Terran Federation, which slot 2 holds. The newcomer gets the
    // colour, and the seat that had it must move.
    seat(*setup, 4, Species::Rerudo());
    // A reference, not a copy: the test reads slot 0 through it again after that seat has been
    // emptied.
    const auto& rows = setup->playerData();
    ASSERT_TRUE(rows[2] && rows[4]);
    EXPECT_EQ(rows[4]->species, "rerudo");
    EXPECT_EQ(rows[4]->color, tavimore::model::PlayerColor::Third());
    // The displaced person keeps type and name and takes the first free colour.
    EXPECT_EQ(rows[2]->species, "terran_directorate");
    EXPECT_EQ(rows[2]->color, tavimore::model::PlayerColor::Second());
    EXPECT_EQ(rows[2]->type, "human");
    EXPECT_EQ(rows[2]->name, std::optional<std::string>("Ann"));
    // Answering "none" empties a seat; one seat left keeps START disabled.
    setup->onPlayerTriggered(0);
    // No type and no name is the answer "none"; no species is asked for, so the usual third call
    // is left out.
    setup->onPlayerTypeSelected(std::nullopt, std::nullopt, nullptr);
    EXPECT_FALSE(rows[0].has_value());
    auto sprite = std::static_pointer_cast<SetupLocalGameScreenSprite>(setup->sprite());
    // Slots 2 and 4 are still taken, and two seats are enough for START.
    EXPECT_TRUE(sprite->startButton()->isEnabled());
    // The cards follow the data: slot 2 shows the species it was moved to, not the one chosen for
    // it.
    EXPECT_EQ(sprite->cardSpecies(2), Species::TerranDirectorate());
    EXPECT_EQ(sprite->cardSpecies(0), nullptr);
    // An empty seat has no info button at all, while a taken one does.
    EXPECT_EQ(sprite->avatar(0)->infoButton(), nullptr);
    EXPECT_NE(sprite->avatar(4)->infoButton(), nullptr);
}

TEST_F(MenuScreens, TheSetUpFileBringsTheSeatsAndOptionsBackAndADamagedOneIsSetAside) {
    {
        auto setup = setUp();
        seat(*setup, 1, Species::Dazero());
        seat(*setup, 4, Species::TerranUnion(), false);
        // Through the options screen: combat automatic.
        setup->onSettings();
        app->settle();
        auto options = app->top<GameOptionScreenNode>();
        ASSERT_NE(options, nullptr);
        // The first row is combat and starts at Manual, so one step makes it Automatic and adds
        // the AutoCombat option.
        options->onOptionTriggered(options->rows().at(0));
        // Going back is what hands the options to the set-up; the file read below has to contain
        // them.
        options->onBack();
        app->settle();
    }
    // Dazero and the Union share a colour: the second choice moved the first seat to the Republic.
    auto again = setUp();
    const auto& rows = again->playerData();
    EXPECT_FALSE(rows[0].has_value());
    ASSERT_TRUE(rows[1] && rows[4]);
    EXPECT_EQ(rows[4]->species, "terran_union");
    EXPECT_EQ(rows[1]->species, "terran_republic");
    // The moved seat keeps its difficulty, both when it loses its colour and when it goes through
    // the file.
    EXPECT_EQ(rows[1]->aiDifficulty, AICharacter::Medium());
    EXPECT_TRUE(again->gameOptions()->contains(runtime::Value(GameOption::AutoCombat())));
    EXPECT_EQ(again->gameOptions()->size(), 1);

    // Replaces the good file with text that cannot be parsed, before a third set-up reads it.
    storage.write(SetupLocalGameScreenNode::FILE_NAME, "{ not a document");
    auto fresh = setUp();
    for (const auto& row : fresh->playerData()) EXPECT_FALSE(row.has_value());
    EXPECT_EQ(storage.read(std::string(SetupLocalGameScreenNode::FILE_NAME) + ".bad"), "{ not a document");
    // The damaged text was moved, not copied, so the name is free for the next set-up that is
    // saved.
    EXPECT_FALSE(storage.contains(SetupLocalGameScreenNode::FILE_NAME));
}

TEST_F(MenuScreens, TheOptionsRowsStepTheirValuesAndTheTimerComesToOneOfItsSeven) {
    auto local = quandrel::core::Node::create<GameOptionScreenNode>(1, 1, app->main->audioManager());
    push(local);
    // A local game has two rows, combat and plasma missiles. An online one puts the timer in
    // front, which moves these two to indexes 1 and 2.
    ASSERT_EQ(local->rows().size(), 2u);
    auto shown = [](const tavimore::menus::OptionSettings& row) {
        return row.availableValues.at(static_cast<size_t>(row.currentValueIndex));
    };
    EXPECT_EQ(shown(*local->rows()[0]), "Manual");
    EXPECT_EQ(shown(*local->rows()[1]), "Enabled");
    // The timer has its default of one day even though a local game shows no row for it.
    EXPECT_EQ(local->turnTimer(), 86400);
    auto sprite = std::static_pointer_cast<GameOptionScreenSprite>(local->sprite());
    ASSERT_EQ(sprite->list().size(), 2u);
    EXPECT_EQ(sprite->list()[1]->button()->textField()->text(), "Enabled");
    MenuApp::press(*sprite->list()[1]->button());
    EXPECT_EQ(sprite->list()[1]->button()->textField()->text(), "Disabled");
    // The row and the option run opposite ways: the option is a ban, so "Disabled" puts it in the
    // set and "Enabled" takes it out.
    EXPECT_TRUE(local->gameOptions()->contains(runtime::Value(GameOption::NoPlasmaMissiles())));
    MenuApp::press(*sprite->list()[1]->button());
    EXPECT_FALSE(local->gameOptions()->contains(runtime::Value(GameOption::NoPlasmaMissiles())));
    app->navigator().popScreen(false);
    app->settle();

    struct Case {
        int32_t given;
        int32_t normalised;
        std::string text;
    };
    // A value between two steps goes down to the lower one: 100000 becomes 86400 and 7200 becomes
    // 3600. Below the first step there is nothing lower, so -1 comes up to 3600.
    for (const Case& c : {Case{86400, 86400, "1 day"}, Case{100000, 86400, "1 day"}, Case{7200, 3600, "1 hour"},
                          Case{-1, 3600, "1 hour"}, Case{259200, 259200, "3 days"}}) {
        auto online = quandrel::core::Node::create<GameOptionScreenNode>(1, 1, app->main->audioManager());
        // The screen gets all its settings before it is pushed, and the checks after the push read
        // how its rows present them.
        online->setOnlineGame(true);
        online->setButtonsEnabled(false);
        online->setTurnTimer(c.given);
        online->gameOptions()->add(runtime::Value(GameOption::AutoCombat()));
        online->gameOptions()->add(runtime::Value(GameOption::NoPlasmaMissiles()));
        push(online);
        ASSERT_EQ(online->rows().size(), 3u);
        EXPECT_EQ(online->turnTimer(), c.normalised) << c.given;
        EXPECT_EQ(shown(*online->rows()[0]), c.text) << c.given;
        EXPECT_EQ(shown(*online->rows()[1]), "Automatic");
        EXPECT_EQ(shown(*online->rows()[2]), "Disabled");
        auto rows = std::static_pointer_cast<GameOptionScreenSprite>(online->sprite())->list();
        // setButtonsEnabled(false) was called before the buttons were shown, and it still holds
        // for them.
        EXPECT_FALSE(rows[0]->button()->isEnabled());
        if (c.given == 259200) {
            // "3 days" wraps to "1 hour".
            online->onOptionTriggered(online->rows()[0]);
            EXPECT_EQ(online->turnTimer(), 3600);
            EXPECT_EQ(rows[0]->button()->textField()->text(), "1 hour");
        }
        // Takes this case's screen away, so the next case starts from the same stack.
        app->navigator().popScreen(false);
        app->settle();
    }
}

TEST_F(MenuScreens, TimerTextsAndTheOptionErrors) {
    const auto& texts = *app->main->localeService();
    struct Case {
        int64_t seconds;
        std::string settings;
        std::string list;
    };
    // Part units are dropped: 25 hours reads as "1 day". The list form keeps "hour" in the
    // singular even for 2 and 3, while its days do take a plural.
    for (const Case& c : {Case{3600, "1 hour", "1 hour / move"}, Case{7200, "2 hours", "2 hour / move"},
                          Case{10800, "3 hours", "3 hour / move"}, Case{25 * 3600, "1 day", "1 day / move"},
                          Case{172800, "2 days", "2 days / move"}}) {
        EXPECT_EQ(GameOptionsConts::getSettingsTimerText(c.seconds, texts), c.settings);
        EXPECT_EQ(GameOptionsConts::getListTimerText(c.seconds, texts), c.list);
    }
    // 3599 is one second short of the smallest time that has a text; zero and negative values fail
    // the same way, and the message repeats the number given.
    for (int64_t bad : {3599, 0, -5}) {
        EXPECT_ERROR(GameOptionsConts::getSettingsTimerText(bad, texts), runtime::error::Error,
                     "invalid timer seconds: " + std::to_string(bad));
    }
    // The class holds static helpers, and creating an object of it throws.
    EXPECT_ERROR(GameOptionsConts(), runtime::error::Error, "abstract class");
    auto screen = quandrel::core::Node::create<GameOptionScreenNode>(1, 1, app->main->audioManager());
    push(screen);
    EXPECT_ERROR(screen->onOptionTriggered(nullptr), runtime::error::Error, "option can not be null");
    // Well formed apart from its id: it has a value and an index within range, so the id is the
    // reason it is refused.
    auto odd = std::make_shared<tavimore::menus::OptionSettings>(7, "x", "y", std::vector<std::string>{"a"}, 0);
    EXPECT_ERROR(screen->onOptionTriggered(odd), runtime::error::Error, "unhandled option id: 7");
}

}  // namespace
