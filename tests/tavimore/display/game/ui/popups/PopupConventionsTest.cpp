/*
 * Pins the layout rules that popups share through PopupParts: where titles, subtitles, separators
 * and the closing line stand for a given popup size, and which fonts, colours and blend modes they
 * use. It also covers the error for an unknown texture, the capitalizing of names, and the look of
 * a disabled button, tried on the keep button of an explore popup.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/popups/ExplorePopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/support/PopupAssets.h"

using tavimore::display::game::ui::popups::ExplorePopupDisplay;
using tavimore::display::game::ui::popups::PopupParts;

TEST(PopupConventions, InGameTitlesAndSubtitlesStandRightAlignedAtTheTopRight) {
    auto assets = displaytest::popupAssets();
    // For a width of 480 the box is 480 - 30 = 450 wide. Its pivot lies at its right edge, so x =
    // 465 sets where the text ends, 15 short of the popup's edge.
    auto title = PopupParts::inGameTitle(*assets, 480, "Á TITLE");
    EXPECT_DOUBLE_EQ(title->boxWidth(), 450);
    EXPECT_DOUBLE_EQ(title->boxHeight(), 48);
    EXPECT_DOUBLE_EQ(title->pivotX(), 450);
    EXPECT_DOUBLE_EQ(title->x(), 465);
    EXPECT_DOUBLE_EQ(title->y(), 15);
    EXPECT_EQ(title->hAlign(), engine::text::HAlign::Right);
    EXPECT_EQ(title->color(), 0x87D9F8u);
    EXPECT_EQ(title->blendMode(), engine::render::BlendMode::Add);
    EXPECT_EQ(title->font(), assets->font("hero_glow_30pt"));
    auto subtitle = PopupParts::inGameSubtitle(*assets, 480, "below");
    EXPECT_DOUBLE_EQ(subtitle->boxWidth(), 450);
    EXPECT_DOUBLE_EQ(subtitle->boxHeight(), 30);
    // The subtitle ends 2 to the left of the title, 463 against 465.
    EXPECT_DOUBLE_EQ(subtitle->x(), 463);
    EXPECT_DOUBLE_EQ(subtitle->y(), 43);
    EXPECT_EQ(subtitle->font(), assets->font("hero_glow_14pt"));
    EXPECT_EQ(subtitle->hAlign(), engine::text::HAlign::Right);
}

TEST(PopupConventions, MenuTitlesAreCentredInWhiteOverASeparatorAndTheTapLineSitsAtTheBottom) {
    auto assets = displaytest::popupAssets();
    auto popup = std::make_shared<engine::displaylist::Sprite>();
    auto title = PopupParts::addMenuTitle(*popup, *assets, 480, "SETUP");
    EXPECT_EQ(title->hAlign(), engine::text::HAlign::Center);
    EXPECT_EQ(title->color(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(title->x(), 465);
    // addMenuTitle adds the title first and the separator second, which is why index 1 is read
    // below. The separator is centred: 40 + 400 + 40 = 480.
    ASSERT_EQ(popup->numChildren(), 2);
    auto* separator = dynamic_cast<engine::displaylist::Image*>(popup->getChildAt(1).get());
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->texture(), assets->texture("ui/menu/separator"));
    EXPECT_DOUBLE_EQ(separator->x(), 40);
    EXPECT_DOUBLE_EQ(separator->y(), 63);
    EXPECT_DOUBLE_EQ(separator->width(), 400);
    EXPECT_EQ(separator->blendMode(), engine::render::BlendMode::Add);
    auto tap = PopupParts::tapLine(*assets, *displaytest::popupTexts(), 400, 420);
    EXPECT_EQ(tap->text(), "close to continue");
    EXPECT_EQ(tap->color(), 0xFFFFFFu);
    // The line's bottom edge is 10 above the popup's: 420 - 10 = 410.
    EXPECT_DOUBLE_EQ(tap->y() + tap->boxHeight(), 410);
    EXPECT_ERROR(PopupParts::texture(*assets, "ui/none"), runtime::error::ArgumentError, "no texture named ui/none");
}

// The rest of the name is left alone, so an abbreviation keeps its capitals, and an empty name
// comes back empty.
TEST(PopupConventions, ShipAndStructureNamesGetOnlyTheirFirstLetterUpperCased) {
    EXPECT_EQ(PopupParts::capitalized("dreadnought"), "Dreadnought");
    EXPECT_EQ(PopupParts::capitalized("monolith base"), "Monolith base");
    EXPECT_EQ(PopupParts::capitalized(""), "");
    EXPECT_EQ(PopupParts::capitalized("G.C.D.S."), "G.C.D.S.");
}

// A disabled text button shows at alpha 0.35 without its pulsing dot; enabled again, the dot returns.
TEST(PopupConventions, ADisabledResultButtonFadesAndLosesItsDot) {
    auto popup = std::make_shared<ExplorePopupDisplay>(101, 0, displaytest::popupAssets(), displaytest::popupTexts());
    // This reference points into the popup, so the popup must live as long as the button is used.
    auto& keep = *popup->keepButton();
    EXPECT_TRUE(keep.glowFrame()->dotImageVisible());
    keep.setEnabled(false);
    EXPECT_DOUBLE_EQ(keep.skin()->alpha(), 0.35);
    EXPECT_FALSE(keep.glowFrame()->dotImageVisible());
    keep.setEnabled(true);
    EXPECT_DOUBLE_EQ(keep.skin()->alpha(), 1);
    EXPECT_TRUE(keep.glowFrame()->dotImageVisible());
}
