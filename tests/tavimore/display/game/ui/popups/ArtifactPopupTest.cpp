/*
 * Plays the host of the artifact popup: button presses arrive as notices, a small tally turns them
 * into counts, and the counts are written back into the popup as texts and enabled states. The
 * popup does not count by itself in these tests, so what it shows after a press is what the tally
 * last wrote. Further tests check the texts before that first write, the column positions and the
 * state with no artifacts at all.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/display/game/ui/popups/ArtifactPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"

using tavimore::display::game::ui::popups::ArtifactPopupDisplay;
using tavimore::display::game::ui::popups::PopupNotice;
using tavimore::model::ResourceType;

namespace {

// The host's tally, as the popup controller keeps it: a counter of placed
// artifacts, refreshed into the popup after every press.
struct Tally {
    // Held by reference, so the popup has to outlive the tally.
    ArtifactPopupDisplay& popup;
    int32_t used = 0;
    int32_t maximum;
    // Placed artifacts per resource, indexed by the resource's index. Their sum equals the used
    // count, since both change by the same step.
    std::array<int32_t, 3> amounts{};

    Tally(ArtifactPopupDisplay& p, int32_t artifacts) : popup(p), maximum(artifacts) {
        for (const char* type : {ArtifactPopupDisplay::PLUS_TRIGGERED_EVENT, ArtifactPopupDisplay::MINUS_TRIGGERED_EVENT}) {
            // The listener captures this, so the tally must stay alive and at the same address for
            // as long as buttons can be pressed.
            popup.addNoticeListener(type, [this, type](engine::notice::Notice& n) {
                EXPECT_FALSE(n.bubbles());
                const auto resource = dynamic_cast<PopupNotice&>(n).data().as<ResourceType>();
                // Ends the listener before the pointer is used if the notice carries no resource.
                ASSERT_NE(resource, nullptr);
                // Wrapping the type in a string compares the characters and not the addresses of
                // two literals.
                const int32_t step = std::string(type) == ArtifactPopupDisplay::PLUS_TRIGGERED_EVENT ? 1 : -1;
                used += step;
                amounts[static_cast<size_t>(resource->index())] += step;
                refresh();
            });
        }
        refresh();
    }
    void refresh() {
        popup.setArtifactCount(used, maximum);
        for (const auto& type : ResourceType::all()) {
            const int32_t amount = amounts[static_cast<size_t>(type->index())];
            // Minus needs an artifact on this very resource, while plus depends on the shared
            // total. With a maximum of 0 both conditions fail for all resources.
            popup.setMinusButtonEnabled(*type, used > 0 && amount > 0);
            popup.setPlusButtonEnabled(*type, used < maximum);
            popup.setResourceCount(*type, amount * 5);
        }
    }
};

std::shared_ptr<ArtifactPopupDisplay> popup() {
    return std::make_shared<ArtifactPopupDisplay>(displaytest::popupAssets(), displaytest::popupTexts());
}

}  // namespace

TEST(ArtifactPopup, PlaceholdersUntilTheFirstRefresh) {
    auto p = popup();
    EXPECT_EQ(p->titleText()->text(), "Receive resources");
    EXPECT_EQ(p->descriptionText()->text(), "you get 5 resources for each Artifact (1/2 used)");
    for (const auto& count : p->countTexts()) EXPECT_EQ(count->text(), "21");
    // The constructor already refreshes once, which is what replaces the placeholder texts.
    Tally tally(*p, 3);
    EXPECT_EQ(p->descriptionText()->text(), "you get 5 resources for each Artifact (0/3 used)");
    for (const auto& count : p->countTexts()) EXPECT_EQ(count->text(), "0");
}

TEST(ArtifactPopup, ColumnsStandInOneCentredRowShiftedRight) {
    auto p = popup();
    // Plates of 48 scaled 1.3: c = 62.4, first column at int((420 − 187.2 − 120) / 2) + 6.
    EXPECT_NEAR(p->columns()[0]->x(), 56 + 6, 1e-9);
    // The first column is at int(56.4) + 6 = 62. The next ones follow at 62.4 + 60 = 122.4 each,
    // the plate plus its gap.
    EXPECT_NEAR(p->columns()[1]->x(), 62 + 122.4, 1e-9);
    EXPECT_NEAR(p->columns()[2]->x(), 62 + 244.8, 1e-9);
    for (const auto& column : p->columns()) EXPECT_DOUBLE_EQ(column->y(), 90);
    // The mask keeps the 24 colour bits and drops anything above them.
    EXPECT_EQ(p->plates()[1]->color(), ResourceType::Science()->color & 0xFFFFFF);
}

TEST(ArtifactPopup, PressesCountResourcesAndEveryArtifactPlacedClosesThePlusButtons) {
    displaytest::PopupTouchScene scene;
    auto p = popup();
    scene.root->addChild(p);
    Tally tally(*p, 2);
    const size_t money = 0;
    scene.tapOn(*p->plusButtons()[money]);
    // The second press reaches 2 of 2, so the refresh inside the listener closes the plus buttons
    // before the next tap.
    scene.tapOn(*p->plusButtons()[money]);
    EXPECT_EQ(p->countTexts()[money]->text(), "10");
    EXPECT_EQ(p->descriptionText()->text(), "you get 5 resources for each Artifact (2/2 used)");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(p->plusButtons()[i]->isEnabled()) << i;
        EXPECT_EQ(p->minusButtons()[i]->isEnabled(), i == money) << i;
    }
    // A disabled button sends nothing.
    scene.tapOn(*p->plusButtons()[2]);
    EXPECT_EQ(tally.used, 2);
    scene.tapOn(*p->minusButtons()[money]);
    EXPECT_EQ(p->countTexts()[money]->text(), "5");
    // Taking one back from money lowers the total to 1 of 2, which reopens plus for the other
    // resources too.
    EXPECT_TRUE(p->plusButtons()[2]->isEnabled());
}

TEST(ArtifactPopup, NoArtifactsDisableEveryButton) {
    auto p = popup();
    Tally tally(*p, 0);
    EXPECT_EQ(p->descriptionText()->text(), "you get 5 resources for each Artifact (0/0 used)");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(p->plusButtons()[i]->isEnabled());
        EXPECT_FALSE(p->minusButtons()[i]->isEnabled());
        EXPECT_DOUBLE_EQ(p->plusButtons()[i]->panelButtonSkin()->alpha(), 0.35);
    }
}
