#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/support/PixelTestSupport.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "quandrel/core/Node.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/events/NavigatorSpeciesSelectedPopupEvent.h"
#include "tavimore/display/navigation/screens/menu/SpeciesExchangeSprite.h"
#include "tavimore/display/navigation/screens/menu/SpeciesResourceSprite.h"
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenNode.h"
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenSprite.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/TestMenuPopups.h"
#include "tavimore/display/support/TestScreens.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"

using quandrel::core::Node;
using tavimore::model::Species;
using namespace tavimore::display::navigation::screens::menu;

namespace {

constexpr const char* kBundles[] = {"menu",    "species_ui", "game_ui", "action_bar_ui",
                                    "resource_ui", "ship_ui", "tech_ui"};

// Every built 1x atlas and font: the sheet draws from the HUD's art.
std::shared_ptr<engine::assets::AssetStore> sheetAssets() {
    static const std::shared_ptr<engine::assets::AssetStore> built = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        s->loadScaleFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x");
        return s;
    }();
    auto store = std::make_shared<engine::assets::AssetStore>();
    for (const char* atlas : {"UI", "Menu", "Background", "Game", "Battle"}) store->addAtlas(atlas, built->atlas(atlas));
    for (const std::string& font : built->fontNames()) store->addFont(font, built->font(font));
    return store;
}

std::shared_ptr<tavimore::locale::LocaleService> sheetTexts() {
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    for (const char* bundle : kBundles) texts->loadBundle("en_US", bundle);
    return texts;
}

std::shared_ptr<SpeciesViewerScreenSprite> sheet(const std::shared_ptr<Species>& species) {
    auto sprite = std::make_shared<SpeciesViewerScreenSprite>(species, 1.0, sheetAssets(), sheetTexts());
    sprite->updateLayout(1024, 768);
    return sprite;
}

std::string chips(const SpeciesViewerScreenSprite& s) {
    std::string result;
    for (const auto& chip : s.resourceChips()) result += chip->text() + "/";
    return result + s.exchangeChip()->fromText() + ":" + s.exchangeChip()->toText();
}

}  // namespace

// The rules menu's entry: Dazero starts with 4 of each resource and trades 3 for 1.
TEST(SpeciesViewer, DazeroStartsWithFourOfEachAndTradesThreeForOne) {
    auto s = sheet(Species::Dazero());
    EXPECT_EQ(chips(*s), "4/4/4/3:1");
    EXPECT_EQ(s->nameText()->text(), "Dazero");
    EXPECT_NE(s->descriptionText()->text().find("Trade 3 for 1"), std::string::npos);
    // Its one start technology, without discount dots.
    ASSERT_EQ(s->technologyTiles().size(), 1u);
    EXPECT_EQ(s->technologyTiles()[0]->dotCount(), 0);
}

// The trade ratios the species differ by, and the start resources from the profiles.
TEST(SpeciesViewer, TheExchangeChipReadsEachSpeciesRatio) {
    const struct {
        std::shared_ptr<Species> species;
        std::string exchange;
    } cases[] = {{Species::Zadur(), "4:1"}, {Species::TerranFederation(), "2:1"}, {Species::Duduz(), "3:1"}};
    for (const auto& c : cases) {
        auto s = sheet(c.species);
        EXPECT_EQ(s->exchangeChip()->fromText() + ":" + s->exchangeChip()->toText(), c.exchange)
            << c.species->fullName;
    }
}

// Vedeviz starts with two reputation tiles: its first two reputation slots
// show one; a track takes as many slots as the species' pattern has.
TEST(SpeciesViewer, TheDiplomacyTrackHasTheSpeciesSlots) {
    EXPECT_EQ(sheet(Species::Zadur())->diplomacyTrack()->diplomacyDisplayCount(), 5);
    EXPECT_EQ(sheet(Species::TerranFederation())->diplomacyTrack()->diplomacyDisplayCount(), 5);
    EXPECT_GT(sheet(Species::Vedeviz())->diplomacyTrack()->diplomacyDisplayCount(), 2);
}

// BACK pops with the click; SWITCH opens the species popup, and the species
// chosen there replaces the whole sheet.
TEST(SpeciesViewer, SwitchReplacesTheSheetWithTheChosenSpecies) {
    displaytest::NavigatorScene s(1024, 768, 1, sheetAssets());
    for (const char* bundle : kBundles) s.texts->loadBundle("en_US", bundle);
    std::vector<std::string> journal;
    auto popups = std::make_shared<displaytest::TestPopupFactory>(&journal);
    s.navigator->setPopupFactory(popups);
    s.navigator->pushScreen(Node::create<displaytest::TestButtonsMenu>(1.0, s.audio), false);
    auto viewer = Node::create<SpeciesViewerScreenNode>(Species::Dazero(), 1.0, 1.0, s.audio);
    s.navigator->pushScreen(viewer, false);
    s.frames(2);
    ASSERT_TRUE(viewer->active());
    auto first = viewer->sheet();
    ASSERT_TRUE(first);

    engine::notice::Notice triggered(engine::ui::Button::TRIGGERED);
    const int32_t plays = s.plays();
    first->switchButton()->dispatchNotice(triggered);
    // The click, then the popup's own sound as it opens.
    EXPECT_EQ(s.plays(), plays + 2);
    ASSERT_TRUE(popups->last);
    EXPECT_EQ(popups->last->label, "species");

    tavimore::display::navigation::events::NavigatorSpeciesSelectedPopupEvent chosen(
        tavimore::display::navigation::events::NavigatorSpeciesSelectedPopupEvent::SELECTED);
    chosen.resetSpecies(Species::Zadur());
    s.navigator->dispatchEvent(chosen);
    auto second = viewer->sheet();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(viewer->species(), Species::Zadur());
    EXPECT_EQ(chips(*second).substr(chips(*second).size() - 3), "4:1");
    EXPECT_FALSE(first->parent());
    EXPECT_TRUE(second->parent());

    second->backButton()->dispatchNotice(triggered);
    s.frames(8);
    s.advance(0.5);
    s.frames(2);
    EXPECT_EQ(s.navigator->screenCount(), 1);
}

// The sheet as a person sees it: look at tests/tavimore/display/reference/species_viewer_dazero.png.
TEST(SpeciesViewer, Screenshot) {
    enginetest::PixelScene scene(1024, 768, 0x02040A);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto assets = sheetAssets();
    auto display = std::make_shared<tavimore::display::navigation::TavimoreScreenNavigatorSprite>(1.0, assets);
    scene.root->addChild(display);
    auto s = std::make_shared<SpeciesViewerScreenSprite>(Species::Dazero(), 1.0, assets, sheetTexts());
    s->updateLayout(1024, 768);
    display->addChild(s);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "species_viewer_dazero", 8, 200,
                                             "tavimore/display/reference"));
}
