/*
 * Draws the side panels and their single tiles into an offscreen scene and compares the captured
 * picture with a stored reference image. Each test opens its scene first and skips, giving the
 * reason, when none is available. It then loads the art, builds and places the displays, hangs
 * them under the scene root, captures, compares and finally empties the root. Whole panels get
 * their content from the shared fill helpers, while the tile test builds its pieces through local
 * lambdas, so that one call describes one state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/game/ui/diplomacy/components/DiplomacyDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/display/support/MidGamePanels.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::ui::diplomacy::components::DiplomacyDisplay;
using tavimore::display::game::ui::ships::ShipsPanelDisplay;
using tavimore::display::game::ui::ships::components::ShipPartDisplay;
using tavimore::display::game::ui::technology::ResearchTrackDisplay;
using tavimore::display::game::ui::technology::TechnologyTrackDisplay;
using tavimore::display::game::ui::technology::components::ResearchedTechnologyDisplay;
using tavimore::display::game::ui::technology::components::UnresearchedTechnologyDisplay;
using tavimore::model::Species;
using tavimore::model::research::technology::TechnologyCategory;
using tavimore::model::ship::ShipType;

namespace {

constexpr uint32_t kClear = 0x060A18;
// Folder passed to every comparison here. The image name given beside it has to differ between
// tests, or two of them would be held against the same picture.
constexpr const char* kReferences = "tavimore/display/reference";

}  // namespace

// The side panels of a player in the middle of a game: the research track
// while a technology is being picked (glowing tiles, dimmed tiles without
// copies), the player's technology track, and the ships panel with its
// spare parts and four blueprints while a part is dragged.
TEST(HudPanelsScreenshot, TheShipsPanelAndTheTracksOfAMidGamePlayer) {
    enginetest::PixelScene scene(970, 540, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    tavimore::display::game::tween::PulseTween::instance().advanceTime(
        2.5 - tavimore::display::game::tween::PulseTween::instance().time());
    auto art = displaytest::hudArt();
    auto texts = displaytest::hudTexts();
    // The panels take the art and texts by reference, so both are created before the first panel
    // and stay in scope until the end of the test.
    auto research = std::make_shared<ResearchTrackDisplay>(*art, *texts);
    research->setPosition(10, 14);
    displaytest::fillResearch(*research);
    scene.root->addChild(research);
    auto technologies = std::make_shared<TechnologyTrackDisplay>(*art, *texts);
    technologies->setPosition(10, 290);
    displaytest::fillTechnologies(*technologies);
    scene.root->addChild(technologies);
    auto ships = std::make_shared<ShipsPanelDisplay>(*art, *texts);
    // The ships panel starts at x 536, right of the two tracks stacked at x 10, so one 970 by 540
    // picture covers all three.
    ships->setPosition(536, 12);
    displaytest::fillShips(*ships);
    scene.root->addChild(ships);

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "hud_panels", 8, 60, kReferences));
    // Locals are destroyed in reverse order, the scene last. Emptying the root here lets go of the
    // panels while the art and texts they were built from are still held.
    scene.root->removeChildren();
}

// The tiles on their own: research tiles (buyable, without copies,
// disabled), technology track slots (with and without badge, empty), part
// tiles (basic, custom, dimmed, empty) and relation slots in each state.
TEST(HudPanelsScreenshot, TilesAndRelationSlots) {
    enginetest::PixelScene scene(560, 220, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    auto art = displaytest::hudArt();
    auto tex = [&](const std::string& name) { return art->texture(name); };
    // Builds a research tile from the shared textures; the icon is the tail of a path, so
    // "nano/orbital" loads "ui/technology/symbols/nano/orbital". The icon must not be null here,
    // as it is appended without a check. The cost is the same for each tile, which leaves count,
    // enabled state and dots as the differences in the picture.
    auto research = [&](const char* icon, int count, bool enabled, int dots) {
        auto tile = std::make_shared<UnresearchedTechnologyDisplay>(
            tex("ui/technology/frame"), tex(std::string("ui/technology/symbols/") + icon), tex("ui/technology/glow"),
            tex("ui/technology/dot"), tex("ui/technology/number_background"), art->font("hero_digits_11pt"),
            art->font("hero_glow_digits_11pt"));
        tile->setCount(count);
        tile->setEnabled(enabled);
        tile->setDotCount(dots);
        tile->setResearchCost(8, 4);
        return tile;
    };
    // Builds a technology track slot. A null icon stands for an empty slot: it gets no symbol
    // texture and is disabled as well. The null check has to come before the path is joined,
    // because a null pointer cannot be appended to a string. Without the vp flag the badge texture
    // is null.
    auto researched = [&](const char* icon, bool vp, int value, int dots) {
        auto tile = std::make_shared<ResearchedTechnologyDisplay>(
            tex("ui/technology/frame"), icon ? tex(std::string("ui/technology/symbols/") + icon) : nullptr,
            tex("ui/technology/dot"), vp ? tex("ui/technology/vp") : nullptr, 0, value, art->font("tavimore_18pt"));
        tile->setDotCount(dots);
        tile->setEnabled(icon != nullptr);
        return tile;
    };
    // Two tile classes share this row, hence the vector of their common base. The orbital tile is
    // disabled although it has a copy left, which keeps that case apart from the quantum grid tile
    // with a count of 0. The last slot has no icon but still a badge with the value 5.
    std::vector<std::shared_ptr<engine::displaylist::DisplayObject>> row1{
        research("military/plasma-cannon", 3, true, 2), research("grid/quantum-grid", 0, false, 0),
        research("nano/orbital", 1, false, 5),          researched("grid/fusion-source", false, 0, 2),
        researched("nano/monolith", true, 3, 8),        researched(nullptr, true, 5, 0),
    };
    for (size_t i = 0; i < row1.size(); ++i) {
        // Tiles sit 70 apart, so the sixth starts at 12 + 70 * 5 = 362 and leaves the area from x
        // 440 to the part tiles.
        row1[i]->setPosition(12 + 70 * static_cast<double>(i), 10);
        scene.root->addChild(row1[i]);
    }
    // Builds a part tile with its glow switched off. A null symbol gives the empty tile, and an
    // alpha below 1 gives the dimmed one.
    auto part = [&](const char* background, const char* symbol, double alpha) {
        auto tile = std::make_shared<ShipPartDisplay>(
            tex(std::string("ui/ships/") + background),
            symbol ? tex(std::string("ui/ships/parts/normal/") + symbol) : nullptr, tex("ui/ships/background_glow"));
        tile->setGlowVisible(false);
        tile->setAlpha(alpha);
        return tile;
    };
    std::vector<std::shared_ptr<engine::displaylist::DisplayObject>> parts{
        part("background_default_part", "ion-cannon", 1),
        part("background_custom_part", "plasma-missile", 1),
        part("background_custom_part", "axion-computer", 0.4),
        part("background_custom_part", nullptr, 1),
    };
    for (size_t i = 0; i < parts.size(); ++i) {
        // Lays the parts out two to a row. The division is done on whole numbers before the cast,
        // so index 3 lands in column 1 of row 1, at x 485 and y 59; casting first would put it one
        // and a half rows down.
        parts[i]->setPosition(440 + 45 * static_cast<double>(i % 2), 14 + 45 * static_cast<double>(i / 2));
        scene.root->addChild(parts[i]);
    }
    // The flags pick the outlines a slot is built with, and a null texture leaves that outline
    // out. Fonts and edge are the same for every slot.
    auto slot = [&](bool ambassador, bool vp) {
        return std::make_shared<DiplomacyDisplay>(
            tex("ui/thin_edge"), ambassador ? tex("ui/diplomacy/outline/ambassador") : nullptr,
            vp ? tex("ui/diplomacy/outline/vp") : nullptr, art->font("tavimore_23pt"), art->font("tavimore_18pt"));
    };
    auto empty = slot(true, true);
    auto hidden = slot(true, true);
    // This slot gets the victory point image but no value, while the next one also gets setVP(3),
    // so the pair covers a tile without and with its number.
    hidden->setVpImage(tex("ui/diplomacy/vp"));
    auto shown = slot(false, true);
    shown->setVpImage(tex("ui/diplomacy/vp"));
    shown->setVP(3);
    auto ambassador = slot(true, false);
    ambassador->setAmbassadorImage(tex("ui/species/ambassadors/vedeviz"), tex("ui/vp"));
    // Unlike the slot before it, which has only the ambassador outline, this one is built with
    // both outlines and then given an ambassador.
    auto taken = slot(true, true);
    taken->setAmbassadorImage(tex("ui/species/ambassadors/terran_federation"), tex("ui/vp"));
    std::vector<std::shared_ptr<DiplomacyDisplay>> slots{empty, hidden, shown, ambassador, taken};
    for (size_t i = 0; i < slots.size(); ++i) {
        // The relation slots form a row of their own at y 140, below the tiles, with the fifth at
        // x 20 + 80 * 4 = 340.
        slots[i]->setPosition(20 + 80 * static_cast<double>(i), 140);
        scene.root->addChild(slots[i]);
    }

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "hud_tiles", 8, 40, kReferences));
    scene.root->removeChildren();
}

// The same panels collapsed: the windows and the show buttons, on the edge
// that stays on screen while the panel is slid away.
TEST(HudPanelsScreenshot, CollapsedPanelsShowTheirShowButtons) {
    enginetest::PixelScene scene(970, 540, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    auto art = displaytest::hudArt();
    auto texts = displaytest::hudTexts();
    auto research = std::make_shared<ResearchTrackDisplay>(*art, *texts);
    // Positions and canvas size match the test of the open panels, so the two reference images can
    // be compared directly.
    research->setPosition(10, 14);
    displaytest::fillResearch(*research);
    // Collapsing comes after filling, so the picture shows a panel that already holds content
    // being put away.
    research->setHidden(true);
    scene.root->addChild(research);
    auto technologies = std::make_shared<TechnologyTrackDisplay>(*art, *texts);
    technologies->setPosition(10, 290);
    // The technology track is collapsed without being filled, unlike the other two panels.
    technologies->setHidden(true);
    scene.root->addChild(technologies);
    auto ships = std::make_shared<ShipsPanelDisplay>(*art, *texts);
    ships->setPosition(536, 12);
    displaytest::fillShips(*ships);
    ships->setHidden(true);
    scene.root->addChild(ships);

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "hud_panels_collapsed", 8, 60, kReferences));
    scene.root->removeChildren();
}
