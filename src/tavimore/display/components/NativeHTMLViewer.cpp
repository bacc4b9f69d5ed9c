/*
 * Places a web view over the display and points it at a file of the storage folder. placeOver
 * works out a rectangle and a page scale and hands them to setViewport, which converts to window
 * units, joins or leaves the stage and loads the remembered page again through loadLocal. Leaving
 * the stage or destroying the viewer detaches the web view.
 */
#include "tavimore/display/components/NativeHTMLViewer.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Stage.h"
#include "orvik/geom/GeomUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(NativeHTMLViewer, "com.veltrane.display.components::NativeHTMLViewer", engine::displaylist::Sprite)

NativeHTMLViewer::NativeHTMLViewer(std::filesystem::path storageFolder, const engine::assets::AssetStore& assets)
    : _storage(std::move(storageFolder)),
      _webView(std::make_shared<html::HtmlWebView>(html::HtmlFolder(_storage / "html"),
                                                   std::make_shared<const html::HtmlFonts>(assets))) {
    // Leaving the stage hides the page at once.
    addNoticeListener(engine::notice::Notice::REMOVED_FROM_STAGE,
                      [this](engine::notice::Notice&) { _webView->detach(); });
}

// webView() hands out shared ownership, so the web view may outlive the viewer; detaching here
// takes the page off the stage regardless.
NativeHTMLViewer::~NativeHTMLViewer() {
    _webView->detach();
}

void NativeHTMLViewer::setViewport(double x, double y, double width, double height) {
    engine::displaylist::Stage* on = stage();
    const double factor = on ? html::HtmlWebView::contentScaleFactor(*on) : 1;
    _webView->setViewPort(runtime::geom::Rectangle(x / factor, y / factor, width / factor, height / factor));
    if (on) {
        _webView->attach(*on);
    } else {
        _webView->detach();
    }
    if (_path) {
        loadLocal(*_path);
    }
}

void NativeHTMLViewer::placeOver(const engine::displaylist::DisplayObject& owner, double x, double y, double width,
                                 double height, bool crisp) {
    const engine::displaylist::DisplayObject* root = &owner;
    while (root->parent()) root = root->parent();
    runtime::geom::Rectangle area;
    orvik::geom::GeomUtil::transformBounds2D(owner.getTransformationMatrix(root), x, y, width, height, area);
    engine::displaylist::Stage* on = stage();
    const double stageUnitsPerPoint = on ? html::HtmlWebView::contentScaleFactor(*on) : 1;
    // An area 800 wide for a width of 400, at 2 stage units per point, gives 800 / 400 / 2 = 1
    // point per CSS pixel.
    const double ownerScale = width > 0 ? area.width / width / stageUnitsPerPoint : 1;
    const double fontScale = _webView->fontPixelScale() / stageUnitsPerPoint;
    // The tolerance is relative: with a fontScale of 1, owner scales from about 0.85 to 1.15 snap
    // to it.
    const bool nearCrisp = crisp && std::abs(ownerScale - fontScale) <= CRISP_PAGE_SCALE_TOLERANCE * fontScale;
    // The scale goes first because setViewport reloads the page, which is then loaded at the new
    // scale.
    setPageScale(nearCrisp ? fontScale : ownerScale > 0 ? ownerScale : 1);
    setViewport(std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height));
}

void NativeHTMLViewer::loadLocal(const std::string& path) {
    _path = path;
    const std::string file = (_storage / std::filesystem::path(path)).string();
    const std::string address = "file://" + file;
    runtime::Trace::line("manualFile:" + file);
    runtime::Trace::line("fileURI:" + address);
    _webView->loadURL(address);
}

}  // namespace tavimore::display::components
