/*
 * Draws four half-size HUDs, one for each popup modality, into one picture and compares it with a
 * stored reference. The helper class stacks a HUD from the bottom up: backdrop, then panels and
 * dim in the order the mode asks for, then the popup. Placing the popup comes last because it
 * measures panels that must already be in the layer. The test sets the HUDs out in a two by two
 * grid and captions each with its mode's value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/AnimationClock.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/text/TextField.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/actions/ActionBarConstants.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/support/ActionBarAssets.h"
#include "tavimore/display/util/PolygonUtil.h"
#include "tavimore/model/Species.h"

using tavimore::display::components::FixedSizeSprite;
using tavimore::display::components::GlowPanel;
using tavimore::display::game::ui::PopupDisplay;
using tavimore::display::game::ui::PopupModalityMode;
using tavimore::display::game::ui::actions::ActionBarConstants;
using tavimore::display::game::ui::actions::ActionBarDisplay;
using Mode = std::shared_ptr<PopupModalityMode>;

namespace {

constexpr uint32_t kClear = 0x02040A;
constexpr const char* kReferences = "tavimore/display/reference";
constexpr double kLayerWidth = 1024;
constexpr double kLayerHeight = 745;

// One HUD of the design size as the UI layer stacks it for a popup: the
// board's backdrop, a stand-in for the diplomacy track (whose panel is not
// built yet) at its place, the action bar at its place, the dim, then the
// children the mode keeps usable above the dim, and the popup placed by the
// mode's rule.
class Hud {
public:
    Hud(engine::assets::AssetStore& assets, tavimore::locale::LocaleService& texts,
        engine::animation::AnimationClock& clock, const Mode& mode)
        : layer(std::make_shared<FixedSizeSprite>(kLayerWidth, kLayerHeight)),
          bar(std::make_shared<ActionBarDisplay>(assets, texts, clock)) {
        addBackdrop(assets);
        diplomacy = diplomacyStandIn(assets);
        bar->setPosition(kLayerWidth - ActionBarDisplay::WIDTH, kLayerHeight - 2 * ActionBarDisplay::HEIGHT);
        fill(*bar, mode);
        auto dim = std::make_shared<engine::displaylist::Quad>(kLayerWidth, kLayerHeight, 0x000000);
        dim->setAlpha(0.7);
        const bool barAbove = mode != PopupModalityMode::AllTouchesDisabled() && mode != PopupModalityMode::ItemInfo();
        const bool diplomacyAbove = mode == PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled();
        layer->addChild(diplomacyAbove ? dim : diplomacy);
        layer->addChild(diplomacyAbove ? diplomacy : dim);
        if (barAbove) {
            layer->addChild(bar);
        } else {
            // Inserting at the dim's index pushes the dim up one place: diplomacy, dim becomes
            // diplomacy, bar, dim, and the bar is darkened too.
            layer->addChildAt(bar, layer->getChildIndex(dim.get()));
        }
        place(assets, mode);
    }

    std::shared_ptr<FixedSizeSprite> layer;
    std::shared_ptr<ActionBarDisplay> bar;
    engine::displaylist::DisplayObjectPtr diplomacy;
    std::shared_ptr<PopupDisplay> popup;

private:
    void addBackdrop(engine::assets::AssetStore& assets) {
        auto galaxy = std::make_shared<engine::displaylist::Image>(assets.texture("background/galaxy/00"));
        galaxy->setScaleX(kLayerWidth / galaxy->texture()->width());
        galaxy->setScaleY(kLayerHeight / galaxy->texture()->height());
        layer->addChild(galaxy);
        auto nebula = std::make_shared<engine::displaylist::Image>(assets.texture("background/nebula/01"));
        nebula->setScale(2.4);
        nebula->setPosition(180, -40);
        nebula->setBlendMode(engine::render::BlendMode::Add);
        nebula->setAlpha(0.8);
        layer->addChild(nebula);
        // Each row holds x, y and a star texture's number: {90, 80, 3} puts background/stars/03 at
        // (90, 80). The number must be a single digit because the name has a fixed leading 0.
        const double stars[][3] = {{90, 80, 3},   {300, 150, 1}, {640, 60, 2},  {880, 210, 3}, {140, 420, 2},
                                   {520, 330, 0}, {760, 470, 1}, {960, 600, 2}, {420, 560, 3}, {40, 690, 1}};
        for (const auto& s : stars) {
            auto star = std::make_shared<engine::displaylist::Image>(
                assets.texture("background/stars/0" + std::to_string(static_cast<int>(s[2]))));
            star->setPosition(s[0], s[1]);
            star->setBlendMode(engine::render::BlendMode::Add);
            layer->addChild(star);
        }
    }

    static engine::displaylist::DisplayObjectPtr diplomacyStandIn(engine::assets::AssetStore& assets) {
        // A 366 × 80 box whose top right corner is cut off by 10 units, from (356, 0) to (366,
        // 10).
        auto outline = tavimore::display::util::PolygonUtil::parse("0,0 356,0 366,10 366,80 0,80 ");
        auto panel = std::make_shared<GlowPanel>(GlowPanel::EdgeTexture{assets.texture("ui/thick_window_edge")},
                                                 runtime::geom::Point(4.33, 6), assets.texture("ui/window_gradient"),
                                                 assets.texture("ui/window_pattern"), outline);
        auto box = std::make_shared<engine::displaylist::Sprite>();
        box->addChild(panel);
        auto label =
            std::make_shared<engine::text::TextField>(366, 80, "DIPLOMACY", assets.font("hero_glow_11pt"), 0, 0x87D9F8);
        label->setBlendMode(engine::render::BlendMode::Add);
        box->addChild(label);
        box->setPosition(-1, 563);
        return box;
    }

    // The first and last modes, where the bar lies under the dim, share the full set of six
    // actions and the pass slider; the other two show an info text with its buttons.
    void fill(ActionBarDisplay& b, const Mode& mode) const {
        using K = ActionBarConstants;
        if (mode == PopupModalityMode::ActionBarTouchesEnabled()) {
            b.addActionDisplay(
                b.createExploreInfoDisplay(b.createExploreInfoText(), 1, tavimore::model::Species::TerranRepublic()));
            b.addActionDisplay(b.createAcceptActionDisplay());
            b.addActionDisplay(b.createCancelActionDisplay());
        } else if (mode == PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled()) {
            b.addActionDisplay(
                b.createBasicInfoDisplay(std::string("Form a diplomatic pact with one of your neighbours."),
                                         tavimore::model::Species::Vedeviz()));
            b.addActionDisplay(b.createCancelActionDisplay());
            (void)K::DIPLOMACY_PROPOSAL_INFO_TEXT;
        } else {
            b.addActionDisplay(b.createExploreActionDisplay(1));
            b.addActionDisplay(b.createInfluenceActionDisplay(1));
            b.addActionDisplay(b.createResearchActionDisplay(1));
            b.addActionDisplay(b.createUpgradeActionDisplay(2));
            b.addActionDisplay(b.createBuildActionDisplay(2));
            b.addActionDisplay(b.createMoveActionDisplay(2));
            b.setSliderDisplay(b.createPassSliderDisplay());
        }
    }

    // The UI layer's placement rule for the mode.
    void place(engine::assets::AssetStore& assets, const Mode& mode) {
        // The empty deleter makes this a borrowed pointer: the caller owns the store, and an
        // ordinary shared_ptr would delete it a second time. No copy may be used after the
        // caller's store is gone.
        auto store = std::shared_ptr<engine::assets::AssetStore>(&assets, [](engine::assets::AssetStore*) {});
        if (mode == PopupModalityMode::ItemInfo()) {
            // The margin is taken off because the popup adds it to its content size; the two
            // writes then fix the box at the layer's size.
            popup = std::make_shared<PopupDisplay>(store, kLayerWidth - PopupDisplay::BOX_MARGIN,
                                                   kLayerHeight - PopupDisplay::BOX_MARGIN);
            popup->setW(kLayerWidth);
            popup->setH(kLayerHeight);
            layer->addChild(popup);
            // Going on would centre the overlay and, as its mode is not AllTouchesDisabled, lift
            // it clear of the bar.
            return;
        }
        popup = std::make_shared<PopupDisplay>(store, 600, 600);
        layer->addChild(popup);
        // A content of 600 gives a box of 612, so x is 412 / 2 = 206 and y is 133 / 2 = 66.5, cut
        // to 66.
        popup->setPosition(std::trunc((kLayerWidth - popup->w()) / 2), std::trunc((kLayerHeight - popup->h()) / 2));
        // Measured once, before either push: the first changes only x and the second reads only y
        // and height. The box starts at (202, 62) and its bottom is at 674.
        runtime::geom::Rectangle a = popup->getBounds(layer.get());
        if (mode == PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled()) {
            const runtime::geom::Rectangle b = diplomacy->getBounds(layer.get());
            const double overlap = a.x - (b.x + b.width + 20);
            if (overlap < 0) {
                popup->setX(popup->x() - overlap);
            }
        }
        if (mode != PopupModalityMode::AllTouchesDisabled()) {
            const runtime::geom::Rectangle b = bar->getBounds(layer.get());
            // Negative when less than 20 is left above the bar. With the bar's top at 681 it is
            // 681 − 694 = −13, so adding it raises y from 66 to 53.
            const double gap = b.y - (a.y + a.height + 20);
            if (gap < 0) {
                popup->setY(popup->y() + gap);
            }
        }
    }
};

}  // namespace

// A popup frame of 600 × 600 in the first three modes and the item overlay
// over the whole layer in the fourth, each HUD at half its design size: the
// frame centred over the dimmed HUD; raised clear of the usable action bar;
// moved clear of the usable diplomacy track too; covering everything.
TEST(PopupModalityScreenshot, APopupFrameInEachModality) {
    // Clock, store and texts are declared before the scene and so outlive it. That matters because
    // the scene still holds every layer after its Hud object has gone at the end of a pass.
    engine::animation::AnimationClock clock;
    auto assets = displaytest::uiArtAssets();
    auto texts = displaytest::actionBarTexts();
    enginetest::PixelScene scene(1024, 746, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    int cell = 0;
    for (const Mode& mode : PopupModalityMode::all()) {
        Hud hud(*assets, *texts, clock, mode);
        hud.layer->setScale(0.5);
        // Cells 0 to 3 land at (0, 0), (512, 0), (0, 373) and (512, 373); cell / 2 is an integer
        // division, done before the multiplication.
        hud.layer->setPosition(512.0 * (cell % 2), 373.0 * (cell / 2));
        scene.root->addChild(hud.layer);
        auto caption = std::make_shared<engine::text::TextField>(300, 20, mode->value(), assets->font("hero_glow_11pt"),
                                                                 0, 0xE8F8FF);
        caption->setHAlign(engine::text::HAlign::Left);
        caption->setBlendMode(engine::render::BlendMode::Add);
        caption->setPosition(hud.layer->x() + 10, hud.layer->y() + 4);
        // Added to the root after the layer, not inside it, so the caption lies on top and escapes
        // the half scale.
        scene.root->addChild(caption);
        ++cell;
    }
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "popup_modality", 8, 60, kReferences));
}
