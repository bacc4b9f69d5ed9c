/*
 * Checks where the item info popup puts its leader line and texts for a technology or ship part
 * tile, then compares a rendered picture with a reference. Small builders make the popup, the
 * tiles and the model data; the geometry tests place a tile, pass it to a setup call and read the
 * lines and fields back in the popup's coordinates. A tile must be placed and scaled before the
 * setup call, because the lines are derived from its bounds. The expected values share one scheme:
 * a diagonal 30 long, 30 degrees off the vertical, then a horizontal line running to 200 from the
 * far side edge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/popups/ItemInfoPopupDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/display/support/MenuPopupTexts.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipPartFactory.h"

using tavimore::display::game::ui::popups::ItemInfoPopupDisplay;
using tavimore::display::game::ui::ships::components::ShipPartDisplay;
using tavimore::display::game::ui::technology::components::ResearchedTechnologyDisplay;
using tavimore::display::game::ui::technology::components::UnresearchedTechnologyDisplay;
using namespace tavimore::model;

namespace {

constexpr uint32_t kClear = 0x05070D;
constexpr const char* kReferences = "tavimore/display/reference";

// Stands in for the game model: its supply of ship parts.
class PartSupply {
public:
    // The factory is needed only while constructing; the list it returns is kept for the life of
    // the object, and both lookups below read from it.
    PartSupply() {
        auto factory = quandrel::core::Node::create<ship::ShipPartFactory>();
        _supply = factory->shipPartsForGameType(GameType::Standard(), false);
    }
    ship::ShipPartPtr shipPartForName(const std::string& name) const {
        return ship::ShipPartFactory::shipPartWithName(name, *_supply);
    }
    // The index goes straight to the list, so it must lie within it; the tests here use 0.
    ship::ShipPartPtr at(int32_t i) const { return _supply->at(i); }

private:
    orvik::collection::TypedListPtr<ship::ShipPart> _supply;
};

// The deck is built on the first call and then shared by the tests of one process, so
// technology(0) is the same entry throughout a run. A test that changed it would affect the tests
// after it.
research::technology::TechnologyPtr technology(int32_t index) {
    static const auto deck = quandrel::core::Node::create<research::technology::TechnologyFactory>()
                                 ->createStandardTechnologies();
    return deck->at(index);
}

// The size has to be set before a setup call, since text positions count from it: a width of 1100
// puts the right-hand texts' edge at 1100 - 200 = 900.
std::shared_ptr<ItemInfoPopupDisplay> popup(double w, double h) {
    auto p = std::make_shared<ItemInfoPopupDisplay>(displaytest::popupAssets(), displaytest::menuPopupTexts());
    p->setW(w);
    p->setH(h);
    return p;
}

// The icon is the path below the symbols folder, group included: "military/neutron-bombs" loads
// ui/technology/symbols/military/neutron-bombs.
std::shared_ptr<ResearchedTechnologyDisplay> researchedTile(const std::string& icon) {
    auto art = displaytest::hudArt();
    return std::make_shared<ResearchedTechnologyDisplay>(
        art->texture("ui/technology/frame"), art->texture("ui/technology/symbols/" + icon),
        art->texture("ui/technology/dot"), nullptr, 0, 0, art->font("tavimore_18pt"));
}

std::shared_ptr<UnresearchedTechnologyDisplay> researchTile(const std::string& icon) {
    auto art = displaytest::hudArt();
    auto tile = std::make_shared<UnresearchedTechnologyDisplay>(
        art->texture("ui/technology/frame"), art->texture("ui/technology/symbols/" + icon),
        art->texture("ui/technology/glow"), art->texture("ui/technology/dot"),
        art->texture("ui/technology/number_background"), art->font("hero_digits_11pt"),
        art->font("hero_glow_digits_11pt"));
    tile->setResearchCost(8, 4);
    return tile;
}

// The ship part test takes this tile to be 33 by 33, half of which is the 16.5 in its sums.
std::shared_ptr<ShipPartDisplay> partTile(const std::string& symbol) {
    auto art = displaytest::hudArt();
    auto tile = std::make_shared<ShipPartDisplay>(art->texture("ui/ships/background_default_part"),
                                                  art->texture("ui/ships/parts/normal/" + symbol),
                                                  art->texture("ui/ships/background_glow"));
    tile->setGlowVisible(false);
    return tile;
}

// Uses EXPECT rather than ASSERT, so one wrong side still lets the other three be reported.
void expectBox(const runtime::geom::Rectangle& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.width, w);
    EXPECT_DOUBLE_EQ(r.height, h);
}

}  // namespace

TEST(ItemInfoPopup, AResearchedTechnologyLeadsUpAndRightToTextsEndingAtTheRightMargin) {
    PartSupply model;
    auto info = popup(1100, 768);
    auto tile = researchedTile("military/neutron-bombs");
    // Frame from x 40 to 120 and y 300 to 380.
    const auto frame = tile->frameImage()->getBounds(tile.get());
    tile->setScaleX(80 / frame.width);
    tile->setScaleY(80 / frame.height);
    // The frame's own offset is scaled along with the tile, so it is taken off after scaling. With
    // a frame.x of -4 and a scale of 0.5 the tile would go to 42, and the frame's left edge to 42
    // - 2 = 40.
    tile->setPosition(40 - frame.x * tile->scaleX(), 300 - frame.y * tile->scaleY());
    info->setupInfoForResearchedTechnology(*technology(0), model, tile);
    const auto b = tile->getBounds(info.get());
    // The numbers below rest on this placement, so a miss ends the test here. It also shows that
    // the whole tile, not just its frame, is 80 wide.
    ASSERT_NEAR(b.x, 40, 1e-9);
    ASSERT_NEAR(b.width, 80, 1e-9);
    ASSERT_NEAR(b.y, 300, 1e-9);

    const auto& diagonal = info->diagonalLine();
    // The diagonal starts at the tile's middle, 40 + 80 / 2 = 80, and 11 below its top edge, 300 +
    // 11 = 311.
    EXPECT_NEAR(diagonal->x(), 80, 1e-9);
    EXPECT_NEAR(diagonal->y(), 311, 1e-9);
    // The line is 30 long between its ends and overhangs each by 4, giving 38.
    EXPECT_NEAR(diagonal->layoutWidth(), 38, 1e-9);
    // Directions are counted clockwise from straight up, while an unrotated line points right,
    // hence the quarter turn taken off.
    EXPECT_NEAR(diagonal->rotation(), M_PI / 6 - M_PI / 2, 1e-12);
    const auto& line = info->horizontalLine();
    // The horizontal line begins where the diagonal ends: x is 80 + 30 * sin(30°) = 95, and y is
    // 311 - 30 * cos(30°), about 285.019, which is why y has a wider tolerance.
    EXPECT_NEAR(line->x(), 95, 1e-9);
    EXPECT_NEAR(line->y(), 285.02, 0.005);
    const auto lb = line->getBounds(info.get());
    // The same overhang of 4 applies here: 95 - 4 = 91 on the left and 900 + 4 = 904 on the right.
    EXPECT_NEAR(lb.x, 91, 1e-9);
    EXPECT_NEAR(lb.x + lb.width, 904, 1e-9);
    EXPECT_NEAR(info->nameField()->x(), 900, 1e-9);
    EXPECT_NEAR(info->descriptionField()->x(), 900, 1e-9);
    EXPECT_EQ(info->nameField()->hAlign(), engine::text::HAlign::Right);
    // The name's bottom 4 above the line, the description's top on it.
    const auto name = info->nameField()->getBounds(info.get());
    EXPECT_NEAR(name.y + name.height, line->y() - 4, 1e-9);
    EXPECT_NEAR(name.x + name.width, 900, 1e-9);
    EXPECT_NEAR(info->descriptionField()->getBounds(info.get()).y, line->y(), 1e-9);
    EXPECT_FALSE(info->nameField()->text().empty());
    EXPECT_FALSE(info->descriptionField()->text().empty());
    // The copy is drawn on top.
    EXPECT_EQ(info->getChildAt(info->numChildren() - 1), tile);
}

TEST(ItemInfoPopup, AnUnresearchedTechnologyLeadsDownAndRightFromItsBottom) {
    PartSupply model;
    auto info = popup(1024, 768);
    auto tile = researchTile("military/neutron-bombs");
    tile->setPosition(30, 120);
    info->setupInfoForUnresearchedTechnology(*technology(0), model, tile);
    const auto b = tile->getBounds(info.get());
    // The anchor is 11 inside the bottom edge here, mirroring the 11 inside the top edge of a
    // researched tile. The diagonal then goes down, so its vertical part, 30 * cos(30°), is added
    // instead of subtracted.
    EXPECT_NEAR(info->diagonalLine()->y(), b.y + b.height - 11, 1e-9);
    EXPECT_NEAR(info->horizontalLine()->x(), b.x + b.width / 2 + 15, 1e-9);
    EXPECT_NEAR(info->horizontalLine()->y(), b.y + b.height - 11 + 30 * std::cos(M_PI / 6), 1e-9);
    EXPECT_NEAR(info->nameField()->x(), 1024 - 200, 1e-9);
}

TEST(ItemInfoPopup, ShipPartsLeadLeftFromTheirTopWhenLowAndFromTheirBottomOtherwise) {
    PartSupply model;
    struct Case {
        double centreY;
        bool fromTop;
    };
    // The rows at 351 and 350 pin the switch-over: a tile centred at 350 or above it on the screen
    // leads from its bottom, one centred at 351 from its top. Each row gets a fresh popup and
    // tile, because a setup call puts the tile into its popup.
    for (const Case c : {Case{351, true}, Case{350, false}, Case{120, false}}) {
        SCOPED_TRACE(c.centreY);
        auto info = popup(1024, 768);
        auto tile = partTile("ion-cannon");
        tile->setPosition(900, c.centreY - 16.5);
        info->setupInfoForShipPart(*model.at(0), tile);
        // Ship parts anchor on the edge itself, without the inset of 11. For 351 that is 351 -
        // 16.5 = 334.5, for 350 it is 350 + 16.5 = 366.5.
        const double anchorY = c.fromTop ? c.centreY - 16.5 : c.centreY + 16.5;
        const double bearing = c.fromTop ? 11 * M_PI / 6 : 7 * M_PI / 6;
        EXPECT_NEAR(info->diagonalLine()->x(), 916.5, 1e-9);
        EXPECT_NEAR(info->diagonalLine()->y(), anchorY, 1e-9);
        // The rotation is expected unwrapped: for the upward case it is 11π/6 - π/2 = 4π/3, which
        // is more than π, so folding it into a half-turn range would fail here.
        EXPECT_NEAR(info->diagonalLine()->rotation(), bearing - M_PI / 2, 1e-12);
        const double ex = 916.5 - 15;
        // Going up-left from 334.5 ends at about 308.52; going down-left from 366.5 the cosine is
        // negative, so the end lies lower, at about 392.48.
        const double ey = anchorY - 30 * std::cos(bearing);
        // On this side the line's origin is its far left end at 200, not the end of the diagonal;
        // it stretches right to ex, 901.5, plus the overhang.
        EXPECT_NEAR(info->horizontalLine()->x(), 200, 1e-9);
        EXPECT_NEAR(info->horizontalLine()->y(), ey, 1e-9);
        const auto lb = info->horizontalLine()->getBounds(info.get());
        EXPECT_NEAR(lb.x, 196, 1e-9);
        EXPECT_NEAR(lb.x + lb.width, ex + 4, 1e-9);
        EXPECT_NEAR(info->nameField()->x(), 200, 1e-9);
        EXPECT_EQ(info->descriptionField()->hAlign(), engine::text::HAlign::Left);
        EXPECT_FALSE(info->nameField()->text().empty());
    }
}

TEST(ItemInfoPopup, TheBoxStartsAtTheOriginAndTheHostSetsItsSize) {
    auto info = std::make_shared<ItemInfoPopupDisplay>(displaytest::popupAssets(), displaytest::menuPopupTexts());
    expectBox(info->getBounds(info.get()), 0, 0, 1036, 780);
    EXPECT_EQ(info->backgroundDisplay(), nullptr);
    auto parent = std::make_shared<engine::displaylist::Sprite>();
    parent->addChild(info);
    info->setPosition(0, 20);
    // Moving the popup shows up only in the parent's coordinates; in its own the box still begins
    // at 0, 0.
    expectBox(info->getBounds(parent.get()), 0, 20, 1036, 780);
    info->setW(1100);
    info->setH(700);
    expectBox(info->getBounds(info.get()), 0, 0, 1100, 700);
    // Alignment is passed as text, and a name the layout does not know has to raise an error
    // rather than fall back to a side.
    EXPECT_ERROR(info->layoutTexts("centre"), runtime::error::ArgumentError, "unsupported hAlign:centre");
}

// Look at tests/tavimore/display/reference/item_info_popup.png: a
// researched technology at the left with its line up and right to its name
// and description, and a ship part at the right, low on the screen, with its
// line up and left to its texts from x 200.
TEST(ItemInfoPopupScreenshot, ATechnologyAndAShipPart) {
    enginetest::PixelScene scene(1024, 768, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    PartSupply model;
    auto tech = popup(1024, 768);
    auto tile = researchTile("military/neutron-bombs");
    // This is the unresearched kind of tile, whose line leads down and right from near its bottom.
    tile->setPosition(20, 140);
    scene.root->addChild(tech);
    tech->setupInfoForUnresearchedTechnology(*technology(0), model, tile);
    auto part = popup(1024, 768);
    auto partCopy = partTile("ion-cannon");
    // The centre is at 600 + 16.5 = 616.5, past the switch-over at 350, so the line leaves from
    // the top edge and ends near y 574.
    partCopy->setPosition(930, 600);
    scene.root->addChild(part);
    part->setupInfoForShipPart(*model.at(0), partCopy);
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "item_info_popup", 8, 60, kReferences));
}
