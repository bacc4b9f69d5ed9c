/*
 * Checks the exploration stats displays of both hexagon sizes, and the layers that hold them,
 * against fixed texts, tints, coordinates and draw calls. The single displays are built from the
 * test art and texts and read back through their accessors, so their checks need no frame. The
 * layer is filled cell by cell, rebuilt with validateContents() and then drawn into a recorded
 * frame, because the draws and the batch reflect only what the last rebuild merged. Positions are
 * compared with values worked out from HexSize, which ties these tests to its width, edge length
 * and height.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/normal/NormalHexExplorationStatsDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/small/SmallHexExplorationStatsDisplay.h"
#include "tavimore/display/game/board/small/SmallHexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/support/BatchInspection.h"
#include "tavimore/display/support/BoardLayers.h"
#include "tavimore/model/ResourceType.h"

using engine::render::BlendMode;
using tavimore::display::game::board::HexSize;
using tavimore::display::game::board::base::HexExplorationStatsDisplay;
using tavimore::display::game::board::base::HexExplorationStatsLayerDisplay;
using tavimore::display::game::board::normal::NormalHexExplorationStatsDisplay;
using tavimore::display::game::board::normal::NormalHexExplorationStatsLayerDisplay;
using tavimore::display::game::board::small::SmallHexExplorationStatsDisplay;
using tavimore::display::game::board::small::SmallHexExplorationStatsLayerDisplay;
using tavimore::display::game::ui::UIConst;
using tavimore::model::ResourceType;

// Each refused call has a single bad argument, so the expected message shows which check fired.
TEST(HexExplorationStatsDisplay, RefusesMissingServices) {
    EXPECT_ERROR(NormalHexExplorationStatsDisplay(nullptr, displaytest::gameTexts()), runtime::error::ArgumentError,
                 "assetManager must not be null");
    EXPECT_ERROR(SmallHexExplorationStatsDisplay(displaytest::gameArt(), nullptr), runtime::error::ArgumentError,
                 "localeService must not be null");
    EXPECT_ERROR(NormalHexExplorationStatsLayerDisplay(0, displaytest::gameArt(), displaytest::gameTexts()),
                 runtime::error::ArgumentError, "hexRadius has to be a positive value");
    EXPECT_ERROR(SmallHexExplorationStatsLayerDisplay(8, nullptr, displaytest::gameTexts()),
                 runtime::error::ArgumentError, "assetManager must not be null");
    // Derives straight from the base layer and overrides nothing, so construction succeeds even
    // with the null last argument and the failure comes only when a display is to be added.
    struct Bare : HexExplorationStatsLayerDisplay {
        Bare() : HexExplorationStatsLayerDisplay(*HexSize::Normal(), 8, displaytest::gameArt(), nullptr) {}
    } bare;
    EXPECT_ERROR(bare.addHexDisplay(0, 0), runtime::error::Error, "abstract method");
}

TEST(HexExplorationStatsDisplay, TheTexts) {
    NormalHexExplorationStatsDisplay stats(displaytest::gameArt(), displaytest::gameTexts());
    // These are the texts a new display shows before any setter has run.
    EXPECT_EQ(stats.typeTextField().text(), "MIDDLE");
    EXPECT_EQ(stats.sectorTextField().text(), "sector");
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(stats.statText(i).text(), "23%");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const ResourceType* type;
        bool ancients;
        double chance;
        int32_t index;
        const char* shown;
    };
    // The rows run in order on one display. The index is the slot that must change: money 0,
    // science 1, materials 2, a null type (any resource) 3 and the ancients 4. Percentages are
    // cut, not rounded, so 0.999 gives 99%, and NaN shows as 0%. The ancients' NaN row follows one
    // that showed 50%, so its 0% proves that the text was rewritten.
    const Case cases[] = {
        {nullptr, false, 0.333, 3, "33%"},
        {ResourceType::Science().get(), false, 1, 1, "100%"},
        {ResourceType::Money().get(), false, 0.999, 0, "99%"},
        {ResourceType::Materials().get(), false, 0, 2, "0%"},
        {ResourceType::Materials().get(), false, nan, 2, "0%"},
        {nullptr, true, 0.5, 4, "50%"},
        {nullptr, true, nan, 4, "0%"},
    };
    for (const Case& c : cases) {
        // The ancients have a setter of their own; the null type in their rows is never passed on,
        // while in the other rows null is a real argument.
        if (c.ancients) {
            stats.setAncientsChance(c.chance);
        } else {
            stats.setPlanetChance(c.type, c.chance);
        }
        EXPECT_EQ(stats.statText(c.index).text(), c.shown) << c.chance;
    }
    // The count picks the wording as well as the number: 5 takes the plural, 1 the singular.
    stats.setLeftCount(5);
    EXPECT_EQ(stats.sectorTextField().text(), "5 sectors left");
    stats.setLeftCount(1);
    EXPECT_EQ(stats.sectorTextField().text(), "1 sector left");
    // The sector type goes to the upper label only and replaces the initial MIDDLE.
    stats.setSectorType(UIConst::EXPLORATION_STATS_SECTOR_OUTER_LABEL);
    EXPECT_EQ(stats.typeTextField().text(), "OUTER");
    stats.setSectorType(UIConst::EXPLORATION_STATS_SECTOR_INNER_LABEL);
    EXPECT_EQ(stats.typeTextField().text(), "INNER");

    // Tints by index: the resources' colours, light grey for any resource, the ancients' yellow.
    const uint32_t tints[] = {0xFF4200, 0xD46192, 0x00C603, 0xD0D0D0, 0xFFE900};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(stats.statIcon(i).color(), tints[i]);
        EXPECT_EQ(stats.statText(i).color(), tints[i]);
    }
    EXPECT_EQ(stats.typeTextField().color(), 0x87D9F8u);
}

// Money and science above materials and any resource, at a third and two
// thirds of the width; the ancients below in the middle; the labels above.
TEST(HexExplorationStatsDisplay, TheLayoutOfBothSizes) {
    NormalHexExplorationStatsDisplay normal(displaytest::gameArt(), displaytest::gameTexts());
    // The icon's height is read from the display instead of being written down, so the expected
    // rows follow the art if its size changes.
    const double iconHeight = normal.statIcon(0).height();
    const double h = HexSize::Normal()->height;
    // The columns are a third, two thirds and half of the 300 width, less 4: 96, 196 and 146. Rows
    // are cut to whole units before the icon's offset of 7 is added: with half the height at about
    // 129.9, the materials icon stands at 129 + 7 = 136.
    const double expected[5][2] = {{96, std::trunc(h / 2 - iconHeight) + 7},
                                   {196, std::trunc(h / 2 - iconHeight) + 7},
                                   {96, std::trunc(h / 2) + 7},
                                   {196, std::trunc(h / 2) + 7},
                                   {146, std::trunc(h / 2 + iconHeight + 2) + 7}};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(normal.statIcon(i).x(), expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(normal.statIcon(i).y(), expected[i][1]) << i;
        // The pivot at the full width makes an icon's x its right edge, and its text is placed at
        // that same x, so the pair meets there.
        EXPECT_DOUBLE_EQ(normal.statIcon(i).pivotX(), normal.statIcon(i).width());
        EXPECT_DOUBLE_EQ(normal.statText(i).x(), expected[i][0]);
        // Texts stand on the row itself, 7 units above the y of their icon.
        EXPECT_DOUBLE_EQ(normal.statText(i).y(), expected[i][1] - 7);
    }
    // The two labels are 18 units apart at both sizes; only the start differs, 56 here and 0 on
    // the small hexagon.
    EXPECT_DOUBLE_EQ(normal.typeTextField().y(), 56);
    EXPECT_DOUBLE_EQ(normal.sectorTextField().y(), 74);
    EXPECT_DOUBLE_EQ(normal.typeTextField().boxWidth(), 300);
    EXPECT_DOUBLE_EQ(normal.getBounds(&normal).height, h);

    // The small hexagon is 160 wide, so the second column is trunc(106.67) - 4 = 102.
    SmallHexExplorationStatsDisplay small(displaytest::gameArt(), displaytest::gameTexts());
    EXPECT_DOUBLE_EQ(small.typeTextField().y(), 0);
    EXPECT_DOUBLE_EQ(small.sectorTextField().y(), 18);
    EXPECT_DOUBLE_EQ(small.statIcon(1).x(), std::trunc(160 * 2.0 / 3) - 4);
}

// Each side of the normal dashed hexagon (127.5 long) is a half dash, five
// dashes of 12.917 and a half dash, with gaps of 8.333 between them.
TEST(HexExplorationStatsDisplay, TheDashedHexagon) {
    NormalHexExplorationStatsDisplay stats(displaytest::gameArt(), displaytest::gameTexts());
    const auto& dashes = stats.dashes();
    // Six sides of seven pieces each (half dash, five dashes, half dash) make 42. The division
    // drops a remainder, so the assertion after it confirms that every piece has the same number
    // of quads before vertices are indexed by piece.
    const int32_t perPiece = dashes.numQuads() / 42;
    ASSERT_EQ(dashes.numQuads(), 42 * perPiece);
    // A quad has four vertices, so a piece owns the range from 4 * piece * perPiece up to the
    // start of the next piece. The start value lies far outside the hexagon, so the first vertex
    // replaces it.
    auto pieceLeft = [&](int32_t piece) {
        double left = 1e9;
        for (int32_t v = 4 * piece * perPiece; v < 4 * (piece + 1) * perPiece; ++v)
            left = std::min(left, dashes.vertexPosition(v).x);
        return left;
    };
    auto pieceRight = [&](int32_t piece) {
        double right = -1e9;
        for (int32_t v = 4 * piece * perPiece; v < 4 * (piece + 1) * perPiece; ++v)
            right = std::max(right, dashes.vertexPosition(v).x);
        return right;
    };
    // The top side runs from x 86.25 to 213.75; each piece reaches 4 units past its ends.
    const double gap = 150.0 / 18, dash = (127.5 - 6 * gap) / 6;
    // Six gaps take 50 of the side's 127.5 units; the remaining 77.5 are shared by five whole
    // dashes and two halves, six dash lengths in all.
    EXPECT_NEAR(gap, 8.333, 1e-3);
    EXPECT_NEAR(dash, 12.917, 1e-3);
    // Piece 0 is the half dash at the left corner: it spans 82.25 to about 96.71, its 4 units of
    // reach included.
    EXPECT_NEAR(pieceLeft(0), 86.25 - 4, 1e-4);
    EXPECT_NEAR(pieceRight(0), 86.25 + dash / 2 + 4, 1e-4);
    // The first whole dash begins at about 97.04, so the reach of two neighbours uses up 8 of the
    // 8.333 gap and they stay just apart.
    EXPECT_NEAR(pieceLeft(1), 86.25 + dash / 2 + gap - 4, 1e-4);
    EXPECT_NEAR(pieceRight(1), 86.25 + dash / 2 + gap + dash + 4, 1e-4);
    // Piece 6 is the closing half dash of the top side, mirroring piece 0 at the right corner.
    EXPECT_NEAR(pieceRight(6), 213.75 + 4, 1e-4);
    EXPECT_NEAR(pieceLeft(6), 213.75 - dash / 2 - 4, 1e-4);
}

// The layer's merged batch: every dashed hexagon additive first, then all texts and icons.
TEST(HexExplorationStatsLayerDisplay, DrawsAllDisplaysInTwoGroups) {
    for (const auto& size : HexSize::all()) {
        SCOPED_TRACE(size->index());
        // Held by the base type, so that all the checks below run unchanged for both sizes.
        std::shared_ptr<HexExplorationStatsLayerDisplay> layer;
        if (size == HexSize::Normal()) {
            layer = std::make_shared<NormalHexExplorationStatsLayerDisplay>(8, displaytest::gameArt(),
                                                                            displaytest::gameTexts());
        } else {
            layer = std::make_shared<SmallHexExplorationStatsLayerDisplay>(8, displaytest::gameArt(),
                                                                           displaytest::gameTexts());
        }
        EXPECT_FALSE(layer->touchable());
        // Adds five cells, (-2, 1), (-1, 2), (0, 3), (1, 2) and (2, 1); the one at (2, -1) is the
        // sixth. The count of 6 further down also shows that the refused repeat left no child
        // behind.
        for (int32_t col = -2; col <= 2; ++col) layer->addHexDisplay(col, 3 - std::abs(col));
        auto first = layer->addHexDisplay(2, -1);
        EXPECT_ERROR(layer->addHexDisplay(2, -1), runtime::error::ArgumentError,
                     "hex display for col: 2 and row: -1 already added");
        EXPECT_EQ(layer->getHexDisplayForCoords(2, -1), first);
        EXPECT_EQ(layer->numChildren(), 6);

        // Not validated while drawing: nothing until the scheduled rebuild.
        enginetest::RecordedFrame frame(1024, 768);
        frame.draw(*layer);
        EXPECT_TRUE(frame.renderer.draws().empty());
        // Does the rebuild by hand, so the same layer that drew nothing a moment ago now has a
        // batch.
        layer->validateContents();
        frame.draw(*layer);
        const auto& draws = frame.renderer.draws();
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0].blendMode, BlendMode::Add);
        EXPECT_EQ(draws[1].blendMode, BlendMode::Normal);
        const int32_t dashQuads = first->dashes().numQuads();
        // Six displays account for every additive quad, so no text or icon has strayed into the
        // dashes' group.
        EXPECT_EQ(displaytest::countQuads(*layer->batch(), BlendMode::Add), 6 * dashQuads);

        // Placed on its cell's box in whole units; found under points of its cell.
        runtime::geom::Point centre;
        layer->getHexCenter(2, -1, centre);
        // The edge length is half a hexagon's width, so the centre less the edge length is the
        // left of the cell's box.
        EXPECT_DOUBLE_EQ(first->x(), std::trunc(centre.x - size->edgeLength));
        EXPECT_DOUBLE_EQ(first->y(), std::trunc(centre.y - size->height / 2));
        EXPECT_EQ(layer->getHexDisplayForLocation(centre.x, centre.y), first);
        // Half a unit inside the right corner and the lower side still finds the display; half a
        // unit below that side is the cell (2, 0), which has none.
        EXPECT_EQ(layer->getHexDisplayForLocation(centre.x + size->edgeLength - 0.5, centre.y), first);
        EXPECT_EQ(layer->getHexDisplayForLocation(centre.x, centre.y + size->height / 2 - 0.5), first);
        EXPECT_EQ(layer->getHexDisplayForLocation(centre.x, centre.y + size->height / 2 + 0.5), nullptr);
        EXPECT_EQ(layer->getHexDisplayForLocation(-10, -10), nullptr);

        // Hidden: out of the batch at the next rebuild, still registered.
        first->setVisible(false);
        // Hiding a display marks the contents stale by itself; the batch keeps its old quads until
        // validateContents() runs.
        EXPECT_FALSE(layer->contentsValid());
        layer->validateContents();
        EXPECT_EQ(displaytest::countQuads(*layer->batch(), BlendMode::Add), 5 * dashQuads);
        EXPECT_EQ(layer->getHexDisplayForCoords(2, -1), first);

        // The display is taken out of the layer before it is disposed, and afterwards its
        // coordinates find nothing.
        layer->removeChild(first);
        first->dispose();
        EXPECT_EQ(layer->getHexDisplayForCoords(2, -1), nullptr);
        layer->dispose();
    }
}
