/*
 * Checks the layout, state and drawing cost of the generic and the ship data card by reading their
 * child objects. Setters fill a card, validate() places its parts, and the expected positions are
 * then compared in the card's own coordinates. Small helpers load the texts, build a laid-out ship
 * card and measure a child. Most numbers follow from the 400 × 148 card size, the alignment and
 * the number of tiles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/GenericDataDisplay.h"
#include "tavimore/display/components/ShipDataDisplay.h"
#include "tavimore/display/support/CardAssets.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using namespace tavimore::display::components;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

namespace {

// Callers keep the returned pointer in a local while they use the card, because the card's
// constructor takes the service by reference.
std::shared_ptr<tavimore::locale::LocaleService> shipTexts() {
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    texts->loadBundle("en_US", "ship_ui");
    return texts;
}

// Measures an object in its parent's coordinates. For a direct child of a card this means card
// coordinates, with scaling and pivot already applied.
runtime::geom::Rectangle box(const engine::displaylist::DisplayObject& o) {
    return o.getBounds(o.parent());
}

// Builds a ship card with the wanted number of tiles and validates it last, so callers can read
// positions right away. A change made to the card afterwards may need another validate().
std::shared_ptr<ShipDataDisplay> shipCard(const char* align, int tiles, const engine::assets::AssetStore& store,
                                          const tavimore::locale::LocaleService& texts) {
    auto card = std::make_shared<ShipDataDisplay>(align, "Interceptor", "x1/4", store, texts);
    card->setShipIcon(*ShipType::Interceptor(), *Species::TerranRepublic());
    // Tiles alternate between two parts, starting with the cannon, so three tiles are cannon,
    // hull, cannon.
    for (int i = 0; i < tiles; ++i) card->addShipPart(i % 2 ? "hull" : "ion-cannon", i == 0);
    card->validate();
    return card;
}

}  // namespace

TEST(GenericDataDisplay, AlignmentMirrorsThePictureAndPlacesTheTexts) {
    auto store = displaytest::dataDisplayTestAssets();
    GenericDataDisplay left("left", *store);
    GenericDataDisplay right("right", *store);
    // Both alignments run through the same steps first; what differs between them is checked after
    // the loop.
    for (GenericDataDisplay* card : {&left, &right}) {
        card->setName("Orbital");
        card->setCount("x0");
        card->setImage(store->texture("ui/popup/build/orbital"));
        // The setters do not lay the card out themselves, so positions are read after validate().
        EXPECT_FALSE(card->layoutValid());
        card->validate();
        EXPECT_TRUE(card->layoutValid());
        // The card reports its declared size although the name field sticks out, starting at y -16
        // and being as wide as the card but shifted by 10.
        EXPECT_EQ(displaytest::xywh(card->getBounds(card)), (std::array<double, 4>{0, 0, 400, 148}));
        EXPECT_EQ(card->image()->blendMode(), engine::render::BlendMode::Add);
        EXPECT_EQ(card->nameField()->boxHeight(), 48);
        EXPECT_EQ(card->countField()->boxHeight(), 30);
        EXPECT_EQ(card->nameField()->color(), 0x87D9F8u);
    }
    // "left": texts from x 10 (count 12), the picture mirrored in the right-hand 165 points.
    EXPECT_EQ(displaytest::xywh(box(*left.nameField())), (std::array<double, 4>{10, -16, 400, 48}));
    EXPECT_EQ(box(*left.countField()).x, 12);
    EXPECT_EQ(left.nameField()->hAlign(), engine::text::HAlign::Left);
    EXPECT_EQ(left.image()->scaleX(), -1);
    // The 110 wide picture has 27.5 points free on both sides of its 165 wide column: 235 + 27.5 =
    // 262.5. That is the exact mirror of the 27.5 expected for the other card.
    EXPECT_EQ(displaytest::xywh(box(*left.image())),
              (std::array<double, 4>{262.5, 28, 110, 110}));  // 400 - trunc(275) / 2
    // "right": texts ending at x 390 (count 388), the picture as it is in the left-hand column.
    EXPECT_EQ(displaytest::xywh(box(*right.nameField())), (std::array<double, 4>{-10, -16, 400, 48}));
    // The field is as wide as the card, so its right edge is its x plus 400; here x is -12.
    EXPECT_EQ(box(*right.countField()).x + 400, 388);
    EXPECT_EQ(right.nameField()->hAlign(), engine::text::HAlign::Right);
    EXPECT_EQ(right.image()->scaleX(), 1);
    EXPECT_EQ(displaytest::xywh(box(*right.image())), (std::array<double, 4>{27.5, 28, 110, 110}));  // trunc(55) / 2

    // A new picture replaces the old one and asks for a layout again; the count moves nothing.
    right.setCount("x1");
    EXPECT_EQ(box(*right.countField()).x + 400, 388);
    right.setImage(store->texture("ui/ships/flying/ancient"));
    EXPECT_FALSE(right.layoutValid());
    // Name, count and one picture: the old picture has left the card instead of staying underneath
    // the new one.
    EXPECT_EQ(right.numChildren(), 3);
    // Null is a valid way to take the picture away, which leaves the two text fields.
    right.setImage(nullptr);
    EXPECT_FALSE(right.image());
    EXPECT_EQ(right.numChildren(), 2);

    // An unknown alignment is refused in the constructor, so no half-built card exists.
    EXPECT_ERROR(GenericDataDisplay("centre", *store), runtime::error::ArgumentError, "invalid hAlign: centre");
}

// Tiles fill columns of two from the bottom up, and the columns run leftwards in steps of 35. The
// picture is centred in the space beside them, and that space depends on the number of columns and
// on the alignment.
TEST(ShipDataDisplay, TilesAndPictureColumnByNumberOfParts) {
    auto store = displaytest::dataDisplayTestAssets();
    auto texts = shipTexts();
    // The picture's left edge is the centre of its column minus half of 96. With three tiles on a
    // "right" card this is 168 / 2 - 48 = 36.
    struct Case {
        const char* align;
        int tiles;
        std::vector<double> tileRights;  // one per column
        double imageX;                   // the picture's left edge (96 wide)
    };
    const Case cases[] = {
        {"right", 8, {280, 245, 210, 175}, 19.5},  // column 135
        {"right", 3, {280, 245}, 36},              // column 168
        {"left", 4, {236, 201}, 268},              // centred at 400 - 168 / 2 = 316
        {"left", 8, {271, 236, 201, 166}, 284.5},  // column 135
        {"right", 1, {280}, 44},                   // column 135 + trunc(3 × 33 / 2) = 184
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.align) + " " + std::to_string(c.tiles));
        auto card = shipCard(c.align, c.tiles, *store, *texts);
        EXPECT_EQ(card->numShipParts(), c.tiles);
        for (int k = 0; k < c.tiles; ++k) {
            const auto tile = box(*card->shipPart(k));
            // Two tiles share a column, hence k / 2 for the column and k % 2 for the row. Tile 5
            // of eight on a "right" card ends at x 210 and has its bottom at 146 - 35 = 111.
            EXPECT_EQ(tile.x + tile.width, c.tileRights[k / 2]) << k;
            EXPECT_EQ(tile.y + tile.height, 146 - (k % 2) * 35) << k;
        }
        EXPECT_EQ(box(*card->image()).x, c.imageX);
        EXPECT_EQ(box(*card->image()).y + box(*card->image()).height, 138);
    }
}

TEST(ShipDataDisplay, StatsColumnRowsOverlapBottomUp) {
    auto store = displaytest::dataDisplayTestAssets();
    auto texts = shipTexts();
    auto left = shipCard("left", 4, *store, *texts);
    auto right = shipCard("right", 4, *store, *texts);
    // The labels come from the loaded en_US bundle, in row order from top to bottom.
    const char* labels[] = {"INITIATIVE", "COMPUTER", "SHIELD", "HULL", "DRIVE", "POWER"};
    // Row i's icon bottom: 152 - (5 - i) × (its own icon's height - 8); initiative's is 18 high.
    const double bottoms[] = {102, 128, 134, 140, 146, 152};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(left->statLabel(i)->text(), labels[i]);
        EXPECT_EQ(left->statLabel(i)->alpha(), 0.75);
        // "5" is what a value field holds before setStat() has been called for its row.
        EXPECT_EQ(left->statValue(i)->text(), "5");
        EXPECT_EQ(left->statLabel(i)->hAlign(), engine::text::HAlign::Right);
        EXPECT_EQ(left->statValue(i)->hAlign(), engine::text::HAlign::Left);
        const auto icon = box(*left->statIcon(i));
        EXPECT_EQ(icon.y + icon.height, bottoms[i]);
        EXPECT_EQ(icon.x, 72);
        EXPECT_EQ(box(*left->statLabel(i)).x, -8);
        EXPECT_EQ(box(*left->statValue(i)).x, 81);
        // The value's box is 30 high and ends 2 points above the bottom of its icon.
        EXPECT_EQ(box(*left->statValue(i)).y + 30, icon.y + icon.height - 2);
        // The right-hand column is no plain shift of the left one: values move by 299, icons by
        // 298 and labels by 300.
        EXPECT_EQ(box(*right->statValue(i)).x, 380);
        EXPECT_EQ(box(*right->statIcon(i)).x, 370);
        EXPECT_EQ(box(*right->statLabel(i)).x, 292);
    }
}

TEST(ShipDataDisplay, StatsPipsAndFixedParts) {
    auto store = displaytest::dataDisplayTestAssets();
    auto texts = shipTexts();
    auto card = std::make_shared<ShipDataDisplay>("left", "Cruiser", "x1/4", *store, *texts);
    card->setShipIcon(*ShipType::Interceptor(), *Species::TerranRepublic());
    for (int i = 0; i < 4; ++i) card->addShipPart("[dummy]", false);
    EXPECT_FALSE(card->shipPart(0)->symbolImage());  // the background alone
    card->addPredefinedShipPart("1-computer");
    card->addPredefinedShipPart("3-source");
    // A part without a texture is ignored without an error, so its image stays hidden further
    // down.
    card->addPredefinedShipPart("no-such-part");
    card->setStat("hull", "2", true);
    // The stat named "move" is row 4, the one labelled DRIVE. The false flag dims its value and
    // icon to half.
    card->setStat("move", "0", false);
    card->setDefaultInitaitive(3);
    card->validate();

    EXPECT_EQ(card->statValue(3)->text(), "2");
    EXPECT_EQ(card->statIcon(3)->alpha(), 1);
    EXPECT_EQ(card->statLabel(3)->alpha(), 1);
    EXPECT_EQ(card->statValue(4)->alpha(), 0.5);
    EXPECT_EQ(card->statIcon(4)->alpha(), 0.5);
    // An unknown name throws and leaves the rows as they were, which the untouched first row
    // shows.
    EXPECT_ERROR(card->setStat("speed", "1", true), runtime::error::ArgumentError, "invalid stat name: speed");
    EXPECT_EQ(card->statValue(0)->text(), "5");

    // Pips rise from (s - 5, 151) by the pip's height - 14; s = 236 with four tiles.
    for (int i = 0; i < 8; ++i) {
        // All eight pips exist from the start, and the initiative just switches their visibility.
        // With 3 the lowest three show, and the hidden ones still have their places.
        EXPECT_EQ(card->initiativeImage(i)->visible(), i < 3) << i;
        const auto pip = box(*card->initiativeImage(i));
        EXPECT_EQ(pip.x, 231);
        EXPECT_EQ(pip.y + pip.height, 151 - i * 4);
    }
    // A new value replaces the previous one rather than adding to it. Zero hides every pip, and 12
    // is cut to the eight that exist.
    for (int value : {0, 8, 12}) {
        card->setDefaultInitaitive(value);
        int shown = 0;
        for (int i = 0; i < 8; ++i) shown += card->initiativeImage(i)->visible() ? 1 : 0;
        EXPECT_EQ(shown, std::min(value, 8));
    }
    // Fixed parts: a column left of the tiles, 2 right of the block's left edge.
    EXPECT_TRUE(card->predefinedPartImage(0)->visible());
    EXPECT_TRUE(card->predefinedPartImage(1)->visible());
    EXPECT_FALSE(card->predefinedPartImage(2)->visible());
    EXPECT_EQ(card->predefinedPartImage(0)->texture(), store->texture("ui/ships/parts/predefined/1-computer"));
    for (int k = 0; k < 2; ++k) {
        const auto part = box(*card->predefinedPartImage(k));
        // The tile block starts at x 168 with four tiles, so the parts end at 170. They are
        // stacked upwards by 12, with bottoms at 150 and 138.
        EXPECT_EQ(part.x + part.width, 170);
        EXPECT_EQ(part.y + part.height, 150 - k * 12);
    }
    for (int i = 0; i < 4; ++i) card->addPredefinedShipPart("3-source");
    EXPECT_TRUE(card->predefinedPartImage(3)->visible());
    // A ninth tile has no slot.
    for (int i = 0; i < 5; ++i) card->addShipPart("hull", true);
    // Four tiles plus five more would make nine, but the count stops at eight.
    EXPECT_EQ(card->numShipParts(), 8);
    // Taken while the card is full, so the comparison shows that a refused tile leaves no stray
    // child behind.
    const int children = card->numChildren();
    card->addShipPart("hull", true);
    EXPECT_EQ(card->numChildren(), children);
}

TEST(ShipDataDisplay, SpecialShipsPictures) {
    auto store = displaytest::dataDisplayTestAssets();
    auto texts = shipTexts();
    ShipDataDisplay card("right", "Ancient", "x2", *store, *texts);
    card.setAncientShipIcon();
    EXPECT_EQ(card.image()->texture(), store->texture("ui/ships/flying/ancient"));
    // The second icon setter swaps the picture, so image() is read again rather than kept from
    // before.
    card.setGCDSIcon();
    EXPECT_EQ(card.image()->texture(), store->texture("ui/ships/flying/GCDS"));
    EXPECT_EQ(card.nameField()->text(), "Ancient");
    EXPECT_EQ(card.countField()->text(), "x2");
}

TEST(ShipDataDisplay, DrawsInFewBatches) {
    // This test takes the real art instead of the small test textures, because textures have to
    // share a page before their draws can be merged.
    auto store = displaytest::cardArtAssets();
    auto texts = shipTexts();
    auto card = shipCard("right", 6, *store, *texts);
    card->setDefaultInitaitive(2);
    enginetest::RecordedFrame frame(400, 200);
    frame.draw(*card);
    // Texts, icons, tiles and picture share the UI page and additive blending.
    EXPECT_LE(frame.renderer.draws().size(), 2u);
}
