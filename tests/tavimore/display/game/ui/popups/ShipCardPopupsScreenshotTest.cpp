/*
 * The build, move, fleet and special fleet popups are filled with fixed sample data and checked in
 * two ways. shipCardPopups builds them with their places, using fillCard and blueprintOf for the
 * cards that belong to a ship type. One test draws each popup alone into a recorded frame and
 * looks at the draw calls; the other places all four in one scene and compares the picture with
 * the reference. Both use the same data, so a change to it affects both tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/game/ui/popups/BuildPopupDisplay.h"
#include "tavimore/display/game/ui/popups/MovePopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerFleetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SpecialFleetInfoPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::ui::PopupDisplay;
using tavimore::display::game::ui::popups::BuildPopupDisplay;
using tavimore::display::game::ui::popups::MovePopupDisplay;
using tavimore::display::game::ui::popups::PlayerFleetInfoPopupDisplay;
using tavimore::display::game::ui::popups::ShipCardsPopupDisplay;
using tavimore::display::game::ui::popups::SpecialFleetInfoPopupDisplay;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

namespace {

constexpr uint32_t kClear = 0x05070D;
constexpr const char* kReferences = "tavimore/display/reference";

// One blueprint as the popup controller passes it.
struct Blueprint {
    std::vector<std::string> stats;  // initiative, computer, shield, hull, move, source
    // Stays apart from the "initiative" entry in stats: that one is shown as text, this one sets
    // the number of initiative pips.
    int32_t baseInitiative;
    // Parts added through addPredefinedShipPart, which don't count as ship parts on the card.
    std::vector<std::string> fixed;
    // Each pair goes unchanged to addShipPart, in this order.
    std::vector<std::pair<std::string, bool>> slots;
};

// The rows stand in the order of ShipType's index: interceptor, cruiser, dreadnought, starbase.
// The table is static, so the returned reference stays valid after the call.
const Blueprint& blueprintOf(const ShipType& type) {
    static const std::vector<Blueprint> blueprints{
        {{"2", "0", "0", "0", "1", "3/3"},
         2,
         {"3-source"},
         {{"ion-cannon", true}, {"nuclear-drive", true}, {"[dummy]", false}, {"plasma-cannon", false}}},
        {{"1", "1", "0", "1", "1", "3/4"},
         1,
         {"1-source"},
         {{"ion-cannon", true},
          {"electron-computer", true},
          {"hull", true},
          {"nuclear-drive", true},
          {"[dummy]", false},
          {"gauss-shield", false}}},
        {{"0", "0", "0", "2", "1", "3/5"},
         0,
         {"5-source"},
         {{"ion-cannon", true},
          {"ion-cannon", true},
          {"hull", true},
          {"hull", true},
          {"nuclear-drive", true},
          {"electron-computer", true},
          {"[dummy]", false},
          {"[dummy]", false}}},
        {{"4", "1", "0", "2", "0", "1/5"},
         4,
         {"5-source"},
         {{"ion-cannon", true}, {"hull", true}, {"electron-computer", true}, {"[dummy]", false}, {"[dummy]", false}}},
    };
    return blueprints[static_cast<size_t>(type.index())];
}

// Taking the base class lets one function fill the build, move and fleet popups alike. The popup
// must have a card for the type, so the move popup can't be given a starbase.
void fillCard(ShipCardsPopupDisplay& popup, const ShipType& type, int32_t count) {
    const Blueprint& b = blueprintOf(type);
    // Three interceptors read "x3/8", one starbase "x1/4".
    popup.setCount(type, "x" + std::to_string(count) + "/" + (type.index() == 3 ? "4" : "8"));
    popup.setDefaultInitiative(type, b.baseInitiative);
    // The order must match that of Blueprint::stats, since both are read with the same index.
    const char* names[] = {"initiative", "computer", "shield", "hull", "move", "source"};
    for (size_t i = 0; i < 6; ++i) {
        // A stat of "0" is passed with a false flag; the source at index 5 is passed with true
        // whatever its text. For the cruiser, shield "0" gives false and source "3/4" gives true.
        popup.setStat(type, names[i], b.stats[i], i == 5 || b.stats[i] != "0");
    }
    for (const auto& part : b.fixed) popup.addPredefinedShipPart(type, part);
    for (const auto& slot : b.slots) popup.addShipPart(type, slot.first, slot.second);
}

// x and y are used only by the picture test; the drawing test leaves each popup where it was
// built.
struct Placed {
    std::shared_ptr<PopupDisplay> popup;
    double x, y;
};

std::vector<Placed> shipCardPopups() {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    auto build = std::make_shared<BuildPopupDisplay>(*Species::TerranRepublic(), assets, texts);
    // Indexed by ship type, like the blueprints.
    const char* costs[] = {"3", "5", "8", "3"};
    for (const auto& type : ShipType::all()) {
        fillCard(*build, *type, type->index() == 0 ? 3 : 1);
        build->setCost(*type, costs[type->index()]);
    }
    // Materials for an interceptor and a cruiser; no starbase technology yet.
    build->setEnabled(*ShipType::Dreadnought(), false);
    build->setEnabled(*ShipType::Starbase(), false);
    build->setOrbitalCost("4");
    build->setMonolithCost("10");
    build->setMonolithEnabled(false);

    auto move = std::make_shared<MovePopupDisplay>(*Species::Vedeviz(), assets, texts);
    // Only the first three types, because the move popup has no starbase card and would throw a
    // RangeError for it.
    for (size_t i = 0; i < 3; ++i) {
        const auto& type = *ShipType::all()[i];
        fillCard(*move, type, i == 2 ? 0 : 2);
        // Distances 1, 2 and 3 bring both wordings into the picture, "moves 1 sector" and "moves
        // up to 2 sectors".
        move->setMoveDistance(type, static_cast<int32_t>(i) + 1);
    }
    move->setEnabled(*ShipType::Dreadnought(), false);

    auto fleet = std::make_shared<PlayerFleetInfoPopupDisplay>("Zoë", *Species::Zadur(), assets, texts);
    // Even indexes, the interceptor and the dreadnought, get two ships; the cruiser and the
    // starbase get none and are faded.
    for (const auto& type : ShipType::all()) {
        fillCard(*fleet, *type, type->index() % 2 == 0 ? 2 : 0);
        fleet->setEnabled(*type, type->index() % 2 == 0);
    }

    auto special = std::make_shared<SpecialFleetInfoPopupDisplay>("G.C.D.S.", "Quantity: 1", assets, texts);
    for (const auto& [stat, value] : std::vector<std::pair<const char*, const char*>>{{"initiative", "0"},
                                                                                      {"computer", "1"},
                                                                                      {"shield", "0"},
                                                                                      {"hull", "7"},
                                                                                      {"move", "0"},
                                                                                      {"source", "0/0"}}) {
        // The value "0/0" is not the same text as "0", so the source still gets a true flag.
        special->setStat(stat, value, std::string(value) != "0");
    }
    for (const char* part : {"ion-cannon", "ion-cannon", "ion-cannon", "ion-cannon", "electron-computer"}) {
        special->addShipPart(part, true);
    }
    special->setGCDSIcon();
    // The places leave gaps of 10. The build popup is 872 by 576, so its neighbour starts at 10 +
    // 872 + 10 = 892 and the second row at 10 + 576 + 10 = 596.
    return {{build, 10, 10}, {move, 892, 10}, {fleet, 10, 596}, {special, 892, 596}};
}

}  // namespace

TEST(ShipCardPopupsDrawing, EachPopupDrawsItsFrameFirstInAFewCalls) {
    for (const Placed& p : shipCardPopups()) {
        // Large enough for the biggest popup, 872 by 576.
        enginetest::RecordedFrame frame(880, 600);
        frame.draw(*p.popup);
        const auto log = frame.renderer.drawLog();
        // Stops the test before front() is called on an empty log, which would be undefined.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().rfind("draw GLOW_PANEL_BG", 0), 0u) << log.front();
        // Limits the draw calls of each popup, so cards that stopped sharing batches would show up
        // here.
        EXPECT_LE(log.size(), 24u);
    }
}

// Look at tests/tavimore/display/reference/ship_card_popups.png: the build
// choice (dreadnought, starbase and monolith unavailable), the move choice
// (dreadnought absent), a fleet with cruisers and starbases absent, and the
// galactic centre's defence.
TEST(ShipCardPopupsScreenshot, BuildMoveAndFleetInformation) {
    // The move popup ends at 892 + 452 = 1344 and the fleet popup at 596 + 478 = 1074; 10 more on
    // each side gives the scene's size.
    enginetest::PixelScene scene(1354, 1084, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    for (const Placed& p : shipCardPopups()) {
        p.popup->setPosition(p.x, p.y);
        scene.root->addChild(p.popup);
    }
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "ship_card_popups", 8, 60, kReferences));
}
