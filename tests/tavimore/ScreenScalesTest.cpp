// The scales the start-up takes from the screen height.
#include <gtest/gtest.h>

#include <cmath>

#include "tavimore/ScreenScales.h"

using tavimore::ScreenScales;

namespace {

// The pairs 767 and 768, and 1519 and 1520, stand on either side of a step: at 1520 the game scale
// goes from 1 to 2 while the UI scale stays at 1.9. The UI column fits the height over 768, cut to
// a tenth and at least 1: 1440 / 768 = 1.875 gives 1.8.
TEST(ScreenScalesTest, TheScalesOfTheListedHeights) {
    struct Case {
        double height;
        double game;
        double ui;
        double uiAsset;
    };
    for (const Case& c : {Case{720, 1, 1, 1}, Case{767, 1, 1, 1}, Case{768, 1, 1, 1}, Case{1080, 1, 1.4, 1.4},
                          Case{1200, 1, 1.5, 1.75}, Case{1440, 1, 1.8, 2}, Case{1519, 1, 1.9, 2},
                          Case{1520, 2, 1.9, 2}, Case{1600, 2, 2.0, 2}, Case{1800, 2, 2.3, 1.75},
                          Case{2304, 2, 3.0, 1}, Case{4000, 2, 5.2, 1}}) {
        SCOPED_TRACE(c.height);
        const ScreenScales s = ScreenScales::forScreenHeight(c.height);
        EXPECT_EQ(s.gameScale, c.game);
        EXPECT_DOUBLE_EQ(s.uiScale, c.ui);
        EXPECT_EQ(s.uiAssetScale, c.uiAsset);
    }
}

TEST(ScreenScalesTest, TheUIAssetScaleOfEveryTenth) {
    struct Range {
        int fromTenths;
        int toTenths;
        double uiAsset;
    };
    // The ranges join up from 1.0 to 6.0, and the result does not simply rise: it falls back to
    // 1.75 at 2.3 and 2.4, and to 1 from 3.0 on.
    for (const Range& r : {Range{10, 10, 1}, Range{11, 14, 1.4}, Range{15, 17, 1.75}, Range{18, 22, 2},
                           Range{23, 24, 1.75}, Range{25, 29, 2}, Range{30, 60, 1}}) {
        for (int tenths = r.fromTenths; tenths <= r.toTenths; ++tenths) {
            // The UI scale as the start-up forms it from a height.
            const double ui = static_cast<double>(tenths) / 10;
            SCOPED_TRACE(ui);
            EXPECT_EQ(ScreenScales::uiAssetScaleFor(ui), r.uiAsset);
        }
    }
}

TEST(ScreenScalesTest, HeightsThatAreNoNumberGiveTheSmallestScales) {
    // NaN fails every ordered comparison, so a lower limit can let it slip through, depending on
    // how it is written.
    const ScreenScales s = ScreenScales::forScreenHeight(std::nan(""));
    EXPECT_EQ(s.uiScale, 1);
    EXPECT_EQ(s.uiAssetScale, 1);
}

}  // namespace
