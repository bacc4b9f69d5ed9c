#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/displaylist/Sprite.h"
#include "tavimore/display/components/html/HtmlWebView.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::components {

// Shows one local HTML page of the application storage folder ("html/…",
// where start-up copies the shipped "html" folder) in a rectangle of the
// display that its user chooses: the credits and manual screens and the
// tutorial popup. The viewer itself is an empty sprite, the anchor its users
// put on the stage; the page is drawn by its web view (html::HtmlWebView,
// our stand-in for a native web view), which sits on the viewer's stage
// above everything else, only from a setViewport while the viewer is on a
// stage until the viewer leaves it. The web view lives as long as the
// viewer and is never disposed by it.
//
// The web view reads only the storage folder's "html" folder: a path that
// leads elsewhere, and every page, image or style sheet a page names
// outside it, is refused; a page that cannot be shown shows a message.
class NativeHTMLViewer : public engine::displaylist::Sprite {
    ORVIK_CLASS(NativeHTMLViewer)
public:
    // The pages are read from the "html" folder of the storage folder (the
    // path of the application's StorageFolder) and drawn in the asset store's
    // page fonts (an argument error when none is loaded).
    NativeHTMLViewer(std::filesystem::path storageFolder, const engine::assets::AssetStore& assets);
    ~NativeHTMLViewer() override;

    // The page's rectangle in stage coordinates (whole numbers): divided by
    // the stage's content scale factor (stage units per window unit, the
    // device pixels per point of a stage that counts device pixels) it is
    // the web view's rectangle; the web view joins the viewer's stage (or
    // leaves its own when the viewer is on none) and shows the last page
    // loaded again, from its top.
    void setViewport(double x, double y, double width, double height);
    // Points per CSS pixel of the page (HtmlWebView::setPageScale).
    void setPageScale(double scale) { _webView->setPageScale(scale); }
    // The page over a rectangle of `owner`'s space, so that it grows with
    // the display around it: the view port is the rectangle carried onto the
    // stage and cut to whole numbers, and a CSS pixel spans one unit of
    // `owner`, or the page fonts' own pixel size when that lies within
    // CRISP_PAGE_SCALE_TOLERANCE of it (their glyphs then draw pixel for pixel).
    // A page written to fill its panel exactly (the tutorial's) passes
    // `crisp` false: it keeps the owner's scale, so it wraps as at 1x.
    void placeOver(const engine::displaylist::DisplayObject& owner, double x, double y, double width, double height,
                   bool crisp = true);
    static constexpr double CRISP_PAGE_SCALE_TOLERANCE = 0.15;
    // Shows the page at `path`, relative to the storage folder, and
    // remembers the path. Trace lines: "manualFile:" and the file,
    // "fileURI:" and the address ("file://" and the file's native path).
    void loadLocal(const std::string& path);

    // The path of the last page loaded, or none.
    const std::optional<std::string>& path() const noexcept { return _path; }
    const std::shared_ptr<html::HtmlWebView>& webView() const noexcept { return _webView; }

private:
    std::filesystem::path _storage;
    std::shared_ptr<html::HtmlWebView> _webView;
    std::optional<std::string> _path;
};

}  // namespace tavimore::display::components
