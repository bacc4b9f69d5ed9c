/*
 * Builds one scene of panels, clipping and paging sprites, batched and single images and buttons,
 * captures its pixels and compares them with a stored reference picture. The shared tweens are
 * brought to fixed times before anything is drawn, since the pulse dot and the colony ship depend
 * on them. Children draw in the order they are added, so that order is part of the picture, as are
 * the positions and colours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/components/ColonyShipImage.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/GlowFrameIconButton.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/HighlightedImage.h"
#include "tavimore/display/components/PagingSprite.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/PulseDotImage.h"
#include "tavimore/display/components/WormholeImage.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/support/BatchedImages.h"
#include "tavimore/display/support/MergedGlowPanels.h"
#include "tavimore/display/support/WidgetAssets.h"
#include "tavimore/display/util/PolygonUtil.h"

using engine::displaylist::Image;
using engine::displaylist::Quad;
using namespace tavimore::display::components;
using tavimore::display::game::tween::ColonizationShipsTween;
using tavimore::display::game::tween::PulseTween;
using tavimore::display::util::PolygonUtil;

namespace {

// Places an object and hands back the same pointer, so it can be positioned inside an addChild
// call. The concrete type is kept, which lets callers go on to setActive, setEnabled or setPivotX.
template <class T>
std::shared_ptr<T> at(std::shared_ptr<T> o, double x, double y) {
    o->setPosition(x, y);
    return o;
}

std::shared_ptr<Quad> quad(double w, double h, uint32_t color) {
    return std::make_shared<Quad>(w, h, color);
}

}  // namespace

// Every widget of the set in one scene: look at tests/tavimore/display/reference/widget_showcase.png.
TEST(WidgetShowcase, EveryWidgetInOneScene) {
    enginetest::PixelScene scene(480, 320, 0x0B1021);
    // Where no pixel scene can be made the test is skipped with the reason, not failed.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto assets = displaytest::widgetAssets();
    auto texture = [&](const char* name) { return assets->texture(name); };
    // The shared tweens at known values: pulse 0.83, colony ships a quarter turn on.
    PulseTween& pulse = PulseTween::instance();
    // Other tests in the same process may have moved the tween, so the step first fills up to two
    // whole durations and then adds 1.25. From a time of 0.4 the step is two durations plus 0.85,
    // which ends at the same place.
    pulse.advanceTime(2 * PulseTween::DURATION - pulse.time() + 1.25);
    ColonizationShipsTween& ships = ColonizationShipsTween::instance();
    // The same for the ships, which come round after one duration.
    ships.advanceTime(ColonizationShipsTween::DURATION - ships.time() + 1.5);

    auto& root = *scene.root;
    // The path's curves of commands are first turned into a point list, the same kind of text that
    // is parsed directly for the notched outline below.
    auto outline = PolygonUtil::parse(PolygonUtil::parseSVGPath(
        "M410.928,427.451H374.083L357.5,413.166V392.834l16.584-14.285h36.845l16.582,14.285v20.332Z"));
    const GlowPanel::EdgeTexture edge{texture("edge")};
    const runtime::geom::Point anchor(4, 5.5);

    // A panel of its own, with a clipping sprite and a paging sprite on it.
    root.addChild(at(std::make_shared<GlowPanel>(edge, anchor, texture("gradient"), texture("stripes"),
                                                 PolygonUtil::scale9Both(*outline, 210, 140, 16.583, 36.846, 14.285,
                                                                         20.332)),
                     10, 10));
    // The window is 70 by 40. The first quad spans x -20 to 100 and loses 20 on the left and 30 on
    // the right; the second spans y 10 to 70 and loses its lower 30.
    auto clip = at(std::make_shared<FixedSizeSprite>(70, 40), 30, 40);
    clip->addChild(at(quad(120, 16, 0xFFA040), -20, 4));  // cut at both sides
    clip->addChild(at(quad(30, 60, 0x40FFA0), 20, 10));   // cut at the bottom
    root.addChild(clip);
    auto pages = at(std::make_shared<PagingSprite>(60, 90), 130, 40);
    const uint32_t pageColors[] = {0x30C030, 0xE0E040, 0xE04040};
    for (int i = 0; i < 3; ++i) {
        pages->addChild(at(quad(60, 90, pageColors[i]), 0, 90.0 * i));
        // A black bar across the middle of each page, at 41 to 49 of its 90, shows how far the
        // pages are shifted.
        pages->addChild(at(quad(40, 8, 0x000000), 10, 90.0 * i + 41));
    }
    // The window then covers 45 to 135 of the content: the lower half of page 0's bar lies at its
    // top edge and the upper half of page 1's bar, from 131, at its bottom edge.
    pages->setVerticalPage(0.5);  // the lower half of page 0 over the upper half of page 1
    root.addChild(pages);

    // Two panels drawn merged: one background call, one border batch.
    auto merged = at(std::make_shared<displaytest::MergedGlowPanels>(texture("gradient")), 235, 10);
    auto notched = PolygonUtil::parse("0,0 90,0 110,20 110,65 0,65 ");
    merged->addPanel(std::make_shared<GlowPanel>(edge, anchor, texture("gradient"), texture("stripes"), notched,
                                                 GlowPanel::DEFAULT_COLOR, false, false));
    // Differs from its neighbour in width and colour, so the merged drawing must keep both for
    // each panel.
    auto traitor = std::make_shared<GlowPanel>(edge, anchor, texture("gradient"), texture("stripes"),
                                               PolygonUtil::scale3Horizontal(*notched, 100, 20, 60), 0xF42100, true,
                                               false);
    // The first panel's outline is 110 wide, which leaves a gap of 15 between the two.
    traitor->setX(125);
    merged->addPanel(traitor);
    root.addChild(merged);

    // A batched display: rows of icons, an active and a dimmed wormhole.
    auto batched = at(std::make_shared<displaytest::BatchedImages>(), 240, 95);
    for (int i = 0; i < 8; ++i) {
        // Four icons to a row: number 5 is in column 1 of row 1, at (24, 14).
        auto icon = at(std::make_shared<Image>(texture("icon")), 24.0 * (i % 4), 14.0 * (i / 4));
        // Icons 1, 4 and 7 are additive, so the blend mode changes back and forth within the
        // batch.
        if (i % 3 == 1) icon->setBlendMode(engine::render::BlendMode::Add);
        batched->addChild(icon);
    }
    auto wormhole = at(std::make_shared<WormholeImage>(texture("frame")), 110, 0);
    auto dimmed = at(std::make_shared<WormholeImage>(texture("frame")), 140, 0);
    dimmed->setActive(false);
    batched->addChild(wormhole);
    batched->addChild(dimmed);
    root.addChild(batched);

    // The small images drawn by themselves.
    root.addChild(at(std::make_shared<HighlightedImage>(texture("icon"), texture("dot")), 250, 140));
    // With an offset of 0 the ship shows the shared angle alone.
    auto ship = at(std::make_shared<ColonyShipImage>(texture("icon"), 0.0), 310, 150);
    root.addChild(ship);
    // Two pixels wide and centred on (310, 150), where the ship is placed; added after the ship so
    // that it lies on top.
    root.addChild(at(quad(2, 2, 0xFFFFFF), 309, 149));  // the ship's pivot
    auto dot = at(std::make_shared<PulseDotImage>(texture("dot")), 350, 150);
    dot->setPivotX(4);
    dot->setPivotY(4);
    root.addChild(dot);

    // Buttons: text buttons up and disabled, an icon button, panel buttons up and disabled.
    root.addChild(at(std::make_shared<GlowFrameTextButton>("PLAY", *assets), 15, 170));
    // The accented letters take the label beyond plain ASCII.
    auto resume = at(std::make_shared<GlowFrameTextButton>("Résumé", *assets), 15, 240);
    resume->setEnabled(false);
    root.addChild(resume);
    root.addChild(at(std::make_shared<GlowFrameIconButton>(std::make_shared<Image>(texture("icon")), *assets), 180,
                     170));
    // Builds a new sprite on each call, because a display object can hang under one parent only
    // and three buttons need a skin.
    auto skin = [&] {
        auto s = std::make_shared<engine::displaylist::Sprite>();
        s->addChild(quad(90, 30, 0x2A5A8A));
        s->addChild(at(std::make_shared<Image>(texture("icon")), 35, 10));
        return s;
    };
    root.addChild(at(std::make_shared<PanelButton>(skin()), 290, 180));
    auto off = at(std::make_shared<PanelButton>(skin()), 290, 230);
    off->setEnabled(false);
    root.addChild(off);
    // Disabled like the one before, but built with false as second argument: side by side the two
    // show what that argument changes.
    auto kept = at(std::make_shared<PanelButton>(skin(), false), 390, 230);
    kept->setEnabled(false);
    root.addChild(kept);

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "widget_showcase", 8, 16, "tavimore/display/reference"));
}
