#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/support/BatchInspection.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/support/HudPanelScene.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"

using tavimore::display::game::ui::technology::ResearchTrackDisplay;
using tavimore::display::game::ui::technology::TechnologyTrackDisplay;
using tavimore::model::research::technology::TechnologyCategory;

namespace {

using ResearchScene = displaytest::HudPanelScene<ResearchTrackDisplay>;
using TrackScene = displaytest::HudPanelScene<TechnologyTrackDisplay>;

const TechnologyCategory& military() {
    return *TechnologyCategory::Military();
}
const TechnologyCategory& grid() {
    return *TechnologyCategory::Grid();
}
const TechnologyCategory& nano() {
    return *TechnologyCategory::Nano();
}

// The seven military technologies of a deck without plasma missiles, and one of each other row.
void setUp(ResearchTrackDisplay& track) {
    const std::vector<std::string> names{"neutron-bombs",   "starbase",       "plasma-cannon", "phase-shield",
                                         "advanced-mining", "tachyon-source", "gluon-computer"};
    for (size_t i = 0; i < names.size(); ++i) {
        track.setupTechnologyAt(names[i], static_cast<int32_t>(i), military());
        track.setTechnologyStats(false, 4, 2, 0, 0, names[i], military());
    }
    track.setupTechnologyAt("gauss-shield", 0, grid());
    track.setupTechnologyAt("nanorobots", 0, nano());
}

}  // namespace

// Rows overlap by 14 (research) and 12 (technology track) units; the shared
// bands answer Grid, both edges of a row belong to it, x is not looked at.
TEST(TechnologyTracks, TheRowUnderAPoint) {
    ResearchScene r;
    TrackScene t;
    struct Case {
        double y;
        std::shared_ptr<TechnologyCategory> research;
        std::shared_ptr<TechnologyCategory> track;
    };
    const auto M = TechnologyCategory::Military();
    const auto G = TechnologyCategory::Grid();
    const auto N = TechnologyCategory::Nano();
    // Research rows: 18–76, 62–120, 106–164; track rows: 19–77, 65–123, 111–169.
    const std::vector<Case> cases{
        {17.5, nullptr, nullptr},
        {18, M, nullptr},
        {19, M, M},
        {61.9, M, M},
        {62, G, M},
        {70, G, G},
        {76, G, G},
        {77, G, G},
        {106, G, G},
        {120, G, G},
        {120.5, N, G},
        {123, N, G},
        {123.5, N, N},
        {164, N, N},
        {164.5, nullptr, N},
        {169, nullptr, N},
        {169.5, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.panel->getTechnologyCategoryAt(-500, c.y), c.research) << c.y;
        EXPECT_EQ(t.panel->getTechnologyCategoryAt(9000, c.y), c.track) << c.y;
    }
}

// Tiles overlap by 10: the lower index wins, a tile's right edge is still
// its own; the hidden eighth military tile answers nothing outside the overlap.
TEST(TechnologyTracks, TheResearchTileUnderAPoint) {
    ResearchScene s;
    auto& track = *s.panel;
    EXPECT_EQ(track.tilesPerRow(), 8);
    setUp(track);
    struct Case {
        double x;
        std::optional<std::string> name;
    };
    // Tile i spans −1 + 48 i to 57 + 48 i.
    const std::vector<Case> cases{
        {-1.5, std::nullopt},    {-1, "neutron-bombs"}, {50, "neutron-bombs"},
        {57, "neutron-bombs"},   {57.5, "starbase"},    {340, "gluon-computer"},
        {345, "gluon-computer"}, {360, std::nullopt},   {393.5, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(track.getTechnologyNameAt(c.x, 9999, military()), c.name) << c.x;
    }
    EXPECT_FALSE(track.tileAt(7, military()).visible());
    EXPECT_EQ(track.getTechnologyNameAt(10, 0, grid()), "gauss-shield");
    EXPECT_EQ(track.getTechnologyDisplay("starbase", military()).get(), &track.tileAt(1, military()));
    EXPECT_EQ(track.getTechnologyDisplay("starbase", grid()), nullptr);
    // No copies left: at 0.5 without a badge, and a tap still names it.
    auto& starbase = track.tileAt(1, military());
    EXPECT_EQ(starbase.alpha(), 0.5);
    EXPECT_FALSE(starbase.numberBackgroundImage()->visible());
    EXPECT_EQ(track.getTechnologyNameAt(60, 50, military()), "starbase");
}

// Stats go to the tile set up for the name; the glows of visible tiles
// are one batch of the track's own, at each tile's alpha.
TEST(TechnologyTracks, ResearchStatsAndGlows) {
    ResearchScene s;
    auto& track = *s.panel;
    setUp(track);
    track.setTechnologyStats(true, 8, 4, 3, 2, "plasma-cannon", military());
    auto& tile = track.tileAt(2, military());
    EXPECT_EQ(tile.alpha(), 1);
    EXPECT_EQ(tile.dotCount(), 3);
    EXPECT_EQ(tile.count(), 2);
    EXPECT_EQ(tile.costText()->text(), "8/4");
    EXPECT_EQ(tile.iconImage()->texture(), s.art->texture("ui/technology/symbols/military/plasma-cannon"));
    track.setGlowVisible(true, "plasma-cannon", military());
    track.setGlowVisible(true, "starbase", military());
    s.frame();
    ASSERT_NE(track.glowBatch(), nullptr);
    const auto glows = displaytest::batchedQuads(*track.glowBatch());
    ASSERT_EQ(glows.size(), 2u);
    EXPECT_NEAR(glows[0].alpha, 0.5, 0.01);  // starbase, disabled
    EXPECT_NEAR(glows[1].alpha, 1, 0.01);
    EXPECT_EQ(glows[1].left, -1 + 2 * 48);
    track.setGlowVisible(false, "starbase", military());
    s.frame();
    EXPECT_EQ(displaytest::batchedQuads(*track.glowBatch()).size(), 1u);

    const TechnologyCategory bogus("bogus");
    EXPECT_ERROR(track.getTechnologyDisplay("x", bogus), runtime::error::ArgumentError, "invalid category: bogus");
    EXPECT_ERROR(track.getTechnologyNameAt(0, 0, bogus), runtime::error::ArgumentError, "unhandled category: bogus");
    EXPECT_ERROR(track.setupTechnologyAt("x", 8, grid()), runtime::error::RangeError, "Index: 8, Size: 8");
}

// The standard track pattern: dots 1, 2, 3, 4, 6, 8, 0 and badges 1, 2, 3, 5
// on slots 3 to 6; an empty slot shows its frame at 0.5 without icon and
// answers null.
TEST(TechnologyTracks, TheTechnologyTrackSlots) {
    TrackScene s;
    auto& track = *s.panel;
    // Placeholders until filled: the badge shows the row's number.
    EXPECT_EQ(track.getTechnologyAt(4, nano()).vpText()->text(), "3");
    EXPECT_FALSE(track.getTechnologyAt(2, nano()).hasVpBadge());
    const int dots[] = {1, 2, 3, 4, 6, 8, 0};
    const int vps[] = {0, 0, 0, 1, 2, 3, 5};
    for (int i = 0; i < 7; ++i) {
        std::optional<std::string_view> name;
        if (i == 0)
            name = "advanced-labs";
        if (i == 1)
            name = "nanorobots";
        track.setTechnologyAt(i, vps[i], dots[i], name, nano());
    }
    for (int i = 0; i < 7; ++i) {
        auto& slot = track.getTechnologyAt(i, nano());
        EXPECT_EQ(slot.dotCount(), dots[i]);
        int shownDots = 0;
        for (const auto& d : slot.dotImages())
            shownDots += d->visible() ? 1 : 0;
        EXPECT_EQ(shownDots, dots[i]);
        if (i >= 3) {
            EXPECT_TRUE(slot.vpBadgeVisible());
            EXPECT_EQ(slot.vpText()->text(), std::to_string(vps[i]));
        }
        EXPECT_EQ(slot.alpha(), i < 2 ? 1 : 0.5) << i;
        EXPECT_EQ(slot.iconImage()->visible(), i < 2) << i;
    }
    // Slot i spans −1 + 49 i to 57 + 49 i.
    EXPECT_EQ(track.getTechnologyNameAt(60, 0, nano()), "nanorobots");
    EXPECT_EQ(track.getTechnologyNameAt(200, 0, nano()), std::nullopt);
    EXPECT_EQ(track.getTechnologyDisplay("advanced-labs", nano()).get(), &track.getTechnologyAt(0, nano()));
    EXPECT_ERROR(track.getTechnologyAt(7, nano()), runtime::error::RangeError, "Index: 7, Size: 7");
    // Every slot is drawn, empty or not.
    s.frame();
    EXPECT_TRUE(track.contentsValid());
}

// Collapsed: the window and the show button only; the hit tests answer as
// when shown. A hit on the window is the panel's.
TEST(TechnologyTracks, CollapsedAndHitTests) {
    ResearchScene s;
    auto& track = *s.panel;
    setUp(track);
    s.frame();
    const int32_t shown = s.triangles();
    track.setHidden(true);
    s.frame();
    const int32_t collapsed = s.triangles();
    EXPECT_LT(collapsed, shown);
    track.setTechnologyStats(true, 8, 4, 5, 3, "starbase", military());
    s.frame();
    EXPECT_EQ(s.triangles(), collapsed);
    EXPECT_EQ(track.getTechnologyNameAt(60, 50, military()), "starbase");
    EXPECT_EQ(track.hitTest(runtime::geom::Point(200, 100), true), &track);
    EXPECT_EQ(track.hitTest(runtime::geom::Point(600, 100), true), nullptr);
    const auto show = track.showButton()->getBounds(&track);
    EXPECT_NEAR(show.x + show.width, 484, 1e-9);
}

namespace {

class CountingResearchTrack : public ResearchTrackDisplay {
public:
    using ResearchTrackDisplay::ResearchTrackDisplay;
    int builds = 0;

protected:
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override {
        ++builds;
        ResearchTrackDisplay::batchContents(batch);
    }
};

}  // namespace

// The research refresh of every tile rebuilds the track once; the pulse
// alone never does.
TEST(TechnologyTracks, TheResearchTrackIsRebuiltAtMostOncePerFrame) {
    displaytest::HudPanelScene<CountingResearchTrack> s;
    auto& track = *s.panel;
    setUp(track);
    s.frame();
    track.builds = 0;
    for (const char* name : {"neutron-bombs", "starbase", "plasma-cannon", "phase-shield"}) {
        track.setTechnologyStats(true, 5, 2, 1, 3, name, military());
        track.setGlowVisible(true, name, military());
    }
    s.frame();
    EXPECT_EQ(track.builds, 1);
    for (int i = 0; i < 5; ++i) {
        tavimore::display::game::tween::PulseTween::instance().advanceTime(0.2);
        s.frame();
    }
    EXPECT_EQ(track.builds, 1);
}
