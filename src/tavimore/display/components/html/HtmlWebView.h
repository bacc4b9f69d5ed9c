#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <litehtml/litehtml.h>

#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/Quad.h"
#include "runtime/geom/Rectangle.h"
#include "tavimore/display/components/html/HtmlCanvas.h"
#include "tavimore/display/components/html/HtmlFolder.h"
#include "tavimore/display/components/html/HtmlFonts.h"
#include "tavimore/display/components/html/HtmlMessage.h"

namespace engine::displaylist {
class Stage;
}

namespace tavimore::display::components::html {

class HtmlDocumentContainer;

// Our stand-in for the platform's native web view, which this platform
// lacks: it shows local HTML pages of one folder, laid out by litehtml and
// drawn in the page fonts over the GPU display.
//
// Placing: the view port is a rectangle in points (window units) of the
// stage the view is attached to; attached, the view sits on that stage
// above everything else, scaled by the stage's content scale factor (stage
// units per window unit), and lays its page out at the view port's width in
// CSS pixels of `pageScale` points each (1 unless its user sets another, so
// that a page grows with the screen around it). Scroll positions, content
// height and element boxes count CSS pixels. Nothing shows while it is
// detached.
//
// Loading: `loadURL` takes "file://" followed by the native path of a page
// of the folder (HtmlFolder). The page is read, laid out and drawn into an
// HtmlCanvas once; frames then only draw the bands that show, clipped to the
// view port. A page that cannot be shown (an address outside the folder, a
// missing, unreadable, empty, too large or too deeply nested file, a
// document litehtml fails on) shows a message saying so, with a link back to
// the last page shown.
//
// A page taller than the view port shows a thin cyan bar at its right edge
// that tells where the view is in it.
//
// Input: a touch (or the mouse, dragged) scrolls the page once it moved more
// than kDragThreshold CSS pixels, and flings on when let go moving; the wheel
// scrolls kWheelStep CSS pixels a notch. A touch that did not scroll clicks:
// a link to a page of the folder opens it (a fragment scrolls to its id),
// a link anywhere else is not followed (a trace line says so).
//
// HTML and CSS that pages may use and the view draws well:
// - elements: headings h1 to h4, p, br, div, span, a (href), ul/ol/li (nested
//   lists too), dl/dt/dd, b/strong, i/em, u, s, small, code, hr, blockquote,
//   pre, img (PNG files of the folder, with width and height; float: left or
//   right puts text beside them), figure/figcaption, simple tables without
//   spans, <style> in the head and <link rel="stylesheet"> to a sheet of
//   the folder;
// - properties: color, background-color, font-size, font-weight (normal,
//   bold), font-style (normal, italic), font-family (serif, sans-serif),
//   text-align, text-decoration (underline, line-through), text-transform,
//   line-height, margin, padding, width, height, float, border (solid, drawn
//   square), list-style-type (disc, circle, square, decimal and the other
//   counters), list-style-image, white-space, display;
// - litehtml may break a line between two inline elements that touch
//   ("H<b>2</b>"), and does not raise sub and sup: write such text plain;
// - sizes: 13, 15, 18, 22 and 28 px are the page fonts' own and draw crisp
//   (within 15% counts); others are scaled from the nearest font and blur.
//   Every page starts from HtmlStyles' sheet: 15 px text on 22 px lines,
//   h1 28 px, h2 22 px (serif), h3 18 px; light text, cyan headings and links,
//   no background of its own (the panel beneath shows through).
// Not drawn: scripts, forms, web fonts, repeated background images, rounded
// corners, shadows, transforms, opacity, clipping of overflow, positioned
// (fixed, absolute) boxes beyond litehtml's own placing, and text beyond
// Latin-1 and common typographic marks (other characters show as "?").
class HtmlWebView : public engine::displaylist::DisplayObject {
    ORVIK_CLASS(HtmlWebView)
public:
    static constexpr double kDragThreshold = 6;
    static constexpr double kWheelStep = 48;
    // Pages larger than this, or nested deeper, are refused (litehtml's time
    // grows fast with both; real pages are a few dozen levels deep).
    static constexpr std::size_t kMaxPageBytes = 1u << 20;
    static constexpr std::size_t kMaxNesting = 200;

    enum class Content { None, Page, Message };

    // An argument error for null fonts.
    HtmlWebView(HtmlFolder folder, std::shared_ptr<const HtmlFonts> fonts);
    ~HtmlWebView() override;

    // Stage units per window unit (1 for a stage without a view port).
    static double contentScaleFactor(const engine::displaylist::Stage& stage) noexcept;

    const runtime::geom::Rectangle& viewPort() const noexcept { return _viewPort; }
    // Moves the view; a new width lays the page out again.
    void setViewPort(const runtime::geom::Rectangle& points);
    double pageScale() const noexcept { return _pageScale; }
    // Points per CSS pixel; a new page width lays the page out again. An
    // argument error unless positive and finite.
    void setPageScale(double scale);
    // Atlas pixels per point of the page fonts: the page scale that draws
    // their glyphs at their own size on a stage of one unit per point.
    double fontPixelScale() const noexcept { return _fonts->pixelScale(); }
    // Puts the view on top of the stage's children (again, when it is there).
    void attach(engine::displaylist::Stage& stage);
    // Takes the view off its stage; nothing shows.
    void detach();
    bool isAttached() const noexcept;

    // Shows the page of the address, from its top.
    void loadURL(std::string_view address);
    // Pages and messages shown so far.
    int32_t loads() const noexcept { return _loads; }

    const HtmlFolder& folder() const noexcept { return _folder; }
    Content content() const noexcept { return _content; }
    // The page shown, or the one that could not be shown (empty when the
    // address was no file address).
    const std::filesystem::path& file() const noexcept { return _file; }
    // The page's <title>.
    const std::string& title() const noexcept { return _title; }
    // What the message says (empty while a page shows).
    const std::string& message() const noexcept { return _message; }

    // CSS pixels from the page's top to the view's top, within 0 … maxScrollPosition.
    double scrollPosition() const noexcept { return _scroll; }
    void setScrollPosition(double position);
    double maxScrollPosition() const noexcept;
    double contentHeight() const noexcept { return _contentHeight; }
    // The page as drawn.
    const HtmlCanvas& canvas() const noexcept { return _canvas; }
    // The box (page space, CSS pixels) around the first element a CSS selector
    // finds in what shows and all it holds, or none.
    std::optional<runtime::geom::Rectangle> elementBox(const std::string& selector) const;

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

private:
    struct Page;
    using Problem = HtmlMessage::Problem;

    void open(const HtmlFolder::Target& target);
    void reset();
    bool build(const std::string& text, const std::filesystem::path& file);
    void layout();
    void draw();
    void showMessage(Problem problem, const std::string& name);
    void scrollToFragment(const std::string& fragment);
    void place();
    // The view port in CSS pixels.
    double pageWidth() const noexcept;
    double pageHeight() const noexcept;
    void click(double x, double y);
    void follow(const std::string& href);
    void onTouch(engine::notice::Notice& notice);
    void onWheel(engine::notice::Notice& notice);
    void onFrame(engine::notice::Notice& notice);

    HtmlFolder _folder;
    std::shared_ptr<const HtmlFonts> _fonts;
    litehtml::context _context;
    std::unique_ptr<Page> _page;
    HtmlCanvas _canvas;
    engine::displaylist::Quad _bar;
    runtime::geom::Rectangle _viewPort;
    double _pageScale = 1;
    Content _content = Content::None;
    std::filesystem::path _file;
    std::filesystem::path _lastShown;
    std::string _title;
    std::string _message;
    std::string _pendingLink;
    int32_t _loads = 0;
    double _scroll = 0;
    double _contentHeight = 0;
    int32_t _layoutWidth = -1;
    // The touch that may scroll or click, and the fling it left.
    int32_t _touchId = -1;
    bool _dragging = false;
    double _touchStartY = 0;
    double _scrollStart = 0;
    double _lastY = 0;
    double _lastTime = 0;
    double _velocity = 0;
    bool _flinging = false;
};

}  // namespace tavimore::display::components::html
