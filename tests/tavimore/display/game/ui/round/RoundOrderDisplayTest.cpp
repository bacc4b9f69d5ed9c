/*
 * Checks the round-order strip on a panel taken from a fresh HudPanelScene: outline sizes, symbol
 * positions, texts, marks and touch lookup. Symbols exist once setupPlayers has run, and a second
 * call raises an error, so the tests that vary the player count build a new Scene for each case.
 * The selected index then decides each symbol's scale (1 when selected, 0.55 otherwise), the
 * spacing of the row, the place of the name and how overlays are sized, so most expectations hold
 * just for the selection made before them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/display/support/HudPanelScene.h"
#include "tavimore/model/Species.h"

using tavimore::display::game::ui::round::RoundOrderDisplay;
using tavimore::model::Species;

namespace {

using Scene = displaytest::HudPanelScene<RoundOrderDisplay>;

// The order is fixed, so index i stands for the same species whatever n is. n must lie in 0 to 6:
// a larger value would move the end iterator past the list.
std::vector<std::shared_ptr<Species>> players(int n) {
    const std::vector<std::shared_ptr<Species>> all{Species::TerranRepublic(), Species::Duduz(), Species::Vedeviz(),
                                                    Species::Rerudo(),         Species::Zadur(), Species::Dazero()};
    return {all.begin(), all.begin() + n};
}

std::vector<double> xs(const RoundOrderDisplay& strip) {
    std::vector<double> out;
    for (int i = 0; i < strip.playerCount(); ++i) {
        out.push_back(strip.playerSymbol(i)->x());
    }
    return out;
}

}  // namespace

TEST(RoundOrderDisplay, ThePolygonsHaveTheirStatedExtents) {
    Scene scene;
    struct Case {
        const tavimore::display::components::GlowPanelPtr& panel;
        double w;
        double h;
    };
    for (const Case& c : {Case{scene.panel->mainBackgroundDisplay(), 218.401, 65.468},
                          Case{scene.panel->vpBackgroundDisplay(), 93.349, 29.437},
                          Case{scene.panel->traitorBackgroundDisplay(), 65.461, 14.964}}) {
        auto bounds = c.panel->polygon()->getBounds();
        EXPECT_NEAR(bounds->width, c.w, 1e-9);
        EXPECT_NEAR(bounds->height, c.h, 1e-9);
    }
    EXPECT_TRUE(scene.panel->vpBackgroundDisplay()->flipBorder());
    EXPECT_EQ(scene.panel->traitorBackgroundDisplay()->color(), 0xF42100u);
    EXPECT_TRUE(scene.panel->traitorBackgroundDisplay()->renderContents());
    EXPECT_TRUE(scene.panel->traitorVisible());
}

TEST(RoundOrderDisplay, SymbolsStandWhereTheSelectionPutsThem) {
    struct Case {
        int players;
        int selected;
        std::vector<double> x;
    };
    // Small symbols stand 26 apart. The selected one sits 18 right of its predecessor and its
    // successor 52 further on, as in 53, 71, 123 for three players with index 1. An index of -1
    // selects nobody and leaves an even row.
    for (const Case& c : {Case{6, 0, {10, 62, 88, 114, 140, 166}}, Case{6, 5, {14, 40, 66, 92, 118, 136}},
                          Case{6, -1, {14, 40, 66, 92, 118, 144}}, Case{3, 1, {53, 71, 123}},
                          Case{2, -1, {66, 92}}}) {
        SCOPED_TRACE(std::to_string(c.players) + " players, " + std::to_string(c.selected));
        Scene scene;
        auto& strip = *scene.panel;
        strip.setupPlayers(players(c.players));
        strip.setSelectedPlayerIndex(c.selected);
        // Vector equality compares doubles exactly, so the layout has to yield these whole numbers
        // without rounding error.
        EXPECT_EQ(xs(strip), c.x);
        for (int i = 0; i < c.players; ++i) {
            EXPECT_DOUBLE_EQ(strip.playerSymbol(i)->scaleX(), i == c.selected ? 1 : 0.55);
            EXPECT_DOUBLE_EQ(strip.playerSymbol(i)->y(), 51);
        }
        EXPECT_EQ(strip.selectedPlayerTextField()->visible(), c.selected >= 0);
    }
}

TEST(RoundOrderDisplay, TheNameStandsRightOfASymbolInTheLeftHalfAndLeftOfItElsewhere) {
    for (const std::string& who : {std::string("Zoë"), std::string("Zadur"), std::string("Ada")}) {
        for (int n : {2, 3, 6}) {
            Scene scene;
            auto& strip = *scene.panel;
            strip.setupPlayers(players(n));
            strip.setSelectedPlayerName(who);
            const auto& name = *strip.selectedPlayerTextField();
            for (int p = 0; p < n; ++p) {
                SCOPED_TRACE(who + ", " + std::to_string(n) + " players, selected " + std::to_string(p));
                strip.setSelectedPlayerIndex(p);
                const auto glyphs = name.textBounds();
                // The glyph box is relative to the field, so the field's position is added. This
                // measures the visible letters and not the field's own, possibly wider, box.
                const double left = name.x() + glyphs.x;
                const double right = left + glyphs.width;
                const double bottom = name.y() + glyphs.bottom();
                const auto badge = strip.playerSymbol(p)->getBounds(&strip);
                // Doubling p avoids integer division and puts the middle symbol of an odd row in
                // the left half: with three players, p = 1 gives 2 < 3, while with two players p =
                // 1 gives 2 < 2 and the name goes to the left.
                if (2 * p < n) {
                    EXPECT_GE(left, badge.right());
                } else {
                    EXPECT_LE(right, badge.x);
                }
                // Clear of every other symbol too: above the small ones' tops.
                for (int o = 0; o < n; ++o) {
                    // The selected symbol is skipped because the name stands beside it, not above
                    // it.
                    if (o != p) {
                        EXPECT_LE(bottom, strip.playerSymbol(o)->getBounds(&strip).y) << o;
                    }
                }
            }
        }
    }
    Scene scene;
    scene.panel->setupPlayers(players(6));
    scene.panel->setSelectedPlayerName("Zoë");
    // The getter returns the simplified spelling, not the string passed in, so callers can't
    // compare it with the accented original.
    EXPECT_EQ(scene.panel->selectedPlayerName(), "Zoe");
}

TEST(RoundOrderDisplay, VictoryPointsRoundsAndSetUp) {
    Scene scene;
    auto& strip = *scene.panel;
    // A second value of -1 or one equal to the first gives a single number; otherwise the smaller
    // comes first, whichever order the arguments have.
    for (const auto& [a, b, text] : std::vector<std::tuple<int, int, std::string>>{
             {12, -1, "12"}, {12, 12, "12"}, {18, 12, "12-18"}, {12, 18, "12-18"}}) {
        strip.setVictoryPoints(a, b);
        EXPECT_EQ(strip.vpTextField()->text(), text);
    }
    EXPECT_EQ(strip.roundTextField()->text(), "round 4");
    strip.setRoundNumber(9);
    EXPECT_EQ(strip.roundTextField()->text(), "round 9");
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(strip.roundDot(i)->texture(), scene.art->texture("ui/round/round_active"));
    }
    // Drawing a frame first flushes the rebuild owed to the setters above. Without it the next
    // frame would count that rebuild and the repeated round 9 would seem to have caused it.
    scene.frame();
    const int builds = strip.cachedSprite()->cacheBuilds();
    strip.setRoundNumber(9);
    scene.frame();
    EXPECT_EQ(strip.cachedSprite()->cacheBuilds(), builds);
    strip.setRoundNumber(3);
    // Dots count from 0, so in round 3 index 2 is the last active dot and index 3 the first
    // inactive one.
    EXPECT_EQ(strip.roundDot(2)->texture(), scene.art->texture("ui/round/round_active"));
    EXPECT_EQ(strip.roundDot(3)->texture(), scene.art->texture("ui/round/round_inactive"));

    EXPECT_EQ(strip.playerCount(), 0);
    strip.setupPlayers(players(4));
    EXPECT_ERROR(strip.setupPlayers(players(2)), runtime::error::Error, "players already set up");
    EXPECT_EQ(strip.playerCount(), 4);
}

TEST(RoundOrderDisplay, MarksPassedTraitorAndWormholes) {
    Scene scene;
    auto& strip = *scene.panel;
    strip.setupPlayers(players(6));
    strip.setSelectedPlayerIndex(2);
    // Player 2 is the selected one, and marking the selected player creates no traitor image; the
    // first unselected traitor does.
    strip.setTraitorIndex(2);
    EXPECT_EQ(strip.traitorImage(), nullptr);
    strip.setTraitorIndex(4);
    ASSERT_NE(strip.traitorImage(), nullptr);
    EXPECT_EQ(strip.traitorImage()->parent(), strip.playerSymbol(4).get());
    // The image is a child of a symbol scaled to 0.55, so its own scale of 1 / 0.55 cancels that
    // and it shows at full size.
    EXPECT_DOUBLE_EQ(strip.traitorImage()->scaleX(), 1 / 0.55);
    strip.setTraitorIndex(-1);
    // Clearing the index detaches the image but keeps the object, so the accessor is no longer
    // null here.
    EXPECT_EQ(strip.traitorImage()->parent(), nullptr);

    strip.setPassed(1, true);
    strip.setPassed(2, true);
    EXPECT_TRUE(strip.passedImage(1)->visible());
    EXPECT_EQ(strip.passedImage(1)->texture(), scene.art->texture("ui/round/influence/passed_overlay_small"));
    EXPECT_DOUBLE_EQ(strip.passedImage(1)->scaleX(), 1 / 0.55);
    EXPECT_EQ(strip.passedImage(2)->texture(), scene.art->texture("ui/round/influence/passed_overlay_big"));
    EXPECT_DOUBLE_EQ(strip.passedImage(2)->scaleX(), 1);
    EXPECT_DOUBLE_EQ(strip.passedImage(2)->alpha(), 0.5);

    strip.setWormholeGeneratorVisible(3, true);
    const auto& mark = *strip.wormholeGeneratorImage(3);
    EXPECT_TRUE(mark.visible());
    const double sx = strip.playerSymbol(3)->x();
    // The mark is centred 0.62 across a 48-unit symbol at scale 0.55, about 16.37 right of the
    // symbol's x, then rounded to a whole unit.
    EXPECT_DOUBLE_EQ(mark.x(), std::round(sx + 0.62 * 48 * 0.55 - mark.width() / 2));
    EXPECT_DOUBLE_EQ(mark.y(), 48);
    strip.setSpecies(3, *Species::Zidevarad());
    // The cast is unchecked: it relies on the symbol's first child being the Image that carries
    // the species colour.
    EXPECT_EQ(std::static_pointer_cast<engine::displaylist::Image>(strip.playerSymbol(3)->getChildAt(0))->color(),
              Species::Zidevarad()->color);
    strip.setTraitorVisible(false);
    EXPECT_FALSE(strip.traitorBackgroundDisplay()->visible());
}

TEST(RoundOrderDisplay, ATouchFindsTheNearestSymbolUnderIt) {
    Scene scene;
    auto& strip = *scene.panel;
    strip.setupPlayers(players(6));
    strip.setSelectedPlayerIndex(-1);
    // Small symbols 26.4 wide every 26: a point in only one of them.
    EXPECT_EQ(strip.getPlayerIndexAtLocation({14 + 5, 40}), 0);
    EXPECT_EQ(strip.getPlayerIndexAtLocation({66 + 13, 40}), 2);
    // In the overlap of symbols 0 and 1 the nearer reference point wins; the later one on a tie.
    EXPECT_EQ(strip.getPlayerIndexAtLocation({40.2, 40}), 1);
    EXPECT_EQ(strip.getPlayerIndexAtLocation({5, 40}), -1);
    // x = 100 lies within the row, so the height alone makes this point miss.
    EXPECT_EQ(strip.getPlayerIndexAtLocation({100, 5}), -1);
}
