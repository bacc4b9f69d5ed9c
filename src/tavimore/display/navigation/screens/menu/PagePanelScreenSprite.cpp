/*
 * Shows a web view over a window panel that has a BACK button above it. The constructor makes only
 * the button; layoutChildren makes the panel, so panel() is null until the first layout. The
 * viewer exists from showPage to hidePage and gets its rectangle from placeViewer, which needs a
 * stage and is tried from showPage, from a layout and from render. _viewerPlaced records whether
 * the current viewer has its rectangle yet, and render keeps trying until it has.
 */
#include "tavimore/display/navigation/screens/menu/PagePanelScreenSprite.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Stage.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/NativeHTMLViewer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/display/util/PolygonUtil.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(PagePanelScreenSprite, "com.veltrane.display.navigation.screens.menu::PagePanelScreenSprite",
                   BaseMenuScreenSprite)

namespace {

using game::ui::popups::MenuPopupParts;
using game::ui::popups::PopupParts;

constexpr const char* BUTTON_FONT = "hero_glow_18pt";
constexpr double CAPTION_INSET = 10;

std::string backCaption(const std::shared_ptr<locale::LocaleService>& texts) {
    // A null locale service gives the fixed caption instead of a lookup.
    return texts ? MenuPopupParts::plain(MenuPopupParts::menuText(*texts, MenuConst::BACK_TEXT)) : "BACK";
}

}  // namespace

PagePanelScreenSprite::PagePanelScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
                                             std::shared_ptr<locale::LocaleService> localeService,
                                             std::filesystem::path storageFolder, std::string page)
    : BaseMenuScreenSprite(maxScale, std::move(assetManager), std::move(localeService)),
      _storageFolder(std::move(storageFolder)),
      _page(std::move(page)) {
    // The accessors are called through this because the parameters of the same names hide them and
    // have already been moved from.
    const engine::assets::AssetStore& store = MenuPopupParts::store(this->assetManager());
    _backButton = MenuPopupParts::sliceButton(store, MenuPopupParts::NORMAL_BUTTON_TEXTURE, BUTTON_WIDTH, BUTTON_FONT,
                                              CAPTION_INSET, backCaption(this->localeService()));
    addChild(_backButton);
}

PagePanelScreenSprite::~PagePanelScreenSprite() = default;

std::shared_ptr<orvik::geom::Polygon2D> PagePanelScreenSprite::getScaledPolygon(const std::string& polygonData,
                                                                                double width, double height) {
    return util::PolygonUtil::scale9Both(*util::PolygonUtil::parse(polygonData), width, height,
                                         FIRST_HORIZONTAL_REGION_SIZE, SECOND_HORIZONTAL_REGION_SIZE,
                                         FIRST_VERTICAL_REGION_SIZE, SECOND_VERTICAL_REGION_SIZE);
}

void PagePanelScreenSprite::showPage() {
    // Drops a viewer that is still showing, so two calls in a row leave one viewer and not two.
    hidePage();
    _viewer = std::make_shared<components::NativeHTMLViewer>(_storageFolder, MenuPopupParts::store(assetManager()));
    // A child, so it joins the stage with the sprite and leaves with it.
    addChild(_viewer);
    // The new viewer has no rectangle yet. Without a stage the flag stays false, and render does
    // the placing later.
    _viewerPlaced = false;
    if (stage()) placeViewer();
    _viewer->loadLocal(_page);
}

void PagePanelScreenSprite::hidePage() {
    // Makes the call harmless when no page shows; showPage and dispose call it without checking.
    if (!_viewer) return;
    _viewer->removeFromParent();
    _viewer.reset();
    _viewerPlaced = false;
}

void PagePanelScreenSprite::layoutChildren(double w, double h) {
    // The panel's outline is cut for one size, so a new layout needs a new panel. The old one
    // leaves the display list before it is disposed.
    if (_panel) {
        _panel->removeFromParent();
        _panel->dispose();
    }
    const engine::assets::AssetStore& store = MenuPopupParts::store(assetManager());
    // A layout of 1024 × 768 gives a panel of 944 × 608: 1024 − 2 · 40 across and 768 − 110 − 50
    // down, with fractions cut off.
    _panel = std::make_shared<components::GlowPanel>(
        components::GlowPanel::EdgeTexture{PopupParts::texture(store, "ui/thin_window_edge"), 6, 2},
        runtime::geom::Point(4, 5.5), PopupParts::texture(store, "ui/window_gradient"),
        PopupParts::texture(store, "ui/window_pattern"),
        getScaledPolygon(game::ui::PopupDisplay::STANDARD_POLYGON_DATA,
                         std::trunc(w - 2 * PANEL_EDGE_MARGIN), std::trunc(h - PANEL_TOP_MARGIN - PANEL_BOTTOM_MARGIN)));
    _panel->setTouchable(false);
    _panel->setPosition(PANEL_EDGE_MARGIN, PANEL_TOP_MARGIN);
    // Index 0 puts each new panel beneath the button, which has been a child since construction.
    addChildAt(_panel, 0);
    _backButton->setPosition(BUTTON_EDGE_MARGIN, BUTTON_TOP_MARGIN);
    // A viewer already showing is placed again, so that the page follows the panel to its new
    // size.
    if (_viewer) placeViewer();
}

void PagePanelScreenSprite::placeViewer() {
    // Leaves _viewerPlaced untouched when it can't place, so a viewer still waiting for the stage
    // stays marked as waiting.
    if (!_viewer || !stage()) return;
    const double x = PANEL_EDGE_MARGIN + PAGE_EDGE_MARGIN;
    const double y = PANEL_TOP_MARGIN + PAGE_TOP_MARGIN;
    // The left inset of 40 + 15 = 55 counts on both sides: an internal size of 1024 × 768 gives a
    // page 914 wide. Its top is at 110 + 25 = 135, and 768 − 135 − 50 − 30 leaves a height of 553.
    const double width = internalWidth() - 2 * x;
    const double height = internalHeight() - y - PANEL_BOTTOM_MARGIN - PAGE_BOTTOM_MARGIN;
    _viewer->placeOver(*this, x, y, width, height);
    _viewerPlaced = true;
}

void PagePanelScreenSprite::render(engine::render::RenderState& state, double parentAlpha) {
    // A page shown before the sprite reached the stage takes its place now.
    if (_viewer && !_viewerPlaced) placeViewer();
    BaseMenuScreenSprite::render(state, parentAlpha);
}

void PagePanelScreenSprite::dispose() {
    // Takes the web view down along with its reference, so a later render finds no viewer to
    // place. The base class comes last.
    hidePage();
    if (_panel) _panel->dispose();
    BaseMenuScreenSprite::dispose();
}

}  // namespace tavimore::display::navigation::screens::menu
