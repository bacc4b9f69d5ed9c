/*
 * Drives the rules menu inside a real navigator with built art and texts, and checks its buttons,
 * the screens they open and the files the tutorial leaves behind. Each test makes its own
 * RulesScene, writes any saved tutorial into the scene's storage, and then calls open, which
 * pushes the menu. From there a test reads captions, presses buttons by index or calls the
 * tutorial methods directly. The outcome is read from the navigator's current screen, the scene's
 * nodes, the settings and the storage folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "runtime/error/Error.h"
#include "quandrel/core/Node.h"
#include "support/ScratchFolder.h"
#include "tavimore/SettingsData.h"
#include "tavimore/SettingsManager.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/display/navigation/screens/menu/ManualMenuScreenNode.h"
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenNode.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/TestScreens.h"
#include "tavimore/menus/RulesMenuScreenNode.h"
#include "tavimore/model/Species.h"

using quandrel::core::Node;
using tavimore::StorageFolder;
using tavimore::TutorialUIGameRootNode;
using tavimore::display::navigation::screens::menu::ButtonsMenuScreenSprite;
using tavimore::menus::RulesMenuScreenNode;

namespace {

// The navigator with a buttons menu at the bottom, the settings of a folder of the test's own.
// The built 1x art and fonts with the pages' fonts, read once.
std::shared_ptr<engine::assets::AssetStore> builtArt() {
    // A function-local static is initialised on the first call only, so later scenes do not read
    // the art from disk again.
    static const std::shared_ptr<engine::assets::AssetStore> built = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        s->loadScaleFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x");
        s->loadScaleFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/pages/1x");
        return s;
    }();
    // Each caller gets a store of its own, filled from the shared one, so whatever a scene adds to
    // its store stays out of the next test.
    auto store = std::make_shared<engine::assets::AssetStore>();
    // Atlases are copied by name while fonts are enumerated: a new atlas has to be added to this
    // list to reach the scenes, a new font does not.
    for (const char* atlas : {"UI", "Menu", "Background", "Game", "Battle", "Pages"}) {
        store->addAtlas(atlas, built->atlas(atlas));
    }
    for (const std::string& font : built->fontNames()) store->addFont(font, built->font(font));
    return store;
}

struct RulesScene : displaytest::NavigatorScene {
    RulesScene()
        : NavigatorScene(1024, 768, 1, builtArt()),
          storage(folder.path()),
          settings(std::make_shared<tavimore::SettingsManager>(storage)) {
        // The built asset folder, as the application has it: the species
        // sheet the rules menu opens draws the built ship skeletons.
        scene->removeObject(runtime::Value(texts));
        // The base scene's text service has just been removed, so this one can take over the name
        // "LocaleService" without a second object under it.
        texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_BUILT_ASSETS_DIR);
        scene->addObject(runtime::Value(texts), "LocaleService");
        for (const char* bundle : {"menu", "species_ui", "game_ui", "action_bar_ui", "resource_ui", "ship_ui",
                                   "tech_ui", "help"}) {
            texts->loadBundle("en_US", bundle);
        }
        // The settings join the scene before any screen is pushed, so a screen can find them by
        // name as soon as it is added.
        scene->addObject(runtime::Value(settings), tavimore::SettingsManager::NAME);
        navigator->pushScreen(Node::create<displaytest::TestButtonsMenu>(1.0, audio), false);
    }
    // Makes the rules menu for the given system name and pushes it. Saved files belong in storage
    // before this call, since the tests expect the captions to reflect them. Passing false leaves
    // the tutorial screen factory unset.
    std::shared_ptr<RulesMenuScreenNode> open(std::string system = "Linux", bool tutorialScreens = true) {
        auto rules = Node::create<RulesMenuScreenNode>(1.0, 1.0, audio, storage, std::move(system));
        if (tutorialScreens) {
            // The factory is set before the push, so the menu already has it on entering the
            // scene. It captures this scene, so it must not be called after the scene is gone.
            rules->setTutorialScreenFactory([this] {
                auto screen = Node::create<displaytest::TestMenuScreen>(1.0, audio, "TutorialGameScreen");
                return screen;
            });
        }
        navigator->pushScreen(rules, false);
        frames(2);
        return rules;
    }
    std::vector<std::string> captions(const RulesMenuScreenNode& rules) {
        auto sprite = std::dynamic_pointer_cast<ButtonsMenuScreenSprite>(rules.sprite());
        std::vector<std::string> result;
        for (const auto& button : sprite->buttons()) result.push_back(sprite->getButtonText(*button));
        return result;
    }
    // Sends the button's TRIGGERED notice directly, so no pointer position is involved. The index
    // counts from the top of the current menu and shifts by one when a tutorial is saved: 2 is
    // SPECIES without a save and MANUAL with one. An index past the end throws.
    void press(const RulesMenuScreenNode& rules, size_t index) {
        auto sprite = std::dynamic_pointer_cast<ButtonsMenuScreenSprite>(rules.sprite());
        engine::notice::Notice triggered(engine::ui::Button::TRIGGERED);
        sprite->buttons().at(index)->dispatchNotice(triggered);
    }
    // The order of these three matters: storage is built from the folder's path and the settings
    // from storage, and members are initialised in the order they are declared.
    tavimore::test::ScratchFolder folder{"tavimore-rules"};
    StorageFolder storage;
    std::shared_ptr<tavimore::SettingsManager> settings;
};

}  // namespace

// The inner block ends the first scene before the second begins, so the run without a save and the
// run with one share no files.
TEST(RulesMenu, FiveButtonsWithoutASavedTutorialAndResumeFirstWithOne) {
    {
        RulesScene s;
        auto rules = s.open();
        // The rules menu goes by the node name "MainMenuScreen", so a lookup by name has to use
        // that.
        EXPECT_EQ(rules->name(), "MainMenuScreen");
        EXPECT_EQ(s.captions(*rules),
                  (std::vector<std::string>{"TUTORIAL", "MANUAL", "SPECIES", "CONTROLS", "BACK"}));
    }
    RulesScene s;
    s.storage.write(TutorialUIGameRootNode::tutorialSaveRequestsFilename(), "{}");
    auto rules = s.open();
    EXPECT_EQ(s.captions(*rules),
              (std::vector<std::string>{"RESUME TUTORIAL", "TUTORIAL", "MANUAL", "SPECIES", "CONTROLS", "BACK"}));
}

TEST(RulesMenu, SpeciesAlwaysOpensDazeroAndManualOpensTheManual) {
    RulesScene s;
    auto rules = s.open();
    // With nothing saved the order is TUTORIAL 0, MANUAL 1, SPECIES 2.
    s.press(*rules, 2);
    auto viewer = std::dynamic_pointer_cast<tavimore::display::navigation::screens::menu::SpeciesViewerScreenNode>(
        s.navigator->currentScreen());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->species(), tavimore::model::Species::Dazero());
    // Lets the viewer run for some frames and some time before it is popped, so that its drawing
    // is exercised as well as its creation.
    s.frames(8);
    s.advance(0.5);
    s.frames(2);
    s.navigator->popScreen(false);
    s.press(*rules, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<tavimore::display::navigation::screens::menu::ManualMenuScreenNode>(
        s.navigator->currentScreen()));
}

// TUTORIAL marks the tutorial seen (once), drops a saved tutorial, puts the
// root in the scene and pushes the tutorial's game screen.
TEST(RulesMenu, TutorialStartsAfreshAndMarksItSeen) {
    RulesScene s;
    s.storage.write(TutorialUIGameRootNode::tutorialSaveRequestsFilename(), "{}");
    auto rules = s.open();
    // Makes sure the flag starts out false, as the check after the start would otherwise prove
    // nothing.
    ASSERT_FALSE(s.settings->settingsData()->wasTutorial());
    // A build without the human seats stops when the root makes its seats.
    bool seats = true;
    // Both kinds of build are accepted, but an error with a different message still fails. The
    // checks on settings and files below hold in either case, so that work has to come before the
    // seats are made.
    try {
        rules->startTutorial();
    } catch (const runtime::error::Error& e) {
        EXPECT_EQ(e.message(), "human seats are not available in this build");
        seats = false;
    }
    EXPECT_TRUE(s.settings->settingsData()->wasTutorial());
    EXPECT_TRUE(s.storage.contains(tavimore::SettingsManager::FILE_NAME));
    // The new run has saved its players while the old requests file is gone, so nothing of the
    // earlier tutorial can be replayed into this one.
    EXPECT_TRUE(s.storage.contains(TutorialUIGameRootNode::tutorialSavePlayersFilename()));
    EXPECT_FALSE(s.storage.contains(TutorialUIGameRootNode::tutorialSaveRequestsFilename()));
    if (seats) {
        EXPECT_TRUE(s.scene->getNodeByName("GameRoot"));
        EXPECT_EQ(s.navigator->currentScreen()->name(), "TutorialGameScreen");
    }
}

// Without a saved players file, RESUME TUTORIAL fails before anything joins the scene.
TEST(RulesMenu, ResumeWithoutAPlayersFileAddsNothing) {
    RulesScene s;
    s.storage.write(TutorialUIGameRootNode::tutorialSaveRequestsFilename(), "{}");
    auto rules = s.open();
    // The requests file alone is enough to show RESUME TUTORIAL, so this state can be reached from
    // the menu.
    EXPECT_ANY_THROW(rules->resumeTutorial());
    EXPECT_FALSE(s.scene->getNodeByName("GameRoot"));
    EXPECT_EQ(s.navigator->currentScreen(), rules);
}

// Expects async to be false for the two Apple names and true for the others. "IPAD" in capitals
// has to be recognised as well.
TEST(RulesMenu, OnIPhoneAndIPadTheTutorialThinksInPlace) {
    for (const char* system : {"iPhone OS", "IPAD", "Linux", "Windows"}) {
        RulesScene s;
        auto rules = s.open(system);
        const std::string name = system;
        EXPECT_EQ(rules->async(), name == "Linux" || name == "Windows") << system;
    }
}

TEST(RulesMenu, WithoutATutorialScreenTheTutorialButtonsAreOff) {
    RulesScene s;
    auto rules = s.open("Linux", false);
    auto sprite = std::dynamic_pointer_cast<ButtonsMenuScreenSprite>(rules->sprite());
    // Index 0 is TUTORIAL and index 1 is MANUAL, so the missing factory switches off the tutorial
    // but not its neighbour.
    EXPECT_FALSE(sprite->buttons().at(0)->isEnabled());
    EXPECT_TRUE(sprite->buttons().at(1)->isEnabled());
}
