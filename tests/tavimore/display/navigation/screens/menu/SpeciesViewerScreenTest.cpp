#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/support/PixelTestSupport.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "quandrel/core/Node.h"
#include "engine/animation/AnimationClock.h"
#include "engine/displaylist/Sprite.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/RenderState.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexDisplay.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/events/NavigatorSpeciesSelectedPopupEvent.h"
#include "tavimore/display/navigation/screens/menu/MenuFleetDisplay.h"
#include "tavimore/display/navigation/screens/menu/SpeciesExchangeSprite.h"
#include "tavimore/display/navigation/screens/menu/SpeciesResourceSprite.h"
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenNode.h"
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenSprite.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/TestMenuPopups.h"
#include "tavimore/display/support/TestScreens.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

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

// A fixed seed: the ships idle the same way on every run.
std::shared_ptr<SpeciesViewerScreenSprite> sheet(const std::shared_ptr<Species>& species,
                                                 std::shared_ptr<engine::assets::AssetStore> assets = sheetAssets()) {
    auto sprite = std::make_shared<SpeciesViewerScreenSprite>(species, 1.0, std::move(assets), sheetTexts(),
                                                              displaytest::builtSkeletonFolder(), 7.0);
    sprite->updateLayout(1024, 768);
    return sprite;
}

std::string chips(const SpeciesViewerScreenSprite& s) {
    std::string result;
    for (const auto& chip : s.resourceChips()) result += chip->text() + "/";
    return result + s.exchangeChip()->fromText() + ":" + s.exchangeChip()->toText();
}

// The shared board tweens the start tile's planets follow, at fixed points
// whatever ran before.
void settleSharedTweens() {
    using namespace tavimore::display::game::tween;
    PulseTween& pulse = PulseTween::instance();
    pulse.advanceTime(2 * PulseTween::DURATION - pulse.time() + 1.25);
    PlanetTransitionTween& surfaces = PlanetTransitionTween::instance();
    surfaces.advanceTime(PlanetTransitionTween::DURATION - surfaces.time() + 3.7);
    ColonizationShipsTween& ships = ColonizationShipsTween::instance();
    ships.advanceTime(ColonizationShipsTween::DURATION - ships.time() + 1);
}

// One recorded drawing, which lays the sheet out.
void draw(SpeciesViewerScreenSprite& sheet) {
    engine::render::RecordingRenderer renderer;
    engine::render::RenderState state(renderer);
    renderer.beginFrame(1024, 768, {0, 0, 1024, 768}, 0);
    state.nextFrame(1024, 768, {0, 0, 1024, 768});
    sheet.render(state, 1);
    state.finishQuadBatch();
}

// The symbol of each tile of a card's part row, by its texture's name:
// "predefined/<part>" (faded background) or "normal/<part>".
std::string partRow(const MenuFleetDisplay& card, const engine::assets::AssetStore& store) {
    std::string result;
    for (const auto& child : card.partSprite()->children()) {
        auto tile = std::dynamic_pointer_cast<tavimore::display::game::ui::ships::components::ShipPartDisplay>(child);
        if (!tile) continue;
        std::string name = "?";
        for (const std::string& candidate : store.textureNames("ui/ships/parts/")) {
            if (store.texture(candidate) == tile->symbolTexture()) name = candidate.substr(15);
        }
        const bool faded = tile->backgroundAlpha() < 0.5;
        if ((name.rfind("predefined/", 0) == 0) != faded) name += "(background?)";
        result += (result.empty() ? "" : " ") + name;
    }
    return result;
}

// Initiative, computers, shields, hull, move and power, as the stats row shows them.
std::string statsRow(const MenuFleetDisplay& card) {
    std::string result;
    for (size_t k = 0; k < 6; ++k) result += (k ? " " : "") + card.statTextField(k)->text();
    return result;
}

}  // namespace

// Each card shows its blueprint as the species starts: the fixed parts
// faded (no part that only adds initiative), the slot parts in slot order
// (no tile for an empty slot), the stats and the cost; one ship of the
// species' art centred and no hit readout.
TEST(SpeciesViewer, TheFleetCardsShowTheStartBlueprints) {
    struct Card {
        const char* stats;
        const char* parts;
        const char* cost;
    };
    const struct {
        std::shared_ptr<Species> species;
        Card cards[4];
    } cases[] = {
        {Species::Dazero(),
         {{"1 1 0 0 1 2/5", "predefined/1-computer predefined/2-source normal/ion-cannon normal/nuclear-source "
                            "normal/nuclear-drive",
           "Cost: 3"},
          {"1 1 0 1 1 2/5", "predefined/1-computer predefined/2-source normal/ion-cannon normal/nuclear-source "
                            "normal/nuclear-drive normal/hull",
           "Cost: 5"},
          {"1 1 0 2 1 3/5", "predefined/1-computer predefined/2-source normal/ion-cannon normal/ion-cannon "
                            "normal/nuclear-source normal/nuclear-drive normal/hull normal/hull",
           "Cost: 8"},
          {"2 2 0 2 0 1/5", "predefined/1-computer predefined/5-source normal/ion-cannon normal/hull normal/hull "
                            "normal/electron-computer",
           "Cost: 3"}}},
        {Species::Zidevarad(),
         {{"3 0 0 0 1 2/3", "normal/ion-cannon normal/nuclear-source normal/nuclear-drive", "Cost: 2"},
          {"2 1 0 1 1 2/3",
           "normal/ion-cannon normal/nuclear-source normal/nuclear-drive normal/hull normal/electron-computer",
           "Cost: 4"},
          {"1 1 0 2 1 3/3",
           "normal/ion-cannon normal/ion-cannon normal/nuclear-source normal/nuclear-drive normal/hull normal/hull "
           "normal/electron-computer",
           "Cost: 7"},
          {"4 1 0 2 0 1/3", "predefined/3-source normal/ion-cannon normal/hull normal/hull normal/electron-computer",
           "Cost: 2"}}},
    };
    auto assets = sheetAssets();
    for (const auto& c : cases) {
        auto s = sheet(c.species, assets);
        ASSERT_EQ(s->fleetCards().size(), 4u);
        for (size_t t = 0; t < 4; ++t) {
            const MenuFleetDisplay& card = *s->fleetCards()[t];
            SCOPED_TRACE(c.species->fullName + " " + tavimore::model::ship::ShipType::all()[t]->name);
            EXPECT_EQ(card.w(), SpeciesViewerScreenSprite::FLEET_WIDTHS[t]);
            EXPECT_EQ(statsRow(card), c.cards[t].stats);
            EXPECT_EQ(partRow(card, *assets), c.cards[t].parts);
            EXPECT_EQ(card.costTextField()->text(), c.cards[t].cost);
            EXPECT_EQ(card.initiativeTextField()->text(), card.statTextField(0)->text());
            ASSERT_EQ(card.fleetSize(), 1);
            EXPECT_EQ(card.selectedShip(), card.getShipByIndex(0));
            EXPECT_FALSE(card.attackButton());
            EXPECT_FALSE(card.retreatButton());
            EXPECT_EQ(card.hitsSprite()->alpha(), 0);
        }
    }
}

// The start tile: the species' first start sector with its planets, and
// one marker of the first ship type it starts with, with that number.
TEST(SpeciesViewer, TheStartSectorHexShowsTheStartTileAndFleet) {
    const struct {
        std::shared_ptr<Species> species;
        int32_t sector;
        std::shared_ptr<tavimore::model::ship::ShipType> ship;
    } cases[] = {{Species::Dazero(), 226, tavimore::model::ship::ShipType::Interceptor()},
                 {Species::Zadur(), 232, tavimore::model::ship::ShipType::Cruiser()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.species->fullName);
        auto s = sheet(c.species);
        draw(*s);
        const auto& hex = *s->startSectorHex();
        EXPECT_EQ(hex.uniqueID(), c.sector);
        EXPECT_GT(hex.planetCount(), 0);
        ASSERT_EQ(hex.fleetCount(), 1);
        auto marker = hex.getFleetDisplay(*c.species);
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->count(), 1);
        EXPECT_EQ(marker->shipIconIndex(), c.ship->index());
        // The frame of six edges lies exactly over the tile.
        EXPECT_EQ(hex.x() + hex.size().width, 1024 - SpeciesViewerScreenSprite::HEX_EDGE_OFFSET);
        EXPECT_EQ(s->hexFrame()->x(), hex.x());
        EXPECT_EQ(s->hexFrame()->y(), SpeciesViewerScreenSprite::HEX_TOP_OFFSET);
        ASSERT_EQ(s->hexFrame()->numChildren(), 1);
        EXPECT_EQ(std::dynamic_pointer_cast<engine::displaylist::Sprite>(s->hexFrame()->getChildAt(0))->numChildren(),
                  6);
    }
}

// The bottom row: right edges from 16 + 160 with three equal gaps to 16
// before the right side (less what whole units cut), each card wholly on
// the screen, its badge clear of the left edge.
TEST(SpeciesViewer, TheCardsSpreadOverTheBottomRow) {
    auto s = sheet(Species::Dazero());
    draw(*s);
    const auto& cards = s->fleetCards();
    ASSERT_EQ(cards.size(), 4u);
    // 1024 wide: gaps of 37 1/3.
    const double rights[] = {176, 453, 750, 1007};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cards[i]->x(), rights[i]);
        EXPECT_EQ(cards[i]->y() + SpeciesViewerScreenSprite::FLEET_HEIGHT, 768);
    }
    // At the design size, on a wide laptop and on a 2560 x 1440 window (1.8
    // times the design units) nothing of the row or of the diplomacy track
    // reaches past the sides.
    for (const auto& [w, h] : {std::pair{1024.0, 745.0}, std::pair{1366.0, 768.0}, std::pair{2560 / 1.8, 1440 / 1.8}}) {
        s->updateLayout(w, h);
        draw(*s);
        std::vector<std::shared_ptr<engine::displaylist::DisplayObject>> parts(cards.begin(), cards.end());
        parts.push_back(s->diplomacyTrack());
        for (const auto& part : parts) {
            const runtime::geom::Rectangle b = part->getBounds(s.get());
            EXPECT_GE(b.x, 0) << w << " x " << h;
            EXPECT_LE(b.x + b.width, w) << w << " x " << h;
        }
    }
}

// The species' name stands inside the description panel's frame, clear of
// its left edge, and starts where the description does, for the longest
// name as for a short one.
TEST(SpeciesViewer, TheNameStandsInsideThePanelAlignedWithTheDescription) {
    for (const auto& species : {Species::Duduz(), Species::TerranDirectorate()}) {
        SCOPED_TRACE(species->name);
        auto s = sheet(species);
        draw(*s);
        const runtime::geom::Rectangle name = s->nameText()->textBounds();
        const runtime::geom::Rectangle text = s->descriptionText()->textBounds();
        const double nameLeft = s->nameText()->x() + name.x;
        const double textLeft = s->descriptionText()->x() + text.x;
        EXPECT_GE(nameLeft, SpeciesViewerScreenSprite::NAME_EDGE_OFFSET + 8);
        EXPECT_NEAR(nameLeft, textLeft, 3);
        EXPECT_LE(nameLeft + name.width, SpeciesViewerScreenSprite::NAME_EDGE_OFFSET + 360 - 10);
        EXPECT_GE(s->nameText()->y() + name.y, SpeciesViewerScreenSprite::NAME_TOP_OFFSET + 8);
        EXPECT_LE(s->nameText()->y() + name.bottom(), s->descriptionText()->y() + text.y);
    }
}

// The cards idle on the frame clock until the sheet stops them.
TEST(SpeciesViewer, StopAnimationsTakesTheCardsOffTheFrameClock) {
    auto s = sheet(Species::Dazero());
    auto& clock = engine::animation::AnimationClock::main();
    for (const auto& card : s->fleetCards()) EXPECT_TRUE(clock.contains(card->juggler().get()));
    s->stopAnimations();
    for (const auto& card : s->fleetCards()) EXPECT_FALSE(clock.contains(card->juggler().get()));
    s->stopAnimations();
}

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
    viewer->setSkeletonFolder(displaytest::builtSkeletonFolder());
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
    // The old cards stop idling; the new ones idle.
    for (const auto& card : first->fleetCards()) {
        EXPECT_FALSE(engine::animation::AnimationClock::main().contains(card->juggler().get()));
    }
    for (const auto& card : second->fleetCards()) {
        EXPECT_TRUE(engine::animation::AnimationClock::main().contains(card->juggler().get()));
    }

    second->backButton()->dispatchNotice(triggered);
    s.frames(8);
    s.advance(0.5);
    s.frames(2);
    EXPECT_EQ(s.navigator->screenCount(), 1);
}

// The sheet as a person sees it: look at tests/tavimore/display/reference/species_viewer_dazero.png.
TEST(SpeciesViewer, Screenshot) {
    // The menu space itself: 1024 × 745.
    enginetest::PixelScene scene(1024, 745, 0x02040A);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto assets = sheetAssets();
    auto display = std::make_shared<tavimore::display::navigation::TavimoreScreenNavigatorSprite>(1.0, assets);
    scene.root->addChild(display);
    auto s = sheet(Species::Dazero(), assets);
    s->updateLayout(1024, 745);
    display->addChild(s);
    settleSharedTweens();
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "species_viewer_dazero", 8, 200,
                                             "tavimore/display/reference"));
}

// On the short screen of a wide device the bottom row of cards spreads wider.
TEST(SpeciesViewer, ScreenshotWide) {
    enginetest::PixelScene scene(1366, 768, 0x02040A);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto assets = sheetAssets();
    auto display = std::make_shared<tavimore::display::navigation::TavimoreScreenNavigatorSprite>(1.0, assets);
    scene.root->addChild(display);
    auto s = std::make_shared<SpeciesViewerScreenSprite>(Species::Zadur(), 1.0, assets, sheetTexts(),
                                                         displaytest::builtSkeletonFolder(), 7.0);
    s->updateLayout(1366, 768);
    display->addChild(s);
    settleSharedTweens();
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "species_viewer_zadur_wide", 8, 200,
                                             "tavimore/display/reference"));
}
