#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"
#include "tavimore/display/support/BatchInspection.h"
#include "tavimore/display/support/HudArt.h"

using displaytest::BatchedQuad;
using displaytest::batchedQuads;
using engine::render::BlendMode;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::game::ui::technology::components::ResearchedTechnologyDisplay;
using tavimore::display::game::ui::technology::components::TechnologyDisplay;
using tavimore::display::game::ui::technology::components::UnresearchedTechnologyDisplay;

namespace {

struct Tiles {
    std::shared_ptr<engine::assets::AssetStore> art = displaytest::hudArt();
    engine::texture::TexturePtr icon(const char* name) const {
        return art->texture(std::string("ui/technology/symbols/") + name);
    }
    std::shared_ptr<UnresearchedTechnologyDisplay> research(const char* name = "military/plasma-cannon") const {
        return std::make_shared<UnresearchedTechnologyDisplay>(
            art->texture("ui/technology/frame"), icon(name), art->texture("ui/technology/glow"),
            art->texture("ui/technology/dot"), art->texture("ui/technology/number_background"),
            art->font("hero_digits_11pt"), art->font("hero_glow_digits_11pt"));
    }
    std::shared_ptr<ResearchedTechnologyDisplay> researched(bool vp, const char* name = "grid/fusion-source") const {
        return std::make_shared<ResearchedTechnologyDisplay>(
            art->texture("ui/technology/frame"), name ? icon(name) : nullptr, art->texture("ui/technology/dot"),
            vp ? art->texture("ui/technology/vp") : nullptr, 0, 2, art->font("tavimore_18pt"));
    }
};

// The quads of a tile's batch as an owner copies it, at the tile's alpha.
std::vector<BatchedQuad> asCopied(TechnologyDisplay& tile) {
    if (!tile.contentsValid())
        tile.validateContents();
    MultiQuadBatch copy;
    copy.addMultiQuadBatch(*tile.batch(), nullptr, tile.alpha());
    return batchedQuads(copy);
}

// Which dots show, by index.
std::vector<bool> shownDots(const TechnologyDisplay& tile) {
    std::vector<bool> shown;
    for (const auto& dot : tile.dotImages())
        shown.push_back(dot->visible());
    return shown;
}

}  // namespace

// Dots fill two rows of four from the right: the bottom row's bottom edge at
// y 10, the upper row right above; a badge moves them left by half its width + 1.
TEST(TechnologyDisplay, DotsFillTwoRowsFromTheRightAndShowByCount) {
    Tiles t;
    auto tile = t.research();
    EXPECT_EQ(shownDots(*tile), std::vector<bool>(8, true));  // never written: all eight
    const double dot = t.art->texture("ui/technology/dot")->width();
    for (int i = 0; i < 8; ++i) {
        const auto box = tile->dotImages()[static_cast<size_t>(i)]->getBounds(tile.get());
        EXPECT_EQ(box.x + box.width, 52 - (i % 4) * dot) << i;
        EXPECT_EQ(box.y + box.height, 10 - (i / 4) * dot) << i;
    }
    auto badged = t.researched(true);
    const double shift = std::round(t.art->texture("ui/technology/vp")->width() / 2) + 1;
    EXPECT_EQ(badged->dotImages()[0]->getBounds(badged.get()).x + dot, 52 - shift);

    struct Case {
        int count;
        std::vector<bool> shown;
    };
    const std::vector<Case> cases{{0, {0, 0, 0, 0, 0, 0, 0, 0}},
                                  {3, {1, 1, 1, 0, 0, 0, 0, 0}},
                                  {5, {1, 1, 1, 1, 1, 0, 0, 0}},
                                  {12, {1, 1, 1, 1, 1, 1, 1, 1}}};
    for (const Case& c : cases) {
        tile->setDotCount(c.count);
        std::vector<bool> want(c.shown.begin(), c.shown.end());
        EXPECT_EQ(shownDots(*tile), want) << c.count;
    }
}

// The icon sits centred on x 28.5 at y 11; none hides it, a new texture
// shows it again re-centred; a tile without icon draws none.
TEST(TechnologyDisplay, TheIconIsCentredHiddenAndShownAgain) {
    Tiles t;
    auto tile = t.researched(true);
    const auto& icon = *tile->iconImage();
    EXPECT_EQ(icon.x(), std::round(28.5 - icon.texture()->width() / 2));
    EXPECT_EQ(icon.y(), 11);
    tile->validateContents();
    const size_t withIcon = batchedQuads(*tile->batch()).size();
    tile->updateIcon(nullptr);
    EXPECT_FALSE(icon.visible());
    EXPECT_FALSE(tile->contentsValid());
    tile->validateContents();
    EXPECT_EQ(batchedQuads(*tile->batch()).size(), withIcon - 1);
    tile->updateIcon(nullptr);
    EXPECT_TRUE(tile->contentsValid());  // hidden already: nothing

    auto wide = t.art->texture("ui/technology/track_symbols");  // any texture of another width
    tile->updateIcon(wide);
    EXPECT_TRUE(icon.visible());
    EXPECT_EQ(icon.x(), std::round(28.5 - wide->width() / 2));
    EXPECT_EQ(icon.width(), wide->width());

    auto bare = t.researched(false, nullptr);
    EXPECT_EQ(bare->iconImage(), nullptr);
    bare->validateContents();
    EXPECT_EQ(batchedQuads(*bare->batch()).size(), 9u);  // frame and eight dots
    // Bounds are the frame's.
    bare->setPosition(10, 20);
    const auto b = bare->getBounds(nullptr);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(b.width, t.art->texture("ui/technology/frame")->width());
}

// Disabled: frame, icon and dots at 0.5, the badges and numbers at 0.25, as
// an owner copies the batch at the tile's alpha. Writing the state held does nothing.
TEST(TechnologyDisplay, ADisabledTileShowsItsNumbersAtAQuarter) {
    Tiles t;
    auto tile = t.research();
    tile->setCount(2);
    tile->setResearchCost(8, 4);
    tile->validateContents();
    tile->setEnabled(true);
    EXPECT_TRUE(tile->contentsValid());
    tile->setEnabled(false);
    EXPECT_EQ(tile->alpha(), 0.5);
    EXPECT_FALSE(tile->contentsValid());
    tile->validateContents();
    tile->setEnabled(false);
    EXPECT_TRUE(tile->contentsValid());
    const auto quads = asCopied(*tile);
    // Additive first: frame, icon, 8 dots, badge, then the cost's 3 glyphs; then the count's digit.
    ASSERT_EQ(quads.size(), 1u + 1 + 8 + 1 + 3 + 1);
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_NEAR(quads[i].alpha, i < 10 ? 0.5 : 0.25, 0.01) << i;
        EXPECT_EQ(quads[i].mode, i < 14 ? BlendMode::Add : BlendMode::Normal) << i;
    }

    auto slot = t.researched(true);
    slot->setVp(3);
    slot->setEnabled(false);
    for (const BatchedQuad& q : asCopied(*slot)) {
        EXPECT_NEAR(q.alpha, q.mode == BlendMode::Normal ? 0.25 : 0.5, 0.01);
    }
}

// "8/4" in the science colour; the same call again does nothing; count 0
// hides the badge and its number, 12 shows "12".
TEST(TechnologyDisplay, CostAndCopiesLeft) {
    Tiles t;
    auto tile = t.research();
    EXPECT_EQ(tile->costText()->text(), "");
    tile->setResearchCost(8, 4);
    EXPECT_EQ(tile->costText()->text(), "8/4");
    EXPECT_EQ(tile->costText()->color(), 0xD46192u);
    tile->validateContents();
    tile->setResearchCost(8, 4);
    EXPECT_TRUE(tile->contentsValid());
    tile->setResearchCost(8, 5);
    EXPECT_EQ(tile->costText()->text(), "8/5");

    tile->setCount(0);
    EXPECT_FALSE(tile->numberBackgroundImage()->visible());
    EXPECT_FALSE(tile->countText()->visible());
    tile->validateContents();
    EXPECT_EQ(displaytest::countQuads(*tile->batch(), BlendMode::Normal), 0);
    tile->setCount(12.7);
    EXPECT_EQ(tile->count(), 12);
    EXPECT_EQ(tile->countText()->text(), "12");
    EXPECT_TRUE(tile->numberBackgroundImage()->visible());
    tile->validateContents();
    EXPECT_EQ(displaytest::countQuads(*tile->batch(), BlendMode::Normal), 2);
    // The glow is the owner's: never in the tile's batch.
    EXPECT_TRUE(tile->glowImage()->visible());
    EXPECT_EQ(tile->getChildIndex(tile->glowImage().get()), 0);
}

// vp 0 or less hides the badge, above 0 shows it with the number, without
// rebatching; a tile without VP texture ignores it.
TEST(TechnologyDisplay, TheVictoryPointBadge) {
    Tiles t;
    auto slot = t.researched(true);
    EXPECT_TRUE(slot->vpBadgeVisible());
    EXPECT_EQ(slot->vpText()->text(), "2");
    slot->validateContents();
    slot->setVp(0);
    EXPECT_FALSE(slot->vpBadgeVisible());
    EXPECT_TRUE(slot->contentsValid());
    slot->setVp(5);
    EXPECT_TRUE(slot->vpBadgeVisible());
    EXPECT_EQ(slot->vpText()->text(), "5");
    EXPECT_EQ(slot->vpImage()->getBounds(slot.get()).x + slot->vpImage()->width() / 2, 52);

    auto plain = t.researched(false);
    plain->setVp(3);
    EXPECT_FALSE(plain->hasVpBadge());
    EXPECT_EQ(plain->vp(), -1);
}

TEST(TechnologyDisplay, MissingTexturesAreArgumentErrors) {
    Tiles t;
    EXPECT_ERROR(TechnologyDisplay(nullptr, nullptr, t.art->texture("ui/technology/dot"), nullptr),
                 runtime::error::ArgumentError, "frameTexture must not be null");
    EXPECT_ERROR(TechnologyDisplay(t.art->texture("ui/technology/frame"), nullptr, nullptr, nullptr),
                 runtime::error::ArgumentError, "dotTexture must not be null");
}
