/*
 * Checks the sizes, layout, taps and notices of the two diplomacy popups and of the resource
 * button group. Popups are built directly or through a helper, put under a touch scene's root
 * where taps matter, and tapped; listeners append what was sent to a vector, and the checks read
 * it in order of arrival. In the popup that starts an exchange, a card and a resource group share
 * one index and one place, and setResourceButtonsVisible decides which of the two shows. Its
 * layout is settled by a draw, so a frame comes before places are read or tapped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/support/RenderTestSupport.h"
#include "runtime/PlainObject.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/ReceiveDiplomacyPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ResourceButtonsDisplay.h"
#include "tavimore/display/game/ui/popups/StartDiplomacyPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"

using tavimore::display::game::ui::popups::PopupNotice;
using tavimore::display::game::ui::popups::ReceiveDiplomacyPopupDisplay;
using tavimore::display::game::ui::popups::ResourceButtonsDisplay;
using tavimore::display::game::ui::popups::StartDiplomacyPopupDisplay;
using tavimore::model::ResourceType;
using tavimore::model::Species;

namespace {

// One received notice. Type and payload are stored by value because the checks run after the taps,
// when the notice itself may be gone.
struct Heard {
    std::string type;
    runtime::Value data;
};

// Adds one listener per type, all appending to the same vector, so the entries keep the order of
// sending across types. The lambdas hold a reference to heard: the vector has to live as long as
// the popup may still send. The reference cast throws if a notice is not a PopupNotice, so a wrong
// notice class cannot pass unnoticed.
void listen(engine::notice::NoticeDispatcher& popup, const std::vector<const char*>& types, std::vector<Heard>& heard) {
    for (const char* type : types) {
        popup.addNoticeListener(type, [&heard](engine::notice::Notice& n) {
            EXPECT_FALSE(n.bubbles());
            heard.push_back({n.type(), dynamic_cast<PopupNotice&>(n).data()});
        });
    }
}

// Builds the popup and adds its ambassadors in order, which fixes the index that later events
// report. The two tables hold five entries, so partners may be 0 to 5; a larger number would read
// past their ends.
std::shared_ptr<StartDiplomacyPopupDisplay> start(int32_t partners) {
    auto p = std::make_shared<StartDiplomacyPopupDisplay>(partners, displaytest::popupAssets(),
                                                          displaytest::popupTexts());
    const std::shared_ptr<Species> species[] = {Species::TerranRepublic(), Species::Zadur(), Species::Duduz(),
                                                Species::Rerudo(), Species::Dazero()};
    const char* names[] = {"Zoé", "Ingrid", "Bo", "Mara", "Kit"};
    for (int32_t i = 0; i < partners; ++i) p->addAmbassador(names[i], *species[i]);
    return p;
}

}  // namespace

// Up to three partners stand in one row that widens with them; four and
// five stand in two rows as wide as a row of two and of three.
TEST(StartDiplomacyPopup, TheSizeGrowsWithThePartnersAndMoreThanThreeTakeTwoRows) {
    struct Case {
        int32_t n;
        int32_t firstRow;
        double width;
        double height;
    };
    // From two partners on, the width is 200 for each card of the first row plus 40: 2 gives 440
    // and 3 gives 640. One partner would come to 240 but gets 420, as does none. A second row adds
    // 220 to the height, 320 + 220 = 540.
    for (const Case& c : {Case{0, 0, 420, 320}, Case{1, 1, 420, 320}, Case{2, 2, 440, 320}, Case{3, 3, 640, 320},
                          Case{4, 2, 440, 540}, Case{5, 3, 640, 540}}) {
        EXPECT_EQ(StartDiplomacyPopupDisplay::firstRowCount(c.n), c.firstRow) << c.n;
        EXPECT_DOUBLE_EQ(StartDiplomacyPopupDisplay::getWidth(c.n), c.width) << c.n;
        EXPECT_DOUBLE_EQ(StartDiplomacyPopupDisplay::getHeight(c.n), c.height) << c.n;
    }
    // The static sizes are those of the content; the popup's own box is 12 larger both ways, 640 +
    // 12 and 540 + 12.
    auto p = start(5);
    EXPECT_DOUBLE_EQ(p->w(), 652);
    EXPECT_DOUBLE_EQ(p->h(), 552);
}

// Adding ambassadors leaves the layout invalid until the popup is drawn, so positions are read
// after frame.draw. The recorded frame is larger than the biggest popup, 652 by 552.
TEST(StartDiplomacyPopup, ButtonsAreLaidOutOnceCentredWithTheirGroupsInTheirPlaces) {
    auto one = start(1);
    EXPECT_FALSE(one->layoutValid());
    enginetest::RecordedFrame frame(1100, 600);
    frame.draw(*one);
    EXPECT_TRUE(one->layoutValid());
    // (432 − 180) / 2 − 4.
    EXPECT_DOUBLE_EQ(one->ambassadorButtons()[0]->x(), 122);
    EXPECT_DOUBLE_EQ(one->ambassadorButtons()[0]->y(), 84);
    // Each row centred on its own, the second 200 + 20 below the first:
    // (652 − 580) / 2 − 4 = 32 and (652 − 380) / 2 − 4 = 132, then 200 apart.
    struct Place {
        double x, y;
    };
    struct Case {
        int32_t n;
        std::vector<Place> places;
    };
    // A row of three is 3 × 180 + 2 × 20 = 580 wide and a row of two 380. With four partners the
    // box is 452 wide, so both rows start at (452 − 380) / 2 − 4 = 32; with five the shorter
    // second row moves in to 132.
    const Case cases[] = {
        {3, {{32, 84}, {232, 84}, {432, 84}}},
        {4, {{32, 84}, {232, 84}, {32, 304}, {232, 304}}},
        {5, {{32, 84}, {232, 84}, {432, 84}, {132, 304}, {332, 304}}},
    };
    for (const Case& c : cases) {
        auto p = start(c.n);
        frame.draw(*p);
        for (size_t i = 0; i < c.places.size(); ++i) {
            SCOPED_TRACE(std::to_string(c.n) + " partners, ambassador " + std::to_string(i));
            EXPECT_DOUBLE_EQ(p->ambassadorButtons()[i]->x(), c.places[i].x);
            EXPECT_DOUBLE_EQ(p->ambassadorButtons()[i]->y(), c.places[i].y);
            // A group stands exactly on its card, so showing it in the card's stead moves nothing.
            // It starts hidden.
            EXPECT_DOUBLE_EQ(p->resourceButtons()[i]->x(), c.places[i].x);
            EXPECT_DOUBLE_EQ(p->resourceButtons()[i]->y(), c.places[i].y);
            EXPECT_FALSE(p->resourceButtons()[i]->visible());
        }
        // The last row ends 36 above the content's bottom, as one row does.
        EXPECT_DOUBLE_EQ(c.places.back().y + 200 + 36, StartDiplomacyPopupDisplay::getHeight(c.n));
        EXPECT_EQ(p->titleText()->text(), "Exchange ambassadors");
        EXPECT_EQ(p->subtitleText()->text(), "choose species to exchange ambassadors with");
    }
}

// Walks through both steps as a host would. The popup reports the tap on a card; the test itself
// then changes the subtitle and swaps the card for its resource group.
TEST(StartDiplomacyPopup, TwoStepsReportTheAmbassadorsPositionAndThenTheTypeWithIt) {
    displaytest::PopupTouchScene scene;
    auto p = start(3);
    scene.root->addChild(p);
    scene.frame();
    std::vector<Heard> heard;
    listen(*p, {StartDiplomacyPopupDisplay::AMBASSADOR_TRIGGERED_EVENT,
                StartDiplomacyPopupDisplay::RESOURCE_TYPE_TRIGGERED_EVENT},
           heard);
    scene.tapOn(*p->ambassadorButtons()[2]);
    // An ASSERT, because the next lines index into the vector and must not run when the tap sent
    // nothing.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, StartDiplomacyPopupDisplay::AMBASSADOR_TRIGGERED_EVENT);
    EXPECT_DOUBLE_EQ(heard[0].data.number(), 2);

    p->showStep2Description();
    EXPECT_EQ(p->subtitleText()->text(), "choose a resource type to increase production of");
    // The first flag shows the group of ambassador 2, and the other three enable its buttons in
    // order. Here the false falls on buttons()[1], which is why the tap on it below sends nothing.
    p->setResourceButtonsVisible(2, true, true, false, true);
    EXPECT_FALSE(p->ambassadorButtons()[2]->visible());
    EXPECT_TRUE(p->resourceButtons()[2]->visible());
    EXPECT_TRUE(p->ambassadorButtons()[0]->visible());
    scene.tapOn(*p->resourceButtons()[2]->buttons()[1]);  // disabled: nothing
    scene.tapOn(*p->resourceButtons()[2]->buttons()[2]);
    // Two in total: the card's event and one from the enabled button. A third entry would mean
    // that the disabled button had answered.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].type, StartDiplomacyPopupDisplay::RESOURCE_TYPE_TRIGGERED_EVENT);
    // The second step sends a record rather than a bare value, so a host gets the type and the
    // ambassador together and need not remember the first step's index.
    const auto record = heard[1].data.as<runtime::PlainObject>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->get("resourceType").as<ResourceType>(), ResourceType::Materials());
    EXPECT_DOUBLE_EQ(record->get("ambassadorIndex").number(), 2);

    // Hidden again, the flags still reach the group.
    p->setResourceButtonsVisible(2, false, false, true, false);
    // The card returns as the group hides. The enable flags false, true, false are applied all the
    // same, so a group shown later has no stale state from the earlier call.
    EXPECT_TRUE(p->ambassadorButtons()[2]->visible());
    EXPECT_FALSE(p->resourceButtons()[2]->visible());
    EXPECT_FALSE(p->resourceButtons()[2]->buttons()[0]->isEnabled());
    EXPECT_TRUE(p->resourceButtons()[2]->buttons()[1]->isEnabled());
    p->showStep1Description();
    EXPECT_EQ(p->subtitleText()->text(), "choose species to exchange ambassadors with");
    // Three partners have the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_TRUE(tavimore::test::throwsError<runtime::error::RangeError>(
        [&] { p->setResourceButtonsVisible(3, true, true, true, true); }, "no ambassador at index 3"));
}

// In two rows a tap still reports the position in the order added: the
// second row's cards and groups are hit where they are drawn.
TEST(StartDiplomacyPopup, InTwoRowsEachTapReportsItsOwnAmbassador) {
    displaytest::PopupTouchScene scene;
    auto p = start(5);
    scene.root->addChild(p);
    scene.frame();
    std::vector<Heard> heard;
    listen(*p, {StartDiplomacyPopupDisplay::AMBASSADOR_TRIGGERED_EVENT,
                StartDiplomacyPopupDisplay::RESOURCE_TYPE_TRIGGERED_EVENT},
           heard);
    // Taps all cards before checking anything. With three cards in the first row, indices 3 and 4
    // belong to the second, so an index counted within a row would report 0 and 1 for them.
    for (int32_t i = 0; i < 5; ++i) scene.tapOn(*p->ambassadorButtons()[static_cast<size_t>(i)]);
    ASSERT_EQ(heard.size(), 5u);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(heard[static_cast<size_t>(i)].type, StartDiplomacyPopupDisplay::AMBASSADOR_TRIGGERED_EVENT);
        EXPECT_DOUBLE_EQ(heard[static_cast<size_t>(i)].data.number(), i);
    }
    // Index 3 is the first card of the second row. Its group's event is the sixth entry, after the
    // five card events.
    p->setResourceButtonsVisible(3, true, true, true, true);
    scene.tapOn(*p->resourceButtons()[3]->buttons()[0]);
    ASSERT_EQ(heard.size(), 6u);
    const auto record = heard[5].data.as<runtime::PlainObject>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->get("resourceType").as<ResourceType>(), ResourceType::Money());
    EXPECT_DOUBLE_EQ(record->get("ambassadorIndex").number(), 3);
}

// The group reports a fixed 180 by 200 box whatever its buttons cover, which lets it take a card's
// place exactly.
TEST(ResourceButtons, ABlockOfTwoAndOneCentredInAFixedBox) {
    ResourceButtonsDisplay group(*displaytest::popupAssets());
    // (180 − 174) / 2 = 3; top (200 − 174) / 2 + 4 = 17.
    EXPECT_DOUBLE_EQ(group.buttons()[0]->x(), 3);
    EXPECT_DOUBLE_EQ(group.buttons()[1]->x(), 92);
    EXPECT_DOUBLE_EQ(group.buttons()[0]->y(), 17);
    // The buttons are 92 − 3 = 89 apart. The third belongs half a step in, at 3 + 44.5 = 47.5, and
    // is put on the whole unit 47; its row is 17 + 89 = 106.
    EXPECT_DOUBLE_EQ(group.buttons()[2]->x(), 47);
    EXPECT_DOUBLE_EQ(group.buttons()[2]->y(), 106);
    const auto own = group.getBounds(&group);
    EXPECT_DOUBLE_EQ(own.width, 180);
    EXPECT_DOUBLE_EQ(own.height, 200);
    engine::displaylist::Sprite parent;
    auto child = std::make_shared<ResourceButtonsDisplay>(*displaytest::popupAssets());
    parent.addChild(child);
    child->setPosition(10, 20);
    // A negative scale mirrors the box about the child's origin: its x range 0 to 180 becomes 10
    // down to 10 − 90 = −80. The bounds must still give the smaller x and a positive width, while
    // y is just moved by 20.
    child->setScaleX(-0.5);
    const auto b = child->getBounds(&parent);
    EXPECT_DOUBLE_EQ(b.x, -80);
    EXPECT_DOUBLE_EQ(b.width, 90);
    EXPECT_DOUBLE_EQ(b.y, 20);
    EXPECT_DOUBLE_EQ(b.height, 200);
}

// Both kinds of answer use one event type. A resource button sends its type and the reject button
// null, so a host tells them apart by the payload.
TEST(ReceiveDiplomacyPopup, ResourceButtonsAnswerWithTheirTypeAndRejectAlwaysWithNull) {
    displaytest::PopupTouchScene scene;
    auto p = std::make_shared<ReceiveDiplomacyPopupDisplay>("Ingrid", *Species::Zadur(), displaytest::popupAssets(),
                                                            displaytest::popupTexts());
    scene.root->addChild(p);
    EXPECT_EQ(p->titleText()->text(), "Exchange ambassadors");
    EXPECT_EQ(p->subtitleText()->text(), "choose a resource type to increase production of");
    EXPECT_EQ(p->orText()->text(), "or");
    // The name was given as "Ingrid"; the card shows it in capitals. It also has no victory point
    // field in this popup.
    EXPECT_EQ(p->playerCard()->nameField()->text(), "INGRID");
    EXPECT_EQ(p->playerCard()->vpField(), nullptr);
    // (440 − 255 − 40) / 2 = 72, then 105 apart.
    EXPECT_DOUBLE_EQ(p->resourceButtons()[0]->x(), 72);
    EXPECT_DOUBLE_EQ(p->resourceButtons()[2]->x(), 282);
    std::vector<Heard> heard;
    listen(*p, {ReceiveDiplomacyPopupDisplay::RESOURCE_TYPE_TRIGGERED_EVENT}, heard);
    // The flags follow the button order, so just the middle button can answer. The tap on the
    // first one must leave no entry, which makes Science the first thing heard.
    p->setButtonsEnabled(false, true, false);
    scene.tapOn(*p->resourceButtons()[0]);
    scene.tapOn(*p->resourceButtons()[1]);
    // With all three resource buttons off, reject still has to work; otherwise a player with no
    // usable type could not answer at all.
    p->setButtonsEnabled(false, false, false);
    scene.tapOn(*p->rejectButton());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].data.as<ResourceType>(), ResourceType::Science());
    // Null and not undefined: a refusal is an explicit value.
    EXPECT_TRUE(heard[1].data.isNull());
}
