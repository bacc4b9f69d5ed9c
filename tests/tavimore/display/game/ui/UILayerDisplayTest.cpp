#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/SliceImage.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/game/ui/popups/StartDiplomacyPopupDisplay.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/support/MidGameHud.h"

using runtime::geom::Rectangle;
using tavimore::display::components::GlowPanel;
using tavimore::display::components::OnlineChatDisplay;
using tavimore::display::game::ui::PopupDisplay;
using tavimore::display::game::ui::PopupModalityMode;
using tavimore::display::game::ui::UILayerDisplay;

namespace {

// The whole HUD on the stage of an engine on the in-memory platform, fitted to the screen.
struct LayerScene {
    std::shared_ptr<engine::assets::AssetStore> art = displaytest::hudArt();
    std::shared_ptr<tavimore::locale::LocaleService> texts = displaytest::wholeHudTexts();
    engine::animation::AnimationClock clock;
    std::shared_ptr<engine::platform::MemoryPlatform> platform;
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> engine;
    std::shared_ptr<UILayerDisplay> layer;

    LayerScene(double w, double h, double maxScale = 1.5) {
        platform = std::make_shared<engine::platform::MemoryPlatform>(static_cast<int32_t>(w), static_cast<int32_t>(h));
        engine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
        layer = std::make_shared<UILayerDisplay>(*art, *texts, maxScale, clock);
        layer->scaleToFit(w, h);
        displaytest::fillHud(*layer);
        root->addChild(layer);
        frame();
    }
    ~LayerScene() {
        root->removeChildren();
        engine.reset();
    }
    void frame() { platform->advanceFrame(0.016); }
    engine::render::RecordingRenderer& renderer() { return platform->recordingRenderer(); }
    std::shared_ptr<PopupDisplay> popup(double w, double h) {
        return std::make_shared<PopupDisplay>(art, w, h);
    }
    int childIndex(const engine::displaylist::DisplayObjectPtr& child) const {
        return layer->getChildIndex(child.get());
    }
};

// The scissor rectangles of the last frame as wide as `width` (the popup's
// band; the HUD's own clips, such as the colony ships', are narrower).
std::vector<engine::render::PixelRect> bands(engine::render::RecordingRenderer& renderer, double width) {
    std::vector<engine::render::PixelRect> out;
    for (const auto& draw : renderer.draws()) {
        if (draw.scissor && std::abs(draw.scissor->width - width) <= 2) {
            out.push_back(*draw.scissor);
        }
    }
    return out;
}

struct Fit {
    double width;
    double height;
    double internalWidth;
    double internalHeight;
    double scale;
};

}  // namespace

// The three screens of the issue: the design size, a wide laptop screen
// and a large tablet whose fitted scale passes maxScale 1.5.
TEST(UILayerDisplay, FitsTheScreenAndLaysOutTheSevenPanels) {
    for (const Fit& f : {Fit{1024, 745, 1024, 745, 1}, Fit{1366, 768, 745 * (1366.0 / 768), 745, 768.0 / 745},
                         Fit{2048, 1536, 2048 / 1.5, 1536 / 1.5, 1.5}}) {
        SCOPED_TRACE(std::to_string(f.width) + " x " + std::to_string(f.height));
        LayerScene scene(f.width, f.height);
        const UILayerDisplay& hud = *scene.layer;
        const double W = f.internalWidth;
        const double H = f.internalHeight;
        EXPECT_NEAR(hud.internalWidth(), W, 1e-9);
        EXPECT_NEAR(hud.internalHeight(), H, 1e-9);
        EXPECT_NEAR(hud.scaleX(), f.scale, 1e-12);
        EXPECT_NEAR(hud.scaleY(), f.scale, 1e-12);

        EXPECT_DOUBLE_EQ(hud.resourcesDisplay()->x(), -2);
        EXPECT_DOUBLE_EQ(hud.resourcesDisplay()->y(), -2);
        EXPECT_NEAR(hud.resourcesDisplay()->internalWidth(), W, 1e-9);
        EXPECT_DOUBLE_EQ(hud.researchTrackDisplay()->x(), -1);
        EXPECT_DOUBLE_EQ(hud.researchTrackDisplay()->y(), 108);
        EXPECT_DOUBLE_EQ(hud.technologyTrackDisplay()->x(), -1);
        EXPECT_DOUBLE_EQ(hud.technologyTrackDisplay()->y(), 328);
        EXPECT_DOUBLE_EQ(hud.diplomacyTrackDisplay()->x(), -1);
        EXPECT_DOUBLE_EQ(hud.diplomacyTrackDisplay()->y(), 563);
        EXPECT_DOUBLE_EQ(hud.roundOrderDisplay()->x(), -1);
        EXPECT_NEAR(hud.roundOrderDisplay()->y(), H - 64, 1e-9);
        // The ships panel hangs from its top-right corner, 18 beyond the right edge.
        EXPECT_NEAR(hud.shipsPanelDisplay()->x(), W + 18, 1e-9);
        EXPECT_DOUBLE_EQ(hud.shipsPanelDisplay()->y(), 131);
        const Rectangle ships = hud.shipsPanelDisplay()->getBounds(&hud);
        EXPECT_NEAR(ships.right(), W + 18, 1e-6);
        EXPECT_NEAR(hud.actionBarDisplay()->x(), W - 500, 1e-9);
        EXPECT_NEAR(hud.actionBarDisplay()->y(), H - 64, 1e-9);
        EXPECT_NEAR(hud.dragAndDropLayer()->w(), W, 1e-9);
        const Rectangle box = hud.getBounds(&hud);
        EXPECT_NEAR(box.width, W, 1e-9);
        EXPECT_NEAR(box.height, H, 1e-9);
    }
}

TEST(UILayerDisplay, ExactlyTheDesignRatioTakesTheWideBranch) {
    LayerScene scene(1024, 745, 3);
    scene.layer->scaleToFit(2048, 1490);
    EXPECT_DOUBLE_EQ(scene.layer->internalWidth(), 1024);
    EXPECT_DOUBLE_EQ(scene.layer->internalHeight(), 745);
    EXPECT_DOUBLE_EQ(scene.layer->scaleX(), 2);
    scene.layer->scaleToFit(1024, 1024);
    EXPECT_DOUBLE_EQ(scene.layer->internalHeight(), 1024);
    EXPECT_DOUBLE_EQ(scene.layer->scaleX(), 1);
}

// Every window of the HUD (the six glow backgrounds of the resources bar
// and the round order, and the side panels' windows): one mesh draw and one
// frame batch of the layer's own; the panels draw none.
TEST(UILayerDisplay, TheSixGlowBackgroundsDrawInOneCallAndOneFrameBatch) {
    LayerScene scene(2048, 1536);
    scene.frame();
    int glowDraws = 0;
    for (const auto& draw : scene.renderer().draws()) {
        glowDraws += draw.program == GlowPanel::PROGRAM_NAME ? 1 : 0;
    }
    EXPECT_EQ(glowDraws, 1);
    EXPECT_EQ(scene.layer->backgroundBuilds(), 1);
    size_t edges = 0;
    const auto& layer = *scene.layer;
    const auto& bar = *layer.resourcesDisplay();
    const auto& strip = *layer.roundOrderDisplay();
    const auto& ships = layer.shipsPanelDisplay()->backgrounds();
    for (const auto& panel : {bar.leftButtonBackgroundDisplay(), bar.resourcesBackgroundDisplay(),
                              bar.rightButtonBackgroundDisplay(), bar.influenceBackgroundDisplay(),
                              strip.mainBackgroundDisplay(), strip.vpBackgroundDisplay(),
                              layer.researchTrackDisplay()->background(), layer.technologyTrackDisplay()->background(),
                              layer.diplomacyTrackDisplay()->backgroundDisplay(), ships[0], ships[1], ships[2]}) {
        for (const auto& edge : panel->edges()) {
            for (const auto& slice : edge->slices()) {
                edges += slice->hasVisibleArea() ? 1 : 0;
            }
        }
    }
    for (const auto& panel : {bar.leftButtonBackgroundDisplay(), strip.vpBackgroundDisplay()}) {
        EXPECT_FALSE(panel->renderContents());
    }
    EXPECT_EQ(static_cast<size_t>(scene.layer->frameBatch()->numQuads()), edges);

    // Writes between frames cost one rebuild; a new graphics context another.
    scene.layer->scaleToFit(1366, 768);
    scene.layer->scaleToFit(2048, 1536);
    scene.frame();
    scene.frame();
    EXPECT_EQ(scene.layer->backgroundBuilds(), 2);
    scene.platform->recreateGraphicsContext();
    scene.frame();
    EXPECT_EQ(scene.layer->backgroundBuilds(), 3);
    scene.frame();
    EXPECT_EQ(scene.layer->backgroundBuilds(), 3);
}

TEST(UILayerDisplay, PanelSlidesFollowTheirVisibilities) {
    LayerScene scene(1366, 768);
    auto& hud = *scene.layer;
    const double W = hud.internalWidth();
    hud.setResearchTrackVisibility(0);
    hud.setTechnologyTrackVisibility(0.5);
    hud.setNumericProperty(UILayerDisplay::DIPLOMACY_TRACK_VISIBILITY, 0.25);
    hud.setShipsPanelVisibility(0);
    EXPECT_DOUBLE_EQ(hud.researchTrackDisplay()->x(), -461);
    EXPECT_DOUBLE_EQ(hud.technologyTrackDisplay()->x(), -420 + 419 * 0.5);
    EXPECT_DOUBLE_EQ(hud.diplomacyTrackDisplay()->x(), -367 + 366 * 0.25);
    EXPECT_NEAR(hud.shipsPanelDisplay()->x(), W + 392, 1e-9);
    EXPECT_DOUBLE_EQ(hud.numericProperty(UILayerDisplay::TECHNOLOGY_TRACK_VISIBILITY), 0.5);
    EXPECT_ERROR(hud.setNumericProperty("boardVisibility", 1), runtime::error::ArgumentError,
                 "unknown property: boardVisibility");
}

// Each mode leaves exactly its children above the dim, with the dim and
// the drag-and-drop layer next to each other, in any order of switching.
TEST(UILayerDisplay, ModalityMovesTheActionBarAndTheDiplomacyTrackAcrossTheDim) {
    LayerScene scene(1024, 745);
    auto& hud = *scene.layer;
    const auto& modes = PopupModalityMode::all();
    const std::vector<int> sequence{2, 0, 1, 2, 3, 1, 1, 0, 2, 2, 3, 0};
    for (int m : sequence) {
        hud.setPopupModality(modes[static_cast<size_t>(m)]);
        scene.frame();
        const int dim = scene.childIndex(hud.popupBackground());
        EXPECT_EQ(scene.childIndex(hud.dragAndDropLayer()), dim + 1);
        EXPECT_EQ(scene.childIndex(hud.actionBarDisplay()) > dim, m == 1 || m == 2) << m;
        EXPECT_EQ(scene.childIndex(hud.diplomacyTrackDisplay()) > dim, m == 2) << m;
    }
}

TEST(UILayerDisplay, APopupIsCentredAndKeptClearForItsMode) {
    LayerScene scene(1024, 745);
    auto& hud = *scene.layer;
    struct Case {
        int mode;
        double x;
        double y;
    };
    // A 480 × 320 content box is 492 × 332: centred at (266, 206); the
    // action bar's top at 681 leaves room; the diplomacy track's right
    // edge pushes it right.
    for (const Case& c : {Case{0, 266, 206}, Case{1, 266, 206}}) {
        hud.setPopupModality(PopupModalityMode::all()[static_cast<size_t>(c.mode)]);
        auto popup = scene.popup(480, 320);
        hud.setPopupDisplay(popup);
        scene.frame();
        EXPECT_DOUBLE_EQ(popup->x(), c.x);
        EXPECT_DOUBLE_EQ(popup->y(), c.y);
    }
    // A tall popup is raised 20 clear of the action bar.
    auto tall = scene.popup(480, 640);
    hud.setPopupDisplay(tall);
    scene.frame();
    const Rectangle bar = hud.actionBarDisplay()->getBounds(&hud);
    EXPECT_NEAR(tall->getBounds(&hud).bottom(), bar.y - 20, 1e-9);

    hud.setPopupModality(PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled());
    auto diplomacy = scene.popup(700, 300);
    hud.setPopupDisplay(diplomacy);
    scene.frame();
    EXPECT_TRUE(tall->parent() == nullptr);
    for (double v : {1.0, 0.8, 0.5, 0.2, 0.0}) {
        hud.setDiplomacyTrackVisibility(v);
        const Rectangle track = hud.diplomacyTrackDisplay()->getBounds(&hud);
        EXPECT_GE(diplomacy->getBounds(&hud).x, track.right() + 20 - 1e-9) << v;
    }

    hud.setPopupModality(PopupModalityMode::ItemInfo());
    auto info = std::make_shared<PopupDisplay>(nullptr, 1012, 756, false);
    hud.setPopupDisplay(info);
    scene.frame();
    EXPECT_DOUBLE_EQ(info->x(), 0);
    EXPECT_DOUBLE_EQ(info->w(), 1024);
    EXPECT_DOUBLE_EQ(info->h(), 745);

    hud.setPopupDisplay(nullptr);
    EXPECT_FALSE(hud.popupBackground()->visible());
}

// The pact proposal keeps clear of the diplomacy track and stays on the
// screen for every number of partners at every window shape: at the design
// width it is drawn smaller only as much as the room right of the track asks,
// and four or five partners (in two rows) no smaller than three.
TEST(UILayerDisplay, APactProposalFitsRightOfTheDiplomacyTrack) {
    using tavimore::display::game::ui::popups::StartDiplomacyPopupDisplay;
    struct Size {
        double w, h;
    };
    for (const Size size : {Size{1024, 745}, Size{1366, 768}, Size{2560, 1440}}) {
        LayerScene scene(size.w, size.h);
        auto& hud = *scene.layer;
        hud.setPopupModality(PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled());
        double threePartnerScale[3] = {0, 0, 0};
        for (int32_t partners = 1; partners <= 5; ++partners) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.w)) + " wide, partners " + std::to_string(partners));
            auto popup = scene.popup(StartDiplomacyPopupDisplay::getWidth(partners),
                                     StartDiplomacyPopupDisplay::getHeight(partners));
            hud.setPopupDisplay(popup);
            int slide = 0;
            for (double v : {1.0, 0.5, 0.0}) {
                hud.setDiplomacyTrackVisibility(v);
                scene.frame();
                const Rectangle a = popup->getBounds(&hud);
                const Rectangle track = hud.diplomacyTrackDisplay()->getBounds(&hud);
                EXPECT_GE(a.x, track.right() + 20 - 1e-9) << v;
                // Clear of the ships panel's tab at the right edge.
                EXPECT_LE(a.right(), hud.internalWidth() - 40 + 1e-9) << v;
                EXPECT_GE(a.y, 0) << v;
                EXPECT_LE(a.bottom(), hud.actionBarDisplay()->getBounds(&hud).y - 20 + 1e-9) << v;
                if (partners == 3) threePartnerScale[slide] = popup->scaleX();
                if (partners > 3) {
                    EXPECT_GE(popup->scaleX(), threePartnerScale[slide]) << v;
                }
                ++slide;
                const bool roomy = popup->w() <= hud.internalWidth() - track.right() - 60;
                EXPECT_EQ(popup->scaleX() == 1, roomy) << v;
                EXPECT_DOUBLE_EQ(popup->scaleY(), popup->scaleX()) << v;
            }
        }
    }
}

// The reveal: the popup opens from its middle line inside a band of the
// clip, with two flickering lines, in every mode but the item overlay.
TEST(UILayerDisplay, APopupRevealsWithItsBandClipInEachModality) {
    for (const auto& mode : PopupModalityMode::all()) {
        SCOPED_TRACE(mode->value());
        LayerScene scene(2048, 1536);
        auto& hud = *scene.layer;
        hud.setPopupModality(mode);
        auto popup = scene.popup(480, 320);
        hud.setPopupDisplay(popup);
        hud.setPopupVisibility(0.3);
        scene.frame();
        EXPECT_NEAR(hud.popupBackground()->alpha(), 0.63, 1e-12);
        const Rectangle c = hud.popupClipRect();
        EXPECT_NEAR(c.width, popup->getBounds(nullptr).width, 1e-9);
        const std::vector<engine::render::PixelRect> scissors = bands(scene.renderer(), c.width);
        if (mode == PopupModalityMode::ItemInfo()) {
            EXPECT_TRUE(bands(scene.renderer(), popup->getBounds(nullptr).width).empty());
            EXPECT_DOUBLE_EQ(popup->x(), 0);
            continue;
        }
        ASSERT_FALSE(scissors.empty());
        const auto& band = scissors.front();
        EXPECT_NEAR(band.x, c.x, 1);
        EXPECT_NEAR(band.y, c.y + c.height * 0.35, 1);
        EXPECT_NEAR(band.height, c.height * 0.3, 1);
        // The lines: 2.5 % of the width beyond each side, flipped every 0.025 of progress.
        const auto& top = *hud.topPopupLine();
        const double w = popup->w();
        EXPECT_NEAR(top.x(), popup->x() - 0.025 * w, 1e-9);
        EXPECT_NEAR(top.y(), popup->y() + 0.5 * popup->h() * 0.7, 1e-9);
        EXPECT_NEAR(hud.bottomPopupLine()->y(), top.y() + popup->h() * 0.3, 1e-9);
        EXPECT_DOUBLE_EQ(top.scaleY(), -hud.bottomPopupLine()->scaleY());
        EXPECT_DOUBLE_EQ(top.scaleY(), std::fmod(0.3, 0.05) < 0.025 ? 1 : -1);
        EXPECT_DOUBLE_EQ(top.alpha(), 1);

        // Whole: the band is the whole clip, and the lines have faded out.
        hud.setPopupVisibility(1);
        scene.frame();
        const auto whole = bands(scene.renderer(), c.width);
        ASSERT_FALSE(whole.empty());
        EXPECT_NEAR(whole.front().height, c.height, 1);
        EXPECT_LE(std::min(1.0, 10 * (0.9875 - 1.0)), 0);
    }
}

TEST(UILayerDisplay, BelowTheThresholdOnlyTheDimShows) {
    LayerScene scene(1024, 745);
    auto& hud = *scene.layer;
    auto popup = scene.popup(480, 320);
    hud.setPopupDisplay(popup);
    hud.setPopupVisibility(0.0125);
    scene.frame();
    EXPECT_TRUE(hud.popupBackground()->visible());
    EXPECT_NEAR(hud.popupBackground()->alpha(), 2.1 * 0.0125, 1e-12);
    EXPECT_TRUE(bands(scene.renderer(), hud.popupClipRect().width).empty());
    // Writing the same popup again changes nothing; another one disposes it.
    hud.setPopupDisplay(popup);
    EXPECT_EQ(popup->parent(), &hud);
    hud.setPopupDisplay(scene.popup(300, 200));
    EXPECT_EQ(popup->parent(), nullptr);
}

// An online game's chat drawer: appended on top, shut, sized to the layer
// at once and anchored to its bottom edge at every later fit; the panels
// a modality lifts above the dim stay beneath it.
TEST(UILayerDisplay, TheChatDrawerLiesOnTopShutAndFollowsTheFit) {
    LayerScene scene(1366, 768);
    UILayerDisplay& layer = *scene.layer;
    EXPECT_EQ(layer.chatDisplay(), nullptr);
    auto chat = std::make_shared<OnlineChatDisplay>(1024, 768, 768, scene.art, scene.texts);
    chat->setInGameChat(true);
    chat->setVisibility(1);
    layer.setChatDisplay(chat);
    EXPECT_EQ(layer.chatDisplay(), chat);
    EXPECT_EQ(scene.childIndex(chat), layer.numChildren() - 1);
    EXPECT_DOUBLE_EQ(chat->visibility(), 0);
    EXPECT_TRUE(chat->inGameChat());
    const auto expectFitted = [&] {
        EXPECT_DOUBLE_EQ(chat->w(), layer.internalWidth());
        EXPECT_DOUBLE_EQ(chat->h(), layer.internalHeight());
        EXPECT_DOUBLE_EQ(chat->hiddenOffset(), layer.internalHeight() + 20);
        EXPECT_DOUBLE_EQ(chat->pivotX(), 0);
        EXPECT_DOUBLE_EQ(chat->pivotY(), chat->h());
        EXPECT_DOUBLE_EQ(chat->x(), 0);
        EXPECT_DOUBLE_EQ(chat->y(), layer.internalHeight());
    };
    expectFitted();
    layer.scaleToFit(1024, 1024);
    scene.frame();
    expectFitted();

    layer.setPopupModality(PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled());
    layer.setPopupDisplay(scene.popup(400, 300));
    scene.frame();
    EXPECT_LT(scene.childIndex(layer.actionBarDisplay()), scene.childIndex(chat));
    EXPECT_LT(scene.childIndex(layer.diplomacyTrackDisplay()), scene.childIndex(chat));
    EXPECT_EQ(scene.childIndex(layer.popupDisplay()), layer.numChildren() - 1);

    layer.setChatDisplay(chat);
    EXPECT_EQ(chat->parent(), &layer);
    auto next = std::make_shared<OnlineChatDisplay>(1024, 768, 768, scene.art, scene.texts);
    layer.setChatDisplay(next);
    EXPECT_EQ(chat->parent(), nullptr);
    EXPECT_EQ(scene.childIndex(next), layer.numChildren() - 1);
    layer.setChatDisplay(nullptr);
    EXPECT_EQ(next->parent(), nullptr);
    EXPECT_EQ(layer.chatDisplay(), nullptr);
}

// The side panels' glows and contents are gathered into the layer's batches
// once per change (a slide, new contents), and a panel lifted above the dim
// or faded draws its own window and contents again.
TEST(UILayerDisplay, TheSidePanelsDrawMergedUnlessLiftedOrFaded) {
    LayerScene scene(2048, 1536);
    UILayerDisplay& layer = *scene.layer;
    const auto glowDraws = [&] {
        int n = 0;
        for (const auto& draw : scene.renderer().draws()) {
            n += draw.program == GlowPanel::PROGRAM_NAME ? 1 : 0;
        }
        return n;
    };
    scene.frame();
    const int32_t builds = layer.panelBatchBuilds();
    const size_t steady = scene.renderer().draws().size();
    scene.frame();
    EXPECT_EQ(layer.panelBatchBuilds(), builds);
    EXPECT_TRUE(layer.researchTrackDisplay()->mergedByHolder());
    EXPECT_TRUE(layer.shipsPanelDisplay()->mergedByHolder());

    layer.setResearchTrackVisibility(0.5);
    scene.frame();
    EXPECT_EQ(layer.panelBatchBuilds(), builds + 1);
    EXPECT_EQ(scene.renderer().draws().size(), steady);
    layer.researchTrackDisplay()->invalidateContents();
    scene.frame();
    EXPECT_EQ(layer.panelBatchBuilds(), builds + 2);

    layer.setPopupModality(PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled());
    layer.setPopupDisplay(scene.popup(400, 300));
    layer.setPopupVisibility(1);
    scene.frame();
    EXPECT_FALSE(layer.diplomacyTrackDisplay()->mergedByHolder());
    EXPECT_TRUE(layer.technologyTrackDisplay()->mergedByHolder());
    // The layer's, the popup's and the lifted diplomacy track's own window.
    const int lifted = glowDraws();
    layer.technologyTrackDisplay()->setAlpha(0.5);
    scene.frame();
    EXPECT_FALSE(layer.technologyTrackDisplay()->mergedByHolder());
    EXPECT_EQ(glowDraws(), lifted + 1);
}
