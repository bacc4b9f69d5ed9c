/*
 * Checks how a popup's content size becomes its box, how its outline is scaled, and how its
 * background is built or replaced. The box tests pass false as the last constructor argument and
 * so need no assets, while the background tests take a store from the support code. A small
 * subclass pins down the order of construction. The last test covers the modality values, their
 * order and identity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Sprite.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/support/ActionBarAssets.h"
#include "tavimore/display/util/PolygonUtil.h"

using runtime::error::ArgumentError;
using runtime::geom::Rectangle;
using tavimore::display::components::GlowPanel;
using tavimore::display::game::ui::PopupDisplay;
using tavimore::display::game::ui::PopupModalityMode;

namespace {

void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.width, w);
    EXPECT_DOUBLE_EQ(r.height, h);
}

// A popup whose background is two panels side by side: its override is
// reached from its own constructor and records a measurement for the rest
// of it.
class TwoPanelPopup : public PopupDisplay {
public:
    // False keeps the base from adding its own background. A virtual call inside the base
    // constructor would not reach the override below, so the body asks for the background once the
    // base is complete.
    TwoPanelPopup(std::shared_ptr<engine::assets::AssetStore> assets)
        : PopupDisplay(std::move(assets), 300, 200, false) {
        addBackgroundDisplay(300, 200);
        content = std::make_shared<engine::displaylist::Sprite>();
        // Must follow addBackgroundDisplay, whose override sets seam to 300 / 2 = 150; read
        // earlier, it would still be 0.
        content->setX(seam);
        addChild(content);
    }
    double seam = 0;
    std::shared_ptr<engine::displaylist::Sprite> content;

protected:
    engine::displaylist::DisplayObjectPtr createBackgroundDisplay(double width, double) override {
        seam = width / 2;
        auto both = std::make_shared<engine::displaylist::Sprite>();
        both->setName("two panels");
        return both;
    }
};

}  // namespace

TEST(PopupDisplay, TheBoxIsTheContentAndTwelveAndStartsFourAboveAndLeft) {
    auto host = std::make_shared<engine::displaylist::Sprite>();
    auto popup = std::make_shared<PopupDisplay>(nullptr, 480, 320, false);
    host->addChild(popup);
    EXPECT_DOUBLE_EQ(popup->w(), 492);
    EXPECT_DOUBLE_EQ(popup->h(), 332);
    expectRect(popup->getBounds(popup.get()), -4, -4, 492, 332);
    popup->setPosition(100, 50);
    expectRect(popup->getBounds(host.get()), 96, 46, 492, 332);
    // The stage (here the host, at the origin): the corners (−4, −4) and (w, h).
    expectRect(popup->getBounds(nullptr), 96, 46, 496, 336);
    EXPECT_DOUBLE_EQ(popup->width(), 492);
    EXPECT_DOUBLE_EQ(popup->height(), 332);

    struct Case {
        double scaleX, scaleY, pivotX, pivotY;
        Rectangle parent;
    };
    // Worked from the box at (96, 46): scale 2 doubles 492 to 984 but leaves the offset of 4
    // unscaled, so x stays 96, not 92. A pivot of (10, 20) moves the corner back to (86, 26). A
    // negative scale turns the box over that corner, 96 − 492 = −396 and 46 − 2 × 332 = −618, and
    // the size stays positive.
    const std::vector<Case> cases{
        {2, 0.5, 0, 0, {96, 46, 984, 166}},
        {1, 1, 10, 20, {86, 26, 492, 332}},
        {-1, 1, 0, 0, {-396, 46, 492, 332}},
        {1, -2, 0, 0, {96, -618, 492, 664}},
    };
    // One popup serves all the cases, so each writes all four values and nothing carries over.
    for (const Case& c : cases) {
        popup->setScaleX(c.scaleX);
        popup->setScaleY(c.scaleY);
        popup->setPivotX(c.pivotX);
        popup->setPivotY(c.pivotY);
        SCOPED_TRACE(testing::Message() << c.scaleX << " " << c.scaleY << " " << c.pivotX << " " << c.pivotY);
        expectRect(popup->getBounds(host.get()), c.parent.x, c.parent.y, c.parent.width, c.parent.height);
    }
}

TEST(PopupDisplay, WritingTheBoxOnlyStoresIt) {
    auto popup = std::make_shared<PopupDisplay>(nullptr, 1024 - 12, 768 - 12, false);
    // The box begins as 1024 × 768, so only the height really changes; the bounds must follow the
    // stored 745, not the content's 756 plus 12.
    popup->setW(1024);
    popup->setH(745);
    EXPECT_DOUBLE_EQ(popup->w(), 1024);
    EXPECT_DOUBLE_EQ(popup->h(), 745);
    expectRect(popup->getBounds(popup.get()), -4, -4, 1024, 745);
    EXPECT_EQ(popup->numChildren(), 0);
}

TEST(PopupDisplay, TheScaledOutlineKeepsItsCornersAndFillsTheAskedSize) {
    const auto outline = tavimore::display::util::PolygonUtil::parse(PopupDisplay::STANDARD_POLYGON_DATA);
    ASSERT_EQ(outline->pointCount(), 24);
    const Rectangle extent = *outline->getBounds();
    EXPECT_NEAR(extent.width, 458.516, 1e-9);
    EXPECT_NEAR(extent.height, 472.538, 1e-9);
    const auto scaled = PopupDisplay::getScaledPolygon(480, 320);
    ASSERT_EQ(scaled->pointCount(), outline->pointCount());
    const Rectangle bounds = *scaled->getBounds();
    EXPECT_NEAR(bounds.x, 0, 1e-9);
    EXPECT_NEAR(bounds.y, 0, 1e-9);
    EXPECT_NEAR(bounds.width, 480, 1e-9);
    EXPECT_NEAR(bounds.height, 320, 1e-9);
    // The counts keep the loop from passing without checking anything: of the 24 points, 14 lie in
    // the part kept at the left and 12 in the part kept at the top.
    int keptX = 0, keptY = 0;
    for (int32_t i = 0; i < outline->pointCount(); ++i) {
        const auto& before = *outline->getPoint2D(i);
        const auto& after = *scaled->getPoint2D(i);
        if (before.x <= 140) {
            EXPECT_DOUBLE_EQ(after.x, before.x) << "point " << i;
            ++keptX;
        }
        if (before.y <= 42) {
            EXPECT_DOUBLE_EQ(after.y, before.y) << "point " << i;
            ++keptY;
        }
    }
    EXPECT_EQ(keptX, 14);
    EXPECT_EQ(keptY, 12);

    // The limits themselves are refused: 220.516 is 458.516 − 238 and 66.538 is 472.538 − 406.
    // Slightly larger sizes, 220.6 and 66.6, pass below.
    EXPECT_ERROR(PopupDisplay::getScaledPolygon(220.516, 320), ArgumentError,
                 "invalid newWidth or horizontal region sizes");
    EXPECT_ERROR(PopupDisplay::getScaledPolygon(480, 66.538), ArgumentError,
                 "invalid newHeight or vertical region sizes");
    EXPECT_ERROR(PopupDisplay::getScaledPolygon(0, 320), ArgumentError, "invalid newWidth");
    EXPECT_NO_THROW(PopupDisplay::getScaledPolygon(220.6, 66.6));
}

TEST(PopupDisplay, TheStandardBackgroundIsTheFramedPanelAtTheOriginBeneathTheContent) {
    auto assets = displaytest::actionBarAssets();
    auto popup = std::make_shared<PopupDisplay>(assets, 480, 320);
    ASSERT_EQ(popup->numChildren(), 1);
    auto* panel = dynamic_cast<GlowPanel*>(popup->getChildAt(0).get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(popup->backgroundDisplay().get(), panel);
    EXPECT_DOUBLE_EQ(panel->x(), 0);
    EXPECT_DOUBLE_EQ(panel->y(), 0);
    // The declared size is the outline plus 4.33 and 6, here 484.33 × 326, while the polygon
    // itself stays 480 wide.
    EXPECT_NEAR(panel->declaredWidth(), 480 + 4.33, 1e-9);
    EXPECT_NEAR(panel->declaredHeight(), 320 + 6, 1e-9);
    EXPECT_EQ(panel->color(), 0x87D9F8u);
    EXPECT_FALSE(panel->flipBorder());
    EXPECT_TRUE(panel->renderContents());
    EXPECT_NEAR(panel->polygon()->getBounds()->width, 480, 1e-9);
    // The box still follows the content alone, whatever the frame reaches.
    expectRect(popup->getBounds(popup.get()), -4, -4, 492, 332);
}

TEST(PopupDisplay, ABackgroundNeedsItsAssetsAndTextures) {
    EXPECT_ERROR(PopupDisplay(nullptr, 480, 320), ArgumentError, "assetManager must not be null");
    auto assets = std::make_shared<engine::assets::AssetStore>();
    auto panels = displaytest::panelAtlas();
    // Only the gradient is left out, so the constructor gets past the null check and fails on
    // exactly that name.
    assets->addTexture("ui/thick_window_edge", panels->texture("edge"));
    assets->addTexture("ui/window_pattern", panels->texture("stripes"));
    EXPECT_ERROR(PopupDisplay(assets, 480, 320), ArgumentError, "no texture named ui/window_gradient");
    // Without a background nothing is needed and the base adds no child.
    EXPECT_EQ(PopupDisplay(nullptr, 480, 320, false).numChildren(), 0);
}

TEST(PopupDisplay, ASubclassBackgroundComesFirstAndItsMeasurementsServeTheRest) {
    auto popup = std::make_shared<TwoPanelPopup>(displaytest::actionBarAssets());
    // Exactly two children show that the base added no background of its own: the override's
    // sprite is at 0, the content at 1.
    ASSERT_EQ(popup->numChildren(), 2);
    EXPECT_EQ(popup->getChildAt(0)->name(), "two panels");
    EXPECT_EQ(popup->backgroundDisplay(), popup->getChildAt(0));
    EXPECT_DOUBLE_EQ(popup->content->x(), 150);
    EXPECT_DOUBLE_EQ(popup->w(), 312);
}

TEST(PopupDisplay, DisposingReleasesTheChildrenOnce) {
    auto popup = std::make_shared<PopupDisplay>(displaytest::actionBarAssets(), 480, 320);
    popup->addChild(std::make_shared<engine::displaylist::Sprite>());
    popup->dispose();
    // The second call must find nothing more to release; an exception from either call fails the
    // test.
    popup->dispose();
    SUCCEED();
}

TEST(PopupModalityMode, FourModesInTheirOrder) {
    const auto& all = PopupModalityMode::all();
    // Asserted first because the indexing below relies on it. The modes are compared as pointers,
    // so each accessor must return the very instance held in the list.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], PopupModalityMode::AllTouchesDisabled());
    EXPECT_EQ(all[1], PopupModalityMode::ActionBarTouchesEnabled());
    EXPECT_EQ(all[2], PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled());
    EXPECT_EQ(all[3], PopupModalityMode::ItemInfo());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->index(), static_cast<int32_t>(i));
        for (size_t j = 0; j < all.size(); ++j) {
            // All 16 ordered pairs are compared, so the sign is checked both ways: negative for
            // (0, 1), positive for (1, 0), and zero only for a mode against itself.
            const int32_t order = all[i]->compareTo(runtime::Value(all[j]));
            EXPECT_EQ(order < 0, i < j) << i << " " << j;
            EXPECT_EQ(order == 0, i == j) << i << " " << j;
        }
    }
    EXPECT_EQ(PopupModalityMode::ItemInfo()->value(), "ItemInfo");
    EXPECT_EQ(PopupModalityMode::staticClass().qualifiedName(), "com.veltrane.display.game.ui::PopupModalityMode");
}
