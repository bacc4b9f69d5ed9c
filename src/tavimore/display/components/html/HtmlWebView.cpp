/*
 * Shows one HTML page at a time in a scrollable view. Opening a target clears the old state, reads
 * and checks the file, has litehtml parse and lay it out, and records the whole page into _canvas;
 * a failure on the way builds a message page by the same route. Rendering replays that recording
 * shifted by _scroll, so scrolling needs no new layout. Touch, wheel and frame notices move
 * _scroll through setScrollPosition, which keeps it in range. A clicked link is only noted in
 * _pendingLink while litehtml runs and is followed after it returns, since following may destroy
 * the document.
 */
#include "tavimore/display/components/html/HtmlWebView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "engine/displaylist/Stage.h"
#include "engine/notice/EnterFrameNotice.h"
#include "engine/input/TouchNotice.h"
#include "engine/input/WheelNotice.h"
#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/html/HtmlDocumentContainer.h"
#include "tavimore/display/components/html/HtmlNesting.h"
#include "tavimore/display/components/html/HtmlStyles.h"

namespace tavimore::display::components::html {

ORVIK_DEFINE_CLASS(HtmlWebView, "com.veltrane.display.components.html::HtmlWebView", engine::displaylist::DisplayObject)

namespace fs = std::filesystem;
using runtime::geom::Rectangle;

namespace {

// Speed (CSS pixels per second) below which a let-go touch does not fling, and
// at which a fling stops; how fast a fling slows (per second).
constexpr double kFlingStart = 120;
constexpr double kFlingStop = 20;
// Speed decays as exp(-3.5 t): a fling let go at 120 falls to 20 after ln(6) / 3.5, about half a
// second, and one let go at 700 runs roughly 200 pixels.
constexpr double kFlingFriction = 3.5;
// A touch let go after resting this long (seconds) does not fling.
constexpr double kFlingRest = 0.1;
// The scroll bar: its width, its inset from the view port's edges, its least
// length (CSS pixels), colour and opacity.
constexpr double kBarWidth = 3;
constexpr double kBarInset = 3;
// Also the unscaled height of the _bar quad, so render() gets the bar's length by scaling with
// length / kBarLeast.
constexpr double kBarLeast = 24;
constexpr uint32_t kBarColor = 0x87D9F8;
constexpr double kBarAlpha = 0.5;

// Empty text counts as blank too, since the search then finds nothing.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

// The document keeps a pointer to the container, so the container is declared first: members are
// destroyed in reverse order and the document goes while its container still lives.
struct HtmlWebView::Page {
    Page(const HtmlFonts& fonts, const HtmlFolder& folder, fs::path file, HtmlDocumentContainer::AnchorHandler onAnchor)
        : container(fonts, folder, std::move(file), std::move(onAnchor)) {}
    HtmlDocumentContainer container;
    litehtml::document::ptr document;
};

// The throw sits in the initializer of _fonts because _canvas, declared after it, already reads
// the fonts.
HtmlWebView::HtmlWebView(HtmlFolder folder, std::shared_ptr<const HtmlFonts> fonts)
    : _folder(std::move(folder)),
      _fonts(fonts ? std::move(fonts) : throw runtime::error::ArgumentError("fonts must not be null")),
      _canvas(_fonts->fill(), _fonts->pixelScale()),
      _bar(kBarWidth, kBarLeast, kBarColor) {
    _bar.setAlpha(kBarAlpha);
    // The context is shared by the documents built later, so the master sheet is loaded here once
    // and not per page.
    _context.load_master_stylesheet(HtmlStyles::master());
    addNoticeListener(engine::input::TouchNotice::TOUCH, [this](engine::notice::Notice& n) { onTouch(n); });
    addNoticeListener(engine::input::WheelNotice::MOUSE_WHEEL, [this](engine::notice::Notice& n) { onWheel(n); });
    addNoticeListener(engine::notice::Notice::ENTER_FRAME, [this](engine::notice::Notice& n) { onFrame(n); });
}

// Defined here and not in the header because the unique_ptr to Page can be destroyed only where
// Page is a complete type.
HtmlWebView::~HtmlWebView() {
    _canvas.dispose();
}

// A stage 1920 units wide in a view port 960 wide gives 2. A zero width, or a result that is
// negative, infinite or not a number, gives 1, so place() never scales by such a value.
double HtmlWebView::contentScaleFactor(const engine::displaylist::Stage& stage) noexcept {
    const double width = stage.viewPort().width;
    const double factor = width > 0 ? stage.stageWidth() / width : 1;
    return factor > 0 && std::isfinite(factor) ? factor : 1;
}

// Makes one local unit one CSS pixel: with a factor of 2 and a page scale of 1.5, a CSS pixel
// covers 3 stage units. The factor applies only when the stage itself is the parent; under another
// parent, or detached, it is 1.
void HtmlWebView::place() {
    engine::displaylist::Stage* on = stage();
    const double f = on && parent() == on ? contentScaleFactor(*on) : 1;
    setPosition(_viewPort.x * f, _viewPort.y * f);
    setScale(f * _pageScale);
}

// A view port 600 points wide at page scale 1.5 is 400 CSS pixels. The division holds because
// setPageScale() refuses zero.
double HtmlWebView::pageWidth() const noexcept { return _viewPort.width / _pageScale; }
double HtmlWebView::pageHeight() const noexcept { return _viewPort.height / _pageScale; }

void HtmlWebView::setPageScale(double scale) {
    if (!std::isfinite(scale) || scale <= 0) {
        throw runtime::error::ArgumentError("page scale must be a positive number");
    }
    _pageScale = scale;
    place();
    // Layout works on whole pixels, so it is repeated only when the rounded width changes: going
    // from 400.2 to 400.4 keeps the old one.
    if (_page && static_cast<int32_t>(std::lround(pageWidth())) != _layoutWidth) {
        layout();
    }
    // The page height in CSS pixels has changed even without a new layout, so the old position is
    // clamped to the new range.
    setScrollPosition(_scroll);
}

// Values that are not finite become 0 and negative sizes become 0, so the later width, height and
// scroll arithmetic starts from usable numbers.
void HtmlWebView::setViewPort(const Rectangle& points) {
    auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
    _viewPort = Rectangle(finite(points.x), finite(points.y), std::max(0.0, finite(points.width)),
                          std::max(0.0, finite(points.height)));
    place();
    if (_page && static_cast<int32_t>(std::lround(pageWidth())) != _layoutWidth) {
        layout();
    }
    setScrollPosition(_scroll);
}

// place() comes after addChild() because it reads parent() and stage() to choose the scale.
void HtmlWebView::attach(engine::displaylist::Stage& on) {
    on.addChild(std::static_pointer_cast<DisplayObject>(self()));
    place();
}

// Forgets the touch as well: a new one is accepted only while _touchId is negative, so an id whose
// end never arrives here would block scrolling after the next attach.
void HtmlWebView::detach() {
    _touchId = -1;
    _flinging = false;
    removeFromParent();
}

bool HtmlWebView::isAttached() const noexcept {
    return parent() != nullptr && stage() != nullptr;
}

// Leaves _file, _lastShown and _loads alone: callers set the first, showMessage() needs the second
// for its way back, and the third counts on across pages.
void HtmlWebView::reset() {
    _page.reset();
    _canvas.clear();
    _content = Content::None;
    _title.clear();
    _message.clear();
    _pendingLink.clear();
    _scroll = 0;
    _contentHeight = 0;
    _layoutWidth = -1;
    _flinging = false;
    _velocity = 0;
}

void HtmlWebView::loadURL(std::string_view address) {
    std::optional<HtmlFolder::Target> target = _folder.resolveAddress(address);
    if (!target) {
        reset();
        ++_loads;
        _file.clear();
        constexpr std::string_view kFile = "file://";
        const bool isFile = address.size() >= kFile.size() && address.substr(0, kFile.size()) == kFile;
        if (isFile) {
            _file = fs::path(std::string(address.substr(kFile.size())));
        }
        showMessage(Problem::Outside, isFile ? _file.generic_string() : std::string(address));
        return;
    }
    open(*target);
}

// Checks run from cheap to costly, and each failure returns after its message, so parsing starts
// only on text that passed the size, blank and nesting checks.
void HtmlWebView::open(const HtmlFolder::Target& target) {
    reset();
    ++_loads;
    _file = target.file;
    const std::string name = _folder.displayName(_file);
    std::string text;
    switch (_folder.read(_file, kMaxPageBytes, text)) {
        case HtmlFolder::Fault::None: break;
        case HtmlFolder::Fault::Missing: showMessage(Problem::Missing, name); return;
        case HtmlFolder::Fault::NotAFile: showMessage(Problem::NotAFile, name); return;
        case HtmlFolder::Fault::TooLarge: showMessage(Problem::TooLarge, name); return;
        case HtmlFolder::Fault::Unreadable: showMessage(Problem::Unreadable, name); return;
    }
    // litehtml reads the page up to its first NUL: read on past them as HTML does.
    if (text.find('\0') != std::string::npos) {
        std::string clean;
        // Each NUL becomes the three bytes of U+FFFD, two more than before, so the spare 64 bytes
        // cover 32 of them before the string has to grow.
        clean.reserve(text.size() + 64);
        for (char c : text) {
            if (c == '\0') {
                clean += "\xEF\xBF\xBD";
            } else {
                clean += c;
            }
        }
        text = std::move(clean);
    }
    if (blank(text)) {
        showMessage(Problem::Empty, name);
        return;
    }
    if (HtmlNesting::deeperThan(text, kMaxNesting)) {
        showMessage(Problem::TooDeep, name);
        return;
    }
    if (!build(text, _file)) {
        showMessage(Problem::Broken, name);
        return;
    }
    // Markup can be present and still draw nothing, for example a page with only a head; that
    // counts as empty too.
    if (_canvas.numQuads() == 0) {
        showMessage(Problem::Empty, name);
        return;
    }
    _content = Content::Page;
    // Set only once a page has really drawn, so the link back on a message leads to something that
    // was shown.
    _lastShown = _file;
    if (!target.fragment.empty()) {
        scrollToFragment(target.fragment);
    }
}

bool HtmlWebView::build(const std::string& text, const fs::path& file) {
    try {
        // _page is filled before parsing because the document is given the container's address.
        // The handler only stores the link, as it runs inside a litehtml call that still uses this
        // page.
        _page = std::make_unique<Page>(*_fonts, _folder, file, [this](const std::string& href) { _pendingLink = href; });
        _page->document = litehtml::document::createFromString(text.c_str(), &_page->container, &_context);
        if (!_page->document) {
            _page.reset();
            return false;
        }
        _title = _page->container.title();
        layout();
        return true;
    } catch (const std::exception& e) {
        runtime::Trace::line("html page " + _folder.displayName(file) + " failed: " + e.what());
        _page.reset();
        _canvas.clear();
        return false;
    }
}

void HtmlWebView::layout() {
    if (!_page) {
        return;
    }
    _layoutWidth = static_cast<int32_t>(std::lround(pageWidth()));
    // A view port without width is laid out at 1 pixel, while _layoutWidth keeps the true 0, so
    // the setters compare like with like.
    const int32_t width = std::max(1, _layoutWidth);
    _page->container.setClientSize(width, static_cast<int32_t>(std::lround(pageHeight())));
    _page->document->render(width);
    _contentHeight = std::max(0, _page->document->height());
    draw();
}

// Records from the page's origin without a clip, so parts now scrolled out of view are in the
// canvas too. The container holds the canvas only during the call.
void HtmlWebView::draw() {
    _canvas.clear();
    _page->container.setCanvas(&_canvas);
    _page->document->draw(0, 0, 0, nullptr);
    _page->container.setCanvas(nullptr);
    // Content may be drawn below the height litehtml reports; taking the larger value keeps it
    // within reach of scrolling.
    _contentHeight = std::max(_contentHeight, _canvas.bottom());
}

void HtmlWebView::showMessage(Problem problem, const std::string& name) {
    const std::string sentence = HtmlMessage::sentence(problem, name);
    runtime::Trace::line("html page " + name + " is not shown: " + sentence);
    // No way back is offered to the file that has just failed, as when the page last shown is
    // loaded again and has gone missing.
    const fs::path back = !_lastShown.empty() && _lastShown != _file ? _lastShown : fs::path();
    build(HtmlMessage::page(sentence, back), _file);
    // Set whatever build() returned, so message() and content() tell of the failure even if the
    // message page itself could not be built.
    _message = sentence;
    _content = Content::Message;
}

void HtmlWebView::scrollToFragment(const std::string& fragment) {
    if (!_page || fragment.empty()) {
        return;
    }
    // Ids are matched as written: only plain names select safely.
    for (char c : fragment) {
        // A fragment such as "a.b" would read as id a with class b, so it is ignored. The cast
        // matters: isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
            return;
        }
    }
    try {
        litehtml::element::ptr root = _page->document->root();
        litehtml::element::ptr found = root ? root->select_one("#" + fragment) : nullptr;
        if (!found) {
            found = root ? root->select_one("a[name=\"" + fragment + "\"]") : nullptr;
        }
        if (found) {
            setScrollPosition(found->get_placement().y);
        }
    } catch (const std::exception&) {
        // A selector litehtml cannot read finds nothing.
    }
}

// Walks the found element and its descendants with its own stack and joins their boxes. Words at x
// 10 to 40 and 45 to 90, both y 5 to 20, give x 10, y 5, width 80, height 15. With no sized box at
// all it returns an empty rectangle at the element's place.
std::optional<Rectangle> HtmlWebView::elementBox(const std::string& selector) const {
    if (!_page) {
        return std::nullopt;
    }
    try {
        litehtml::element::ptr root = _page->document->root();
        litehtml::element::ptr found = root ? root->select_one(selector) : nullptr;
        if (!found) {
            return std::nullopt;
        }
        // An inline element has no box of its own: its words have.
        bool any = false;
        double left = 0, top = 0, right = 0, bottom = 0;
        std::vector<litehtml::element::ptr> open{found};
        while (!open.empty()) {
            litehtml::element::ptr e = open.back();
            open.pop_back();
            litehtml::position p = e->get_placement();
            if (p.width > 0 || p.height > 0) {
                // The first box sets the edges outright; joining it to the initial zeros would
                // stretch the result to the page's corner.
                if (!any) {
                    left = p.x, top = p.y, right = p.right(), bottom = p.bottom();
                    any = true;
                } else {
                    left = std::min(left, double(p.x));
                    top = std::min(top, double(p.y));
                    right = std::max(right, double(p.right()));
                    bottom = std::max(bottom, double(p.bottom()));
                }
            }
            for (size_t i = e->get_children_count(); i-- > 0;) {
                open.push_back(e->get_child(static_cast<int>(i)));
            }
        }
        if (!any) {
            litehtml::position p = found->get_placement();
            return Rectangle(p.x, p.y, 0, 0);
        }
        return Rectangle(left, top, right - left, bottom - top);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

double HtmlWebView::maxScrollPosition() const noexcept {
    // Never below 0, which the clamp in setScrollPosition() needs as its upper bound: 500 of
    // content in a 300 view gives 200, a shorter page gives 0.
    return std::max(0.0, _contentHeight - pageHeight());
}

void HtmlWebView::setScrollPosition(double position) {
    _scroll = std::isfinite(position) ? std::clamp(position, 0.0, maxScrollPosition()) : 0.0;
}

// Bounds are those of the view port, not of the page behind it. All four corners are transformed,
// so a rotated view still gets an enclosing rectangle.
Rectangle HtmlWebView::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    const double xs[4] = {0, pageWidth(), 0, pageWidth()};
    const double ys[4] = {0, 0, pageHeight(), pageHeight()};
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (int i = 0; i < 4; ++i) {
        const double x = m.transformX(xs[i], ys[i]);
        const double y = m.transformY(xs[i], ys[i]);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return Rectangle(minX, minY, maxX - minX, maxY - minY);
}

engine::displaylist::DisplayObject* HtmlWebView::hitTest(const runtime::geom::Point& p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    // The whole view port is hit, blank areas included, so a drag can start anywhere. The right
    // and bottom edges lie outside.
    if (p.x >= 0 && p.y >= 0 && p.x < pageWidth() && p.y < pageHeight()) {
        return this;
    }
    return nullptr;
}

void HtmlWebView::render(engine::render::RenderState& state, double parentAlpha) {
    if (_viewPort.isEmpty() || _canvas.numQuads() == 0) {
        return;
    }
    const runtime::geom::Matrix& mv = state.modelviewMatrix();
    const double xs[4] = {0, pageWidth(), 0, pageWidth()};
    const double ys[4] = {0, 0, pageHeight(), pageHeight()};
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, mv.transformX(xs[i], ys[i]));
        maxX = std::max(maxX, mv.transformX(xs[i], ys[i]));
        minY = std::min(minY, mv.transformY(xs[i], ys[i]));
        maxY = std::max(maxY, mv.transformY(xs[i], ys[i]));
    }
    // Scrolled by whole pixels, so that text stays on the pixel grid.
    const double pixels = _fonts->pixelScale();
    // At 2 font pixels per CSS pixel, a scroll of 10.3 is 20.6 pixels, rounded to 21 and drawn at
    // 10.5. _scroll itself keeps its exact value, so slow movement is not lost.
    const double scroll = std::round(_scroll * pixels) / pixels;
    const runtime::geom::Matrix content = runtime::geom::Matrix(1, 0, 0, 1, 0, -scroll).then(mv);
    state.pushClipRect(Rectangle(minX, minY, maxX - minX, maxY - minY));
    _canvas.render(state, content, scroll, scroll + pageHeight(), parentAlpha * alpha());
    const double max = maxScrollPosition();
    const double track = pageHeight() - 2 * kBarInset;
    // The bar shows only when there is something to scroll and its track exceeds its least length;
    // max > 0 also guards the division below.
    if (max > 0 && track > kBarLeast && _contentHeight > 0) {
        // The bar takes the share of the track that the view has of the page. A 306 high view on
        // 612 of content has a track of 300 and a bar of 150; fully scrolled, it starts at 3 + 150
        // = 153 and ends at 303, the inset above the bottom.
        const double length = std::max(kBarLeast, track * pageHeight() / _contentHeight);
        _bar.setPosition(pageWidth() - kBarInset - kBarWidth,
                         std::round(kBarInset + (track - length) * (_scroll / max)));
        _bar.setScaleY(length / kBarLeast);
        state.pushMatrix();
        state.prependMatrix(_bar.transformationMatrix());
        state.batchQuad(_bar, parentAlpha * alpha(), nullptr, engine::render::TextureSmoothing::Bilinear);
        state.popMatrix();
    }
    state.popClipRect();
}

void HtmlWebView::dispose() {
    _canvas.dispose();
    DisplayObject::dispose();
}

void HtmlWebView::click(double x, double y) {
    if (!_page) {
        return;
    }
    const int px = static_cast<int>(std::floor(x));
    const int py = static_cast<int>(std::floor(y));
    // litehtml wants both page and view coordinates: at y 20.7 with a scroll of 100.5 the view row
    // is 20 and the page row 121.
    const int cy = static_cast<int>(std::floor(y + _scroll));
    litehtml::position::vector boxes;
    bool redraw = false;
    try {
        // The call stands before "|| redraw" so that it runs even when redraw is already true; the
        // other order would skip the events after the first change.
        redraw = _page->document->on_mouse_over(px, cy, px, py, boxes) || redraw;
        redraw = _page->document->on_lbutton_down(px, cy, px, py, boxes) || redraw;
        redraw = _page->document->on_lbutton_up(px, cy, px, py, boxes) || redraw;
        redraw = _page->document->on_mouse_leave(boxes) || redraw;
    } catch (const std::exception& e) {
        runtime::Trace::line(std::string("html click failed: ") + e.what());
    }
    std::string href;
    // Takes the link out of the member, since open() clears _pendingLink while the name is still
    // in use, and a later click must not find it again.
    href.swap(_pendingLink);
    if (!href.empty()) {
        follow(href);
    } else if (redraw) {
        // Hover and active styles changed what the page looks like.
        draw();
    }
}

void HtmlWebView::follow(const std::string& href) {
    // A message page is no base for relative links, so they resolve against the last page shown,
    // or against _file if there was none.
    const fs::path from = _content == Content::Page ? _file : _lastShown;
    std::optional<HtmlFolder::Target> target = _folder.resolveReference(href, from.empty() ? _file : from);
    if (!target) {
        runtime::Trace::line("html link \"" + href + "\" of " + _folder.displayName(_file) +
                             " is not followed: it leads out of the page folder");
        return;
    }
    // A link within the page shown only scrolls and does not count as a load. From a message, a
    // link to the same file opens it again.
    if (_content == Content::Page && target->file == _file) {
        if (target->fragment.empty()) {
            setScrollPosition(0);
        } else {
            scrollToFragment(target->fragment);
        }
        return;
    }
    open(*target);
}

void HtmlWebView::onTouch(engine::notice::Notice& n) {
    auto* touches = dynamic_cast<engine::input::TouchNotice*>(&n);
    engine::input::Touch* touch = touches ? touches->touch(*this) : nullptr;
    if (!touch) {
        return;
    }
    const runtime::geom::Point p = touch->location(this);
    switch (touch->phase()) {
        case engine::input::TouchPhase::Began:
            // One touch at a time: a second finger is ignored until the first ends. Putting a
            // finger down also stops a running fling.
            if (_touchId < 0) {
                _touchId = touch->id();
                _dragging = false;
                _flinging = false;
                _touchStartY = p.y;
                _scrollStart = _scroll;
                _lastY = p.y;
                _lastTime = touch->timestamp();
                _velocity = 0;
            }
            break;
        case engine::input::TouchPhase::Moved:
        case engine::input::TouchPhase::Stationary:
            if (touch->id() != _touchId) {
                break;
            }
            // Once set, dragging lasts until the touch ends, so moving back to the starting point
            // does not turn it into a click.
            if (!_dragging && std::abs(p.y - _touchStartY) > kDragThreshold) {
                _dragging = true;
            }
            if (_dragging) {
                // Measured from the start of the touch, so clamping at an end adds up no error:
                // from y 200 at scroll 50, moving to y 180 gives 70.
                setScrollPosition(_scrollStart - (p.y - _touchStartY));
                const double dt = touch->timestamp() - _lastTime;
                if (dt > 0) {
                    const double speed = -(p.y - _lastY) / dt;
                    // Smooths uneven samples: at a steady 500 pixels per second the value goes
                    // 300, 420, 468. Samples with no time between them are skipped and their
                    // distance counts in the next one.
                    _velocity = 0.6 * speed + 0.4 * _velocity;
                    _lastY = p.y;
                    _lastTime = touch->timestamp();
                }
            }
            break;
        case engine::input::TouchPhase::Ended:
            if (touch->id() != _touchId) {
                break;
            }
            // Released before click(), which may open another page.
            _touchId = -1;
            if (!_dragging) {
                click(p.x, p.y);
            } else if (std::abs(_velocity) >= kFlingStart && touch->timestamp() - _lastTime < kFlingRest) {
                _flinging = true;
            }
            _dragging = false;
            break;
    }
}

void HtmlWebView::onWheel(engine::notice::Notice& n) {
    auto* wheel = dynamic_cast<engine::input::WheelNotice*>(&n);
    if (!wheel) {
        return;
    }
    // A fling left running would carry on from the wheel's new position at the next frame.
    _flinging = false;
    setScrollPosition(_scroll - wheel->deltaY() * kWheelStep);
    n.stopPropagation();
}

void HtmlWebView::onFrame(engine::notice::Notice& n) {
    if (!_flinging) {
        return;
    }
    auto* frame = dynamic_cast<engine::notice::EnterFrameNotice*>(&n);
    const double dt = frame ? frame->passedTime() : 0;
    // Written as a negation so that a time that is not a number is turned away as well.
    if (!(dt > 0)) {
        return;
    }
    const double before = _scroll;
    setScrollPosition(_scroll + _velocity * dt);
    _velocity *= std::exp(-kFlingFriction * dt);
    // An unchanged position means the clamp held it at the top or bottom, so the fling ends there
    // instead of pushing on unseen.
    if (std::abs(_velocity) < kFlingStop || _scroll == before) {
        _flinging = false;
        _velocity = 0;
    }
}

}  // namespace tavimore::display::components::html
