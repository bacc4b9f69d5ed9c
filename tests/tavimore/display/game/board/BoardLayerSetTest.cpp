#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/support/MidGameBoard.h"

using engine::render::BlendMode;
using tavimore::display::game::board::HexSize;

// A whole radius-8 board with every layer of the set, the overlay dark and
// cut out: each layer draws in its few groups whatever the number of
// tiles, odds and rings, back to front.
TEST(BoardLayerSet, AWholeBoardWithEveryLayerDrawsInAFewGroups) {
    displaytest::SectorCatalogue catalogue;
    for (const auto& size : HexSize::all()) {
        SCOPED_TRACE(size->index());
        displaytest::BoardLayerSet set(*size, displaytest::gameArt(), displaytest::gameTexts());
        displaytest::fillWholeBoardSet(set, catalogue);
        set.odds->validateContents();
        enginetest::RecordedFrame frame(1024, 768);
        frame.draw(*set.root);
        const auto& draws = frame.renderer.draws();
        // Influence 1, odds 2, tiles 3 + planets 3 + marks 2, the overlay around its cut-outs 1, grid 1, ring 1.
        EXPECT_LE(draws.size(), 14u);
        ASSERT_GE(draws.size(), 12u);
        EXPECT_EQ(draws.front().blendMode, BlendMode::Add);                          // the influence rings
        EXPECT_EQ(draws[1].blendMode, BlendMode::Add);                               // the odds' dashes
        EXPECT_EQ(draws[2].blendMode, BlendMode::Normal);                            // the odds' texts and icons
        EXPECT_EQ(draws.back().blendMode, BlendMode::Add);                           // the rotation ring
        EXPECT_EQ(draws[draws.size() - 3].program, "engine.quad");                  // the overlay, untextured
        for (const auto& draw : draws) EXPECT_EQ(draw.stencil, engine::render::StencilState());
        set.dispose();
    }
}
