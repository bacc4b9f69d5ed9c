#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/ships/components/ShipSchemeDisplay.h"
#include "tavimore/display/support/BatchInspection.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using displaytest::batchedQuads;
using tavimore::display::game::ui::ships::components::ShipPartDisplay;
using tavimore::display::game::ui::ships::components::ShipSchemeDisplay;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

namespace {

struct Card {
    std::shared_ptr<engine::assets::AssetStore> art = displaytest::hudArt();
    std::shared_ptr<ShipSchemeDisplay> card = std::make_shared<ShipSchemeDisplay>(*art);

    // The first n slots filled, the rest hidden.
    void slots(int n) {
        for (int i = 0; i < card->partCount(); ++i) {
            if (i < n) {
                card->setPartAt(i, "ion-cannon", i % 2 == 0);
            } else {
                card->setPartAt(i, std::nullopt);
            }
        }
    }
    size_t quads() {
        if (!card->contentsValid())
            card->validateContents();
        return batchedQuads(*card->batch()).size();
    }
};

}  // namespace

// Slots fill columns from the right (0 bottom, 1 above it); the fixed parts
// stand in one column left of the last column in use.
TEST(ShipSchemeDisplay, SlotsAndThePredefinedColumn) {
    Card c;
    for (int i = 0; i < 8; ++i) {
        const auto box = c.card->getPartAt(i)->getBounds(c.card.get());
        EXPECT_EQ(box.x, 135 - 35 * (i / 2)) << i;
        EXPECT_EQ(box.y, 59 - 35 * (i % 2)) << i;
        EXPECT_EQ(box.width, 33);
        EXPECT_EQ(box.height, 33);
    }
    struct Case {
        int slots;
        double columnX;
    };
    for (const Case& k : std::vector<Case>{{0, 172}, {4, 102}, {5, 67}, {6, 67}, {8, 32}}) {
        c.slots(k.slots);
        for (int p = 0; p < c.card->predefinedPartCount(); ++p)
            c.card->setPredefinedPartAt(p, "1-source");
        c.card->validateLayout();
        for (int p = 0; p < c.card->predefinedPartCount(); ++p) {
            const auto& image = *c.card->predefinedImageAt(p);
            const auto box = image.getBounds(c.card.get());
            EXPECT_EQ(box.x + box.width, k.columnX) << k.slots;
            EXPECT_EQ(box.y + box.height, 96 - p * (image.texture()->height() - 8)) << k.slots;
        }
    }
    EXPECT_ERROR(c.card->getPartAt(8), runtime::error::RangeError, "Index: 8, Size: 8");
}

// Only the leading run of shown marks, slots and fixed parts is drawn.
TEST(ShipSchemeDisplay, OnlyTheLeadingRunIsDrawn) {
    Card c;
    c.slots(8);
    c.card->setDefaultInitiative(0);
    for (int p = 0; p < 4; ++p)
        c.card->setPredefinedPartAt(p, std::nullopt);
    const size_t base = c.quads();
    c.card->setDefaultInitiative(2);
    EXPECT_EQ(c.quads(), base + 2);
    c.card->setDefaultInitiative(9);
    EXPECT_EQ(c.quads(), base + 8);
    c.card->setDefaultInitiative(0);
    c.card->setPartAt(1, std::nullopt);  // slot 1 hidden: slots 2 to 7 are not drawn either
    EXPECT_EQ(c.quads(), base - 7 * 2);
    c.card->setPartAt(1, "hull");
    c.card->setPredefinedPartAt(1, "2-source");  // the first is hidden: nothing drawn
    EXPECT_EQ(c.quads(), base);
}

// A stat of 0 dims its text and icon to 0.5, the power stat never.
TEST(ShipSchemeDisplay, StatsDimAtZero) {
    Card c;
    c.card->setStats(2, 0, 1, 0, 3, 0, 0);
    const std::vector<double> want{1, 0.5, 1, 0.5, 1, 1};
    const std::vector<std::string> texts{"2", "0", "1", "0", "3", "0/0"};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(c.card->statTextAt(j)->alpha(), want[static_cast<size_t>(j)]) << j;
        EXPECT_EQ(c.card->statIconAt(j)->alpha(), want[static_cast<size_t>(j)]) << j;
        EXPECT_EQ(c.card->statTextAt(j)->text(), texts[static_cast<size_t>(j)]) << j;
    }
}

// setPartAt turns the glow off, setPartGlowAt on again; a disabled slot
// (0.4) dims its quads and its glow in the card's glow batch.
TEST(ShipSchemeDisplay, SlotGlowsGoToTheGlowBatchAtTheSlotsAlpha) {
    Card c;
    c.slots(4);
    c.quads();
    EXPECT_TRUE(c.card->glowBatch().isEmpty());
    c.card->setPartGlowAt(2, true);
    c.card->setPartEnabledAt(2, false);
    c.card->setPartGlowAt(3, true);
    c.quads();
    const auto glows = batchedQuads(c.card->glowBatch());
    ASSERT_EQ(glows.size(), 2u);
    EXPECT_NEAR(glows[0].alpha, 0.4, 0.01);
    EXPECT_NEAR(glows[1].alpha, 1, 0.01);
    // In the card's space, from 4 beyond the slot's box.
    EXPECT_EQ(glows[0].left, 135 - 35 - 4);
    EXPECT_EQ(glows[0].top, 59 - 4);
    c.card->setPartAt(2, "hull");
    EXPECT_FALSE(c.card->getPartAt(2)->glowVisible());
}

// The cost already shown changes nothing; any other, 0 included, shows.
TEST(ShipSchemeDisplay, CostNameAndScheme) {
    Card c;
    c.quads();
    c.card->setCost(10);
    EXPECT_TRUE(c.card->contentsValid());
    c.card->setCost(0);
    EXPECT_EQ(c.card->costText()->text(), "0");
    EXPECT_EQ(c.card->cost(), 0);
    c.card->setShipName("CRUISER");
    EXPECT_EQ(c.card->shipName(), "CRUISER");

    // Centred on x 228, bottom at 96 up to 70 high.
    c.card->setScheme(*Species::Rerudo(), *ShipType::Cruiser(), 2, 4);
    c.card->validateLayout();
    const auto& scheme = *c.card->schemeImage();
    EXPECT_EQ(scheme.texture(), c.art->texture("ui/ships/schemes/rerudo/02"));
    const auto box = scheme.getBounds(c.card.get());
    EXPECT_EQ(box.x, 228 - std::round(box.width / 2));
    EXPECT_EQ(box.y + box.height, 96);
    EXPECT_EQ(c.card->countText()->text(), "2/4");
    // Fixed bounds whatever it holds.
    c.card->setPosition(128, 12);
    const auto bounds = c.card->getBounds(c.card->parent());
    EXPECT_EQ(bounds.width, 276);
    EXPECT_EQ(bounds.height, 110);
}

// A tile without symbol shows its background alone; backgroundAlpha dims
// only the background, from the tile's next rebatch.
TEST(ShipPartDisplay, BackgroundSymbolAndGlow) {
    Card c;
    auto tile = std::make_shared<ShipPartDisplay>(c.art->texture("ui/ships/background_custom_part"), nullptr,
                                                  c.art->texture("ui/ships/background_glow"));
    EXPECT_TRUE(tile->glowVisible());
    EXPECT_EQ(tile->symbolTexture(), nullptr);
    tile->validateContents();
    ASSERT_EQ(batchedQuads(*tile->batch()).size(), 1u);
    tile->setSymbolTexture(c.art->texture("ui/ships/parts/normal/hull"));
    tile->setBackgroundAlpha(0.4);
    tile->validateContents();
    auto quads = batchedQuads(*tile->batch());
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[0].alpha, 0.4, 0.01);
    EXPECT_NEAR(quads[1].alpha, 1, 0.01);
    EXPECT_EQ(quads[0].left, -4);
    EXPECT_EQ(quads[1].left, 3);  // a 27-wide symbol centred in 33
    tile->setSymbolTexture(nullptr);
    EXPECT_FALSE(tile->symbolVisible());
    tile->validateContents();
    EXPECT_EQ(batchedQuads(*tile->batch()).size(), 1u);
    tile->setScaleX(-2);
    tile->setPosition(100, 10);
    const auto b = tile->getBounds(tile->parent());
    EXPECT_EQ(b.x, 34);
    EXPECT_EQ(b.width, 66);
}
