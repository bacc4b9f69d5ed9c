/*
 * Checks the texts, layout, selection, taps and counts of the popup that trades one resource for
 * another. Three inputs stand for fixed resource types, while the two output slots are filled with
 * the types left over once an input is chosen through setExchangeResourceTypes. Taps only report:
 * the popup sends notices, and the tests play the host that sets the selection, counts and button
 * states in return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/display/game/ui/popups/ExchangeResourcesPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"

using tavimore::display::game::ui::popups::ExchangeResourcesPopupDisplay;
using tavimore::display::game::ui::popups::PopupNotice;
using tavimore::display::game::ui::popups::ResourceSprite;
using tavimore::model::ResourceType;

namespace {

using Popup = ExchangeResourcesPopupDisplay;

struct Heard {
    std::string type;
    runtime::Value data;
};

// Hooks one recorder to the four event types. As all of them share one vector, its order is the
// order of the taps. The vector is held by reference and must outlive the sending.
std::vector<Heard>& listen(Popup& popup, std::vector<Heard>& heard) {
    for (const char* type : {Popup::INPUT_RESOURCE_TRIGGERED_EVENT, Popup::OUTPUT_RESOURCE_TRIGGERED_EVENT,
                             Popup::PLUS_TRIGGERED_EVENT, Popup::MINUS_TRIGGERED_EVENT}) {
        popup.addNoticeListener(type, [&heard](engine::notice::Notice& n) {
            EXPECT_FALSE(n.bubbles());
            heard.push_back({n.type(), dynamic_cast<PopupNotice&>(n).data()});
        });
    }
    return heard;
}

// A fresh popup per test: no ratio, no selection and no counts set yet, a state that several tests
// rely on.
std::shared_ptr<Popup> popup() {
    return std::make_shared<Popup>(displaytest::popupAssets(), displaytest::popupTexts());
}

}  // namespace

TEST(ExchangeResourcesPopup, TheTitleAndTheRatioSubtitle) {
    auto p = popup();
    EXPECT_EQ(p->titleText()->text(), "Exchange resources");
    EXPECT_EQ(p->subtitleText()->text(), "");
    // The wording follows the number: 3 takes "units", 1 takes "unit".
    p->setExchangeRatio(3, 1);
    EXPECT_EQ(p->subtitleText()->text(), "exchange 3 units of one resource for 1 unit of another");
    // The content is 540 by 300, and the frame adds 12 both ways. The tile positions below are
    // reckoned from that 540 and from the middle height, 150.
    EXPECT_DOUBLE_EQ(p->w(), 552);
    EXPECT_DOUBLE_EQ(p->h(), 312);
}

TEST(ExchangeResourcesPopup, TilesStandAroundTheCentreLine) {
    auto p = popup();
    const double w = p->centreTile()->getBounds(p->centreTile().get()).width;
    const double h = p->centreTile()->getBounds(p->centreTile().get()).height;
    // The tile image alone: 48 scaled 1.3.
    EXPECT_NEAR(w, 62.4, 1e-9);
    EXPECT_NEAR(h, 62.4, 1e-9);
    // The inputs are one tile and a gap of 20 apart: 150 − 82.4 = 67.6, then 150, then 232.4.
    EXPECT_DOUBLE_EQ(p->inputButtons()[0]->x(), 50);
    EXPECT_NEAR(p->inputButtons()[0]->y(), 150 - 20 - h, 1e-9);
    EXPECT_DOUBLE_EQ(p->inputButtons()[1]->y(), 150);
    EXPECT_NEAR(p->inputButtons()[2]->y(), 150 + 20 + h, 1e-9);
    // (540 − 62.4) / 2 = 238.8, put on the whole unit 238.
    EXPECT_DOUBLE_EQ(p->centreTile()->x(), 238);
    EXPECT_NEAR(p->outputButtons()[0]->x(), 540 - 50 - w, 1e-9);
    // Half a tile, 31.2, is likewise taken as 31. The outputs land at 99 and 201, evenly about
    // 150, so neither lines up with the middle input.
    EXPECT_DOUBLE_EQ(p->outputButtons()[0]->y(), 150 - 20 - 31);
    EXPECT_DOUBLE_EQ(p->outputButtons()[1]->y(), 150 + 20 + 31);
    // A button answers only over the tile image.
    const auto b = p->inputButtons()[0]->getBounds(p.get());
    EXPECT_NEAR(b.width, w, 1e-9);
    EXPECT_NEAR(b.height, h, 1e-9);
    // The text a tile carries before a count is set.
    EXPECT_EQ(p->inputTiles()[0]->text(), "23");
}

TEST(ExchangeResourcesPopup, TheSelectionHighlightsOnePathEachWayAndAssignsTheOtherTwoTypesInOrder) {
    auto p = popup();
    // Science lights input 1. Money and Materials are left for the output slots in that order, so
    // the output Materials is found in slot 1.
    p->setExchangeResourceTypes(*ResourceType::Science(), *ResourceType::Materials());
    for (size_t i = 0; i < 3; ++i) {
        const bool chosen = i == 1;
        EXPECT_DOUBLE_EQ(p->inputConnections()[i]->alpha(), chosen ? 1 : 0.35) << i;
        EXPECT_DOUBLE_EQ(p->inputTiles()[i]->frameAlpha(), chosen ? 1 : 0.35) << i;
        EXPECT_EQ(p->inputArrows()[i]->visible(), chosen) << i;
    }
    EXPECT_EQ(p->centreTile()->imageColor(), ResourceType::Science()->color);
    EXPECT_EQ(p->outputTiles()[0]->imageColor(), ResourceType::Money()->color);
    EXPECT_EQ(p->outputTiles()[1]->imageColor(), ResourceType::Materials()->color);
    EXPECT_DOUBLE_EQ(p->outputConnections()[0]->alpha(), 0.35);
    EXPECT_DOUBLE_EQ(p->outputConnections()[1]->alpha(), 1);
    EXPECT_FALSE(p->outputArrows()[0]->visible());
    EXPECT_TRUE(p->outputArrows()[1]->visible());

    // An output equal to the input highlights no slot.
    p->setExchangeResourceTypes(*ResourceType::Money(), *ResourceType::Money());
    // With Money as input the slots hold Science and Materials. Neither is the output Money, so
    // both stay dim and the lower slot's earlier highlight has to be cleared.
    for (size_t s = 0; s < 2; ++s) {
        EXPECT_DOUBLE_EQ(p->outputConnections()[s]->alpha(), 0.35);
        EXPECT_DOUBLE_EQ(p->outputTiles()[s]->frameAlpha(), 0.35);
        EXPECT_FALSE(p->outputArrows()[s]->visible());
    }
}

TEST(ExchangeResourcesPopup, TapsReportTheTileTypesTheSameSlotAnotherTypeAfterTheInputChanges) {
    displaytest::PopupTouchScene scene;
    auto p = popup();
    scene.root->addChild(p);
    std::vector<Heard> heard;
    listen(*p, heard);

    // No output listener before the first selection.
    scene.tapOn(*p->outputButtons()[0]);
    EXPECT_TRUE(heard.empty());

    // Science and Materials remain for the outputs, so slot 1 now means Materials.
    p->setExchangeResourceTypes(*ResourceType::Money(), *ResourceType::Science());
    scene.tapOn(*p->inputButtons()[0]);
    // Tapping the Materials input does not select it. The next output tap still reports Materials
    // from slot 1, whereas a changed input would have put Science there.
    scene.tapOn(*p->inputButtons()[2]);
    scene.tapOn(*p->outputButtons()[1]);
    // With Materials as input the slots become Money and Science. The same button must now report
    // Science, once, without the earlier type being sent as well.
    p->setExchangeResourceTypes(*ResourceType::Materials(), *ResourceType::Science());
    scene.tapOn(*p->outputButtons()[1]);
    scene.tapOn(*p->plusButton());
    scene.tapOn(*p->minusButton());
    // Two input taps, two output taps, plus and minus; the tap made before the first selection
    // left nothing.
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_EQ(heard[0].type, Popup::INPUT_RESOURCE_TRIGGERED_EVENT);
    EXPECT_EQ(heard[0].data.as<ResourceType>(), ResourceType::Money());
    EXPECT_EQ(heard[1].data.as<ResourceType>(), ResourceType::Materials());
    EXPECT_EQ(heard[2].type, Popup::OUTPUT_RESOURCE_TRIGGERED_EVENT);
    EXPECT_EQ(heard[2].data.as<ResourceType>(), ResourceType::Materials());
    EXPECT_EQ(heard[3].data.as<ResourceType>(), ResourceType::Science());
    EXPECT_EQ(heard[4].type, Popup::PLUS_TRIGGERED_EVENT);
    EXPECT_TRUE(heard[4].data.isUndefined());
    EXPECT_EQ(heard[5].type, Popup::MINUS_TRIGGERED_EVENT);

    // Emptied so that the last check sees just the taps on the disabled buttons. The listeners
    // keep writing to this same vector.
    heard.clear();
    p->setPlusEnabled(false);
    p->setMinusEnabled(false);
    scene.tapOn(*p->plusButton());
    scene.tapOn(*p->minusButton());
    EXPECT_TRUE(heard.empty());
    EXPECT_DOUBLE_EQ(p->plusButton()->panelButtonSkin()->alpha(), 0.35);
}

// Input counts are addressed by type, Money to tile 0 and Materials to tile 2, and need no
// selection first. The output takes one number for both slots, since the amount received is the
// same whichever type is picked.
TEST(ExchangeResourcesPopup, CountsGoToTheirTilesAndOneOutputCountToBothSlots) {
    auto p = popup();
    p->setInputCount(*ResourceType::Money(), 12);
    p->setInputCount(*ResourceType::Materials(), 4);
    p->setCurrentCount(6);
    p->setOutputCount(2);
    EXPECT_EQ(p->inputTiles()[0]->text(), "12");
    EXPECT_EQ(p->inputTiles()[2]->text(), "4");
    EXPECT_EQ(p->centreTile()->text(), "6");
    EXPECT_EQ(p->outputTiles()[0]->text(), "2");
    EXPECT_EQ(p->outputTiles()[1]->text(), "2");
}

// Four corners, each cut by a bevel, give two points apiece and so eight. Points 0 and 6 are
// compared as samples, with a tolerance because the values are fractions.
TEST(ExchangeResourcesPopup, TheFrameOutlineIsTheBevelledOctagon) {
    const auto& outline = ResourceSprite::FRAME_POLYGON();
    ASSERT_EQ(outline.pointCount(), 8);
    EXPECT_NEAR(outline.getPoint2D(0)->x, 53.428, 1e-9);
    EXPECT_NEAR(outline.getPoint2D(0)->y, 48.902, 1e-9);
    EXPECT_NEAR(outline.getPoint2D(6)->x, 70.011, 1e-9);
    EXPECT_NEAR(outline.getPoint2D(6)->y, 14.285, 1e-9);
}
