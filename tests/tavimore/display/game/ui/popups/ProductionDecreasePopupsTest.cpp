/*
 * Checks the two popups that ask for a decrease in production, one for lost planets and orbitals
 * and one for lost ambassadors. Both contain production track rows, one per resource type, whose
 * cells, labels and plus and minus buttons are set through the popup. The tests set counts and
 * levels and read back textures, alphas and positions, and tap buttons in a touch scene to see
 * which notices come out. Avatar positions are read only after a frame has been drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/RemoveAmbassadorsPopupDisplay.h"
#include "tavimore/display/game/ui/popups/RemovePopulationPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"

using runtime::error::ArgumentError;
using tavimore::display::game::ui::popups::PopupNotice;
using tavimore::display::game::ui::popups::ProductionTrackRow;
using tavimore::display::game::ui::popups::RemoveAmbassadorsPopupDisplay;
using tavimore::display::game::ui::popups::RemovePopulationPopupDisplay;
using tavimore::model::ResourceType;
using tavimore::model::Species;

namespace {

std::shared_ptr<RemovePopulationPopupDisplay> population(int32_t planets, int32_t orbitals) {
    return std::make_shared<RemovePopulationPopupDisplay>(planets, orbitals, displaytest::popupAssets(),
                                                          displaytest::popupTexts());
}

}  // namespace

// The subtitle is chosen by which counts are above zero. With neither, as in the case 0 and 0, it
// reads as for orbitals. Each lost place gets one dot, and a picture whose count is zero is dimmed
// to 0.4.
TEST(RemovePopulationPopup, TheSubtitleFollowsTheLostPlanetsAndOrbitals) {
    struct Case {
        int32_t planets, orbitals;
        const char* subtitle;
    };
    for (const Case& c : {Case{0, 0, "for losing orbitals"}, Case{0, 2, "for losing orbitals"},
                          Case{3, 0, "for losing planets"}, Case{2, 1, "for losing planets and orbitals"}}) {
        auto p = population(c.planets, c.orbitals);
        EXPECT_EQ(p->titleText()->text(), "Decrease production");
        EXPECT_EQ(p->subtitleText()->text(), c.subtitle);
        EXPECT_EQ(p->planetDots().size(), static_cast<size_t>(c.planets));
        EXPECT_EQ(p->orbitalDots().size(), static_cast<size_t>(c.orbitals));
        EXPECT_DOUBLE_EQ(p->planetImage()->alpha(), c.planets > 0 ? 1 : 0.4);
        EXPECT_DOUBLE_EQ(p->orbitalImage()->alpha(), c.orbitals > 0 ? 1 : 0.4);
    }
}

TEST(RemovePopulationPopup, ActiveCubesLightTheFirstDotsAndTooManyIsAnError) {
    auto assets = displaytest::popupAssets();
    auto p = population(3, 2);
    p->setActivePlanetPopulation(1);
    EXPECT_EQ(p->planetDots()[0]->texture(), assets->texture("ui/popup/remove_population/dot_active"));
    EXPECT_EQ(p->planetDots()[1]->texture(), assets->texture("ui/popup/remove_population/dot_inactive"));
    // The picture follows the active count, not the number of dots: all three dots are still
    // there, but with none active the planet is dimmed.
    p->setActivePlanetPopulation(0);
    EXPECT_DOUBLE_EQ(p->planetImage()->alpha(), 0.4);
    p->setActiveOrbitalPopulation(2);
    EXPECT_EQ(p->orbitalDots()[1]->texture(), assets->texture("ui/popup/remove_population/dot_active"));
    // The maximum is the count given at construction, here 2. The check after it shows that the
    // rejected call left the lit dots unchanged.
    EXPECT_TRUE(tavimore::test::throwsError<ArgumentError>([&] { p->setActiveOrbitalPopulation(3); },
                                                           "count too big, maximum is: 2"));
    EXPECT_EQ(p->orbitalDots()[1]->texture(), assets->texture("ui/popup/remove_population/dot_active"));
}

// Levels run from 0 to 11 and are counted from the right, so a higher index means a smaller x. The
// default labels go from 2 at level 0 to 24 at level 11.
TEST(RemovePopulationPopup, ALevelFillsItsCellsFromTheRightAndLightsItsLabel) {
    auto p = population(1, 0);
    ProductionTrackRow& row = p->row(*ResourceType::Science());
    EXPECT_EQ(row.labels()[0]->text(), "2");
    EXPECT_EQ(row.labels()[11]->text(), "24");
    // Level 11 at the left, next to the plus button.
    EXPECT_LT(row.cells()[11]->x(), row.cells()[0]->x());
    EXPECT_DOUBLE_EQ(row.cells()[0]->x() - row.cells()[1]->x(), 28);
    EXPECT_LT(row.plusButton()->x(), row.cells()[11]->x());
    EXPECT_GT(row.minusButton()->x(), row.cells()[0]->x());

    // The last argument becomes the label's text: a positive value gets an explicit plus sign,
    // zero gets none.
    p->setupProductionLevel(*ResourceType::Science(), 0, 0);
    p->setupProductionLevel(*ResourceType::Science(), 1, -1);
    p->setupProductionLevel(*ResourceType::Science(), 5, 2);
    EXPECT_EQ(row.labels()[0]->text(), "0");
    EXPECT_EQ(row.labels()[1]->text(), "-1");
    EXPECT_EQ(row.labels()[5]->text(), "+2");

    struct Case {
        int32_t level;
        int32_t full;
    };
    // Level -1 means an empty row with no label lit. Any other level fills the cells up to and
    // including its own, so level 4 fills 0 to 4, five cells, while label 4 alone has full alpha.
    for (const Case& c : {Case{-1, 0}, Case{0, 1}, Case{4, 5}, Case{11, 12}}) {
        SCOPED_TRACE(c.level);
        p->setResourceProductionLevel(*ResourceType::Science(), c.level, c.level >= 0, true);
        int32_t full = 0;
        for (int32_t k = 0; k < ProductionTrackRow::LEVEL_COUNT; ++k) {
            full += row.cellFull(k) ? 1 : 0;
            EXPECT_EQ(row.cellFull(k), k <= c.level);
            EXPECT_DOUBLE_EQ(row.labels()[static_cast<size_t>(k)]->alpha(), k == c.level ? 1 : 0.35);
        }
        EXPECT_EQ(full, c.full);
        // The third argument of setResourceProductionLevel drives the minus button, which is off
        // at level -1, where nothing is left to take away.
        EXPECT_EQ(row.minusButton()->isEnabled(), c.level >= 0);
    }
    // The mask keeps the low 24 bits, so the comparison concerns red, green and blue alone.
    EXPECT_EQ(row.cells()[0]->color(), ResourceType::Science()->color & 0xFFFFFF);
}

TEST(RemovePopulationPopup, RowsReportTheirTypeAndDisabledButtonsNothing) {
    displaytest::PopupTouchScene scene;
    auto p = population(2, 0);
    scene.root->addChild(p);
    std::vector<std::pair<std::string, std::shared_ptr<ResourceType>>> heard;
    for (const char* type : {RemovePopulationPopupDisplay::PLUS_TRIGGERED_EVENT,
                             RemovePopulationPopupDisplay::MINUS_TRIGGERED_EVENT}) {
        p->addNoticeListener(type, [&heard](engine::notice::Notice& n) {
            EXPECT_FALSE(n.bubbles());
            // The type is stored as a string of its own, because the notice is only borrowed
            // during the call. The cast to a reference throws if the notice is of another class.
            heard.emplace_back(n.type(), dynamic_cast<PopupNotice&>(n).data().as<ResourceType>());
        });
    }
    // Buttons are enabled from the start: these two taps are heard although no level has been set.
    scene.tapOn(*p->row(*ResourceType::Materials()).minusButton());
    scene.tapOn(*p->row(*ResourceType::Money()).plusButton());
    // Both flags are false, so the next tap on the same plus button must add nothing and the total
    // stays at two.
    p->setResourceProductionLevel(*ResourceType::Money(), 3, false, false);
    scene.tapOn(*p->row(*ResourceType::Money()).plusButton());
    ASSERT_EQ(heard.size(), 2u);
    // The names are written out here, not taken from the constants, so a changed constant would be
    // noticed.
    EXPECT_EQ(heard[0].first, "minusTriggeredRemovePopulationPopupDisplayEvent");
    EXPECT_EQ(heard[0].second, ResourceType::Materials());
    EXPECT_EQ(heard[1].first, "plusTriggeredRemovePopulationPopupDisplayEvent");
    EXPECT_EQ(heard[1].second, ResourceType::Money());
    // Rows at the bottom, Money first.
    EXPECT_LT(p->row(*ResourceType::Money()).y(), p->row(*ResourceType::Materials()).y());
}

TEST(RemoveAmbassadorsPopup, AvatarsAreLaidOutOnceCentredAndDimmedWhenUsed) {
    RemoveAmbassadorsPopupDisplay p(displaytest::popupAssets(), displaytest::popupTexts());
    EXPECT_EQ(p.titleText()->text(), "Decrease production");
    EXPECT_EQ(p.subtitleText()->text(), "for losing ambassadors");
    p.addAmbassador("Zoé", *Species::TerranRepublic());
    p.addAmbassador("Bo", *Species::Duduz());
    // Adding an ambassador leaves the layout pending; drawing the frame carries it out. Positions
    // read before that would not be the final ones.
    EXPECT_FALSE(p.avatarLayoutValid());
    enginetest::RecordedFrame frame(570, 440);
    frame.draw(p);
    EXPECT_TRUE(p.avatarLayoutValid());
    // (550 − (2 × 130 + 10)) / 2 = 140.
    EXPECT_DOUBLE_EQ(p.avatars()[0]->x(), 140);
    // The second avatar follows after one width and one gap: 140 + 130 + 10 = 280.
    EXPECT_DOUBLE_EQ(p.avatars()[1]->x(), 280);
    EXPECT_EQ(p.avatars()[0]->vpField(), nullptr);
    p.setAmbassadorEnabled(1, false);
    EXPECT_DOUBLE_EQ(p.avatars()[1]->alpha(), 0.4);
    p.setAmbassadorEnabled(1, true);
    EXPECT_DOUBLE_EQ(p.avatars()[1]->alpha(), 1);
    // Two ambassadors give the indices 0 and 1, so 2 is the first one out of range.
    EXPECT_TRUE(tavimore::test::throwsError<runtime::error::RangeError>([&] { p.setAmbassadorEnabled(2, true); },
                                                                        "no ambassador at index 2"));
    // Labels as wide as the cell texture here, on the same centre.
    const ProductionTrackRow& row = p.row(*ResourceType::Money());
    EXPECT_NEAR(row.labels()[0]->x(), row.cells()[0]->x() + 2, 1e-9);
}
