#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/support/PanelTextures.h"
#include "tavimore/display/util/PolygonUtil.h"

using tavimore::display::components::GlowPanel;
using tavimore::display::util::PolygonUtil;

namespace {

constexpr uint32_t kClear = 0x0B1021;
constexpr const char* kReferences = "tavimore/display/reference";

// A bevelled outline as the artists store them, stretched to 200 × 96.
orvik::geom::Polygon2DPtr bevelledOutline() {
    auto outline = PolygonUtil::parse(PolygonUtil::parseSVGPath(
        "M410.928,427.451H374.083L357.5,413.166V392.834l16.584-14.285h36.845l16.582,14.285v20.332Z"));
    return PolygonUtil::scale9Both(*outline, 200, 96, 16.583, 36.846, 14.285, 20.332);
}

int channel(uint32_t rgba, int shift) {
    return static_cast<int>((rgba >> shift) & 0xFF);
}

void expectColor(const engine::texture::Bitmap& b, int x, int y, double r, double g, double bl, int tolerance = 3) {
    uint32_t p = b.pixel(x, y);
    EXPECT_NEAR(channel(p, 24), r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(channel(p, 16), g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(channel(p, 8), bl, tolerance) << "at " << x << "," << y;
}

}  // namespace

// The panel over a dark stage: its gradient, stripes and border are checked
// against colours worked out from the test textures, and the whole picture
// against the committed reference.
TEST(GlowPanelPixels, ABevelledPanelShowsItsGradientStripesAndGlowingBorder) {
    enginetest::PixelScene scene(240, 130, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto atlas = displaytest::panelAtlas();
    auto panel = std::make_shared<GlowPanel>(GlowPanel::EdgeTexture{atlas->texture("edge")}, runtime::geom::Point(4, 5.5),
                                             atlas->texture("gradient"), atlas->texture("stripes"), bevelledOutline());
    panel->setPosition(20, 15);
    scene.root->addChild(panel);
    engine::texture::Bitmap drawn = scene.capture();

    const double clear[3] = {0x0B, 0x10, 0x21};
    // Inside: the stripes (alpha 0.4) over the gradient (0.75) over the stage.
    // At stage row y the mesh's y from its top is y + 0.5 - 15 - 2.75; the
    // gradient's texel rows 1 … 32 run from red to blue over the mesh's 96
    // points, the stripes' rows (2 white, 2 black) one per point; both are
    // sampled bilinearly between texel centres.
    auto sample = [](double texel, auto value) {
        const double at = texel - 0.5;
        const int row = static_cast<int>(std::floor(at));
        const double f = at - row;
        return value(row) * (1 - f) + value(row + 1) * f;
    };
    for (int y : {40, 41, 60, 77, 100}) {
        const double meshY = y + 0.5 - 15 - 2.75;
        const double tRow = sample(1 + 32 * meshY / 96, [](int r) { return (std::clamp(r, 1, 32) - 1) / 31.0; });
        const double gradient[3] = {255 * (1 - tRow), 0, 255 * tRow};
        const double stripe = sample(meshY, [](int r) { return (r / 2) % 2 == 0 ? 255.0 : 0.0; });
        double expected[3];
        for (int c = 0; c < 3; ++c) {
            expected[c] = (clear[c] * 0.25 + gradient[c] * 0.75) * 0.6 + stripe * 0.4;
        }
        expectColor(drawn, 120, y, expected[0], expected[1], expected[2]);
    }
    // Just above the top edge's mesh, inside its border line: the stage plus the glow colour.
    expectColor(drawn, 120, 17, std::min(255, 0x0B + 0x87), std::min(255, 0x10 + 0xD9), 255);
    // Outside the bevelled corner: the stage.
    expectColor(drawn, 21, 16, clear[0], clear[1], clear[2], 1);
    EXPECT_TRUE(enginetest::matchesReference(drawn, "glow_panel", 8, 4, kReferences));
}
