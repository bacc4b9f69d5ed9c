/*
 * These tests read the state of the new round, begin turn, begin battle and bankruptcy popups
 * directly, without comparing pictures. The new round popup places its tiles and cards only when
 * it is drawn, so tests of positions go through drawOnce or a RecordedFrame first. The other three
 * popups are checked straight after construction. Expected positions are worked out from the
 * popup's width and the sizes of its parts, so a change of layout has to be carried into these
 * numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/support/RenderTestSupport.h"
#include "orvik/random/Random.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/BeginBattlePopupDisplay.h"
#include "tavimore/display/game/ui/popups/BeginTurnPopupDisplay.h"
#include "tavimore/display/game/ui/popups/NewRoundPopupDisplay.h"
#include "tavimore/display/game/ui/popups/TotalBankruptcyPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"

using runtime::error::ArgumentError;
using tavimore::display::game::ui::UIConst;
using tavimore::display::game::ui::popups::BeginBattlePopupDisplay;
using tavimore::display::game::ui::popups::BeginTurnPopupDisplay;
using tavimore::display::game::ui::popups::NewRoundPopupDisplay;
using tavimore::display::game::ui::popups::TotalBankruptcyPopupDisplay;
using tavimore::model::Species;
using tavimore::model::research::technology::TechnologyCategory;

namespace {

// Eight names, fewer than the largest tile count used below, so newRound goes round the list
// again.
const std::vector<std::string> kGridTechs = {"advanced-economy", "antimatter-cannon", "fusion-source",
                                             "gauss-shield",     "improved-hull",     "positron-computer",
                                             "quantum-grid",     "tachyon-drive"};

// Tile i gets i % 3 copies, a cost of 6 + i % 4 and a minimum cost of 3. Tile 0 thus has no copies
// and costs 6/3, tile 1 has one copy and costs 7/3. Other tests rely on these values.
std::shared_ptr<NewRoundPopupDisplay> newRound(int32_t round, int32_t tiles) {
    auto popup = std::make_shared<NewRoundPopupDisplay>(round, displaytest::popupAssets(), displaytest::popupTexts());
    for (int32_t i = 0; i < tiles; ++i) {
        // The index wraps: tile 8 is "advanced-economy" again, with 2 copies and cost 6.
        popup->addTechDisplay(kGridTechs[static_cast<size_t>(i) % kGridTechs.size()], *TechnologyCategory::Grid(),
                              i % 3, 6 + i % 4, 3);
    }
    return popup;
}

// Drawing is what triggers the pending layout; the frame is discarded afterwards, since callers
// want only the positions and flags it leaves behind. At 900 wide it has room for the popup's 880.
void drawOnce(engine::displaylist::DisplayObject& popup) {
    enginetest::RecordedFrame frame(900, 620);
    frame.draw(popup);
}

}  // namespace

TEST(NewRoundPopup, TheRoundNumberLightsThatManyOfTheNineDots) {
    auto assets = displaytest::popupAssets();
    // The first round, one in the middle and the last one, where no dot stays dark.
    for (int32_t round : {1, 3, 9}) {
        SCOPED_TRACE(round);
        auto popup = newRound(round, 0);
        EXPECT_EQ(popup->titleText()->text(), "Round " + std::to_string(round));
        // Dots count from 0, so round 3 lights dots 0, 1 and 2.
        for (int32_t i = 0; i < NewRoundPopupDisplay::DOT_COUNT; ++i) {
            const char* expected = i < round ? "ui/popup/new_round/dot_active" : "ui/popup/new_round/dot_inactive";
            EXPECT_EQ(popup->dots()[static_cast<size_t>(i)]->texture(), assets->texture(expected)) << i;
        }
        // Nine 20 wide dots 2 apart, centred: (880 − 196) / 2.
        EXPECT_DOUBLE_EQ(popup->dots()[0]->x(), 342);
        // Each dot starts 22 after the one before, 20 for its width and 2 for the gap, so the
        // ninth stands at 342 + 176 = 518.
        EXPECT_DOUBLE_EQ(popup->dots()[8]->x(), 342 + 8 * 22);
    }
}

// Drawing creates the batch even when there is nothing to put in it, so the test expects an empty
// batch and not a null one.
TEST(NewRoundPopup, NoTechnologiesShowTheLabelAndNoTiles) {
    auto popup = newRound(2, 0);
    EXPECT_EQ(popup->techsLabel()->text(), "New technologies available this round:");
    EXPECT_EQ(popup->tapLine()->text(), "close to continue");
    drawOnce(*popup);
    ASSERT_NE(popup->tileBatch(), nullptr);
    EXPECT_TRUE(popup->tileBatch()->isEmpty());
}

// Tiles 58 wide overlap by 10: a row of m is 48m + 10 wide.
TEST(NewRoundPopup, TenTilesMakeOneCentredRowAndTheEleventhACentredRowBelow) {
    struct Case {
        int32_t tiles;
        double firstX, lastX, lastY;
    };
    // Ten tiles are 490 wide and start at (880 − 490) / 2 = 195, the last at 627. The eleventh is
    // alone in its row, 58 wide, so it stands at (880 − 58) / 2 = 411, one step of 48 lower. Three
    // tiles are 154 wide and run from 363 to 459.
    for (const Case& c : {Case{10, 195, 195 + 9 * 48, 425}, Case{11, 195, 411, 425 + 48}, Case{3, 363, 363 + 96, 425}}) {
        SCOPED_TRACE(c.tiles);
        auto popup = newRound(4, c.tiles);
        // Adding tiles only marks the layout as out of date; the draw brings it up to date.
        // Positions read before that would not be the final ones.
        EXPECT_FALSE(popup->tileLayoutValid());
        drawOnce(*popup);
        EXPECT_TRUE(popup->tileLayoutValid());
        const auto& tiles = popup->techDisplays();
        EXPECT_DOUBLE_EQ(tiles.front()->x(), c.firstX);
        EXPECT_DOUBLE_EQ(tiles.front()->y(), 425);
        EXPECT_DOUBLE_EQ(tiles.back()->x(), c.lastX);
        EXPECT_DOUBLE_EQ(tiles.back()->y(), c.lastY);
        // The tiles stay hidden as children because their content reaches the screen through the
        // popup's batch; a visible tile would be drawn a second time.
        for (const auto& tile : tiles) EXPECT_FALSE(tile->visible());
        EXPECT_FALSE(popup->tileBatch()->isEmpty());
    }
}

TEST(NewRoundPopup, TilesShowCopiesAndCostAndDrawOnlyThroughThePopupsBatchOverTheChildren) {
    auto popup = newRound(1, 2);
    // The second tile from newRound: one copy, cost 6 + 1 % 4 = 7.
    const auto& tile = popup->techDisplays()[1];
    EXPECT_EQ(tile->count(), 1);
    EXPECT_EQ(tile->costText()->text(), "7/3");
    // Tile 0 has no copies, so the background behind its number is hidden.
    EXPECT_FALSE(popup->techDisplays()[0]->numberBackgroundImage()->visible());
    enginetest::RecordedFrame frame(900, 620);
    frame.draw(*popup);
    const auto log = frame.renderer.drawLog();
    ASSERT_GE(log.size(), 2u);
    // rfind with position 0 matches only at the start of the string, so this checks that the first
    // draw call is the frame's background, below everything else.
    EXPECT_EQ(log.front().rfind("draw GLOW_PANEL_BG", 0), 0u) << log.front();
    // An upper limit on draw calls: tiles that fell out of the batch and drew one by one would
    // push the count up.
    EXPECT_LE(log.size(), 16u);
}

TEST(NewRoundPopup, CardsStandInOneCentredRowInTheOrderAddedWithTheirVictoryPointsAsGiven) {
    auto popup = newRound(5, 0);
    popup->addPlayerAvatar("Zoé", *Species::TerranRepublic(), "7");
    popup->addPlayerAvatar("Ingrid", *Species::Zadur(), "7-9");
    popup->addPlayerAvatar("Bo", *Species::Duduz(), "12");
    // As with the tiles, adding a card leaves the layout pending until the next draw.
    EXPECT_FALSE(popup->cardLayoutValid());
    drawOnce(*popup);
    EXPECT_TRUE(popup->cardLayoutValid());
    const auto& cards = popup->playerAvatars();
    ASSERT_EQ(cards.size(), 3u);
    // (880 − (3 × 130 + 2 × 4)) / 2 = 241.
    EXPECT_DOUBLE_EQ(cards[0]->x(), 241);
    // Cards follow at 130 + 4 = 134, so the three stand at 241, 375 and 509.
    EXPECT_DOUBLE_EQ(cards[1]->x(), 241 + 134);
    EXPECT_DOUBLE_EQ(cards[2]->x(), 241 + 268);
    EXPECT_EQ(cards[0]->vpField()->text(), "7");
    EXPECT_EQ(cards[1]->vpField()->text(), "7-9");
    // This card writes the name in capitals, whereas the bankruptcy popup's card keeps it as
    // given.
    EXPECT_EQ(cards[1]->nameField()->text(), "INGRID");
}

// The popup is drawn first so that there is a batch to release. The second dispose finds it
// already null and must get through without failing.
TEST(NewRoundPopup, DisposeReleasesTheTileBatchOnce) {
    auto popup = newRound(1, 3);
    drawOnce(*popup);
    popup->dispose();
    EXPECT_EQ(popup->tileBatch(), nullptr);
    popup->dispose();
}

TEST(BeginTurnPopup, ShowsItsYourTurnUnderTheCardOfThePlayer) {
    BeginTurnPopupDisplay popup("Zoé", *Species::Zadur(), displaytest::popupAssets(), displaytest::popupTexts());
    EXPECT_EQ(popup.yourTurnText()->text(), "It's your turn");
    EXPECT_EQ(popup.tapLine()->text(), "close to continue");
    ASSERT_NE(popup.playerCard()->speciesField(), nullptr);
    EXPECT_EQ(popup.playerCard()->speciesField()->text(), "ZADUR");
    // Pivot at the bottom-left, centred, bottom on the line.
    const auto b = popup.playerCard()->getBounds(&popup);
    // Bounds are taken in the popup's coordinates, so the checks hold wherever the card has its
    // pivot.
    EXPECT_DOUBLE_EQ(b.x + b.width / 2, BeginTurnPopupDisplay::WIDTH / 2);
    EXPECT_DOUBLE_EQ(b.y + b.height, BeginTurnPopupDisplay::CARD_BOTTOM);
    EXPECT_DOUBLE_EQ(popup.w(), 412);
    EXPECT_DOUBLE_EQ(popup.h(), 432);
}

TEST(BeginBattlePopup, PlayersAndTheTwoMarkerSidesGetTheirCards) {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    // The name passed for a marker side must not appear: the card shows the marker's own title and
    // its own picture, and has neither species line nor symbol.
    BeginBattlePopupDisplay gcds("ignored", BeginBattlePopupDisplay::GCDS(), "Ingrid", runtime::Value(Species::Zadur()),
                                 assets, texts);
    EXPECT_EQ(gcds.defenderCard()->nameField()->text(), "G.C.D.S.");
    EXPECT_EQ(gcds.defenderCard()->speciesField(), nullptr);
    EXPECT_EQ(gcds.defenderCard()->symbolImage(), nullptr);
    EXPECT_EQ(gcds.defenderCard()->characterImage()->texture(), assets->texture("ui/popup/battle/gcds"));
    EXPECT_EQ(gcds.attackerCard()->speciesField()->text(), "ZADUR");
    EXPECT_EQ(gcds.battleText()->text(), "BATTLE");
    EXPECT_EQ(gcds.versusText()->text(), "vs");
    EXPECT_EQ(gcds.defenderLabel()->text(), "DEFENDER");
    EXPECT_EQ(gcds.attackerLabel()->text(), "ATTACKER");

    BeginBattlePopupDisplay ancients("x", BeginBattlePopupDisplay::ANCIENT_CRUISER(), "Bo",
                                     runtime::Value(Species::Duduz()), assets, texts);
    EXPECT_EQ(ancients.defenderCard()->nameField()->text(), "ANCIENTS");
    EXPECT_EQ(ancients.defenderCard()->characterImage()->texture(), assets->texture("ui/popup/battle/ancient_cruiser"));
    // The defender in the left half, the attacker in the right, on one line.
    const auto d = ancients.defenderCard()->getBounds(&ancients);
    const auto a = ancients.attackerCard()->getBounds(&ancients);
    // The centres lie at a quarter and three quarters of a width of 750: 187.5 and 562.5.
    EXPECT_DOUBLE_EQ(d.x + d.width / 2, 187.5);
    EXPECT_DOUBLE_EQ(a.x + a.width / 2, 562.5);
    EXPECT_DOUBLE_EQ(d.y + d.height, a.y + a.height);
}

TEST(BeginBattlePopup, ASideThatIsNeitherASpeciesNorAMarkerIsAnArgumentErrorTheDefenderFirst) {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    const runtime::Value zadur(Species::Zadur());
    // Both sides are invalid here, yet the message names the defender, which shows the order of
    // the checks. The second call has a valid defender, so the attacker's error comes through.
    EXPECT_TRUE(tavimore::test::throwsError<ArgumentError>(
        [&] { BeginBattlePopupDisplay("a", runtime::Value(3), "b", runtime::Value("x"), assets, texts); },
        "invalid defender: 3"));
    EXPECT_TRUE(tavimore::test::throwsError<ArgumentError>(
        [&] { BeginBattlePopupDisplay("a", zadur, "b", runtime::Value("x"), assets, texts); }, "invalid attacker: x"));
}

TEST(TotalBankruptcyPopup, TheOwnPlayerHasLostAnOpponentHasLostByName) {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    // The flag says whether the loser is the player at this screen; it switches both title and
    // description from the name to "you".
    TotalBankruptcyPopupDisplay own("Zoé", *Species::Rerudo(), true, assets, texts);
    EXPECT_EQ(own.titleText()->text(), "You have lost!");
    EXPECT_EQ(own.descriptionText()->text(), "Last turn cost you more than you could afford.");
    TotalBankruptcyPopupDisplay other("Ingrid", *Species::Zadur(), false, assets, texts);
    EXPECT_EQ(other.titleText()->text(), "Ingrid has lost!");
    EXPECT_EQ(other.descriptionText()->text(), "Last turn cost Ingrid more than they could afford.");
    EXPECT_EQ(other.tapLine()->text(), "close to continue");
    EXPECT_EQ(other.playerCard()->nameField()->text(), "Ingrid");
}

TEST(TotalBankruptcyPopup, TheFlavourLineIsTheEntryOfTheInjectedGeneratorsFirstDraw) {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    for (double seed : {1.0, 17.0, 123456.0}) {
        SCOPED_TRACE(seed);
        // A twin generator with the same seed foretells the popup's choice: its first unsigned
        // draw modulo the number of keys. The popup must therefore draw nothing from its generator
        // before choosing the line.
        orvik::random::Random same(seed);
        const auto& keys = UIConst::TOTAL_BANKRUPTCY_FLAVOR_TEXTS;
        const std::string expected = texts->getString("game_ui", keys[same.nextUnsignedInteger() % keys.size()]);
        TotalBankruptcyPopupDisplay popup("Bo", *Species::Duduz(), false, assets, texts,
                                          std::make_shared<orvik::random::Random>(seed));
        EXPECT_EQ(popup.flavorText()->text(), expected);
    }
    // Without one, a clock-seeded generator still picks one of the seven lines.
    TotalBankruptcyPopupDisplay popup("Bo", *Species::Duduz(), false, assets, texts);
    // The choice can't be foretold here, so the test asks only that the text is among the known
    // lines.
    bool known = false;
    for (const auto& key : UIConst::TOTAL_BANKRUPTCY_FLAVOR_TEXTS) {
        known = known || popup.flavorText()->text() == texts->getString("game_ui", key);
    }
    EXPECT_TRUE(known);
}
