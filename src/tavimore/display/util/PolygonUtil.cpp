/*
 * Turns path text into polygons and stretches polygons without distorting their edges.
 * parseSVGPath reduces a path of straight segments to "x,y " pairs, the form that parse splits
 * back into points and shifts to the origin. The scale functions then check their sizes, work out
 * one Band per axis and let moved apply it to a copy, so the polygon passed in stays as it was.
 * Bands are measured from coordinate 0, which is why the shift in parse matters to them.
 */
#include "tavimore/display/util/PolygonUtil.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::util {

using orvik::geom::Polygon2D;
using orvik::geom::Polygon2DPtr;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

bool startsNumber(char c) noexcept {
    return isDigit(c) || c == '.' || c == '-';
}

// One number read from the front of a text: its value and how many
// characters (skipped ones included) come before the character that ended it.
struct NumberData {
    double number = kNaN;
    size_t length = 0;
    // Set once a starting character was met, even if the run after it gives no value: a lone "-"
    // is found, with NaN as its number.
    bool found = false;
};

// The longest leading decimal number of the text, as a C parser reads it;
// NaN when it begins with none.
double decimalPrefix(std::string_view text) noexcept {
    double value = kNaN;
    // The fixed format keeps exponents out. A value too large for a double is an error here and
    // gives NaN as well.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return error == std::errc() && end != text.data() ? value : kNaN;
}

NumberData readNumber(std::string_view text) noexcept {
    NumberData data;
    size_t i = 0;
    // Whatever cannot begin a number is skipped, so separators between coordinates need no
    // handling of their own.
    while (i < text.size() && !startsNumber(text[i])) {
        ++i;
    }
    if (i == text.size()) {
        data.length = i;
        return data;
    }
    size_t start = i++;
    // A minus ends the run, so "10-5" reads as 10 and then -5. Further dots do not: "1.2.3" is
    // consumed whole, while decimalPrefix keeps 1.2.
    while (i < text.size() && (isDigit(text[i]) || text[i] == '.')) {
        ++i;
    }
    data.number = decimalPrefix(text.substr(start, i - start));
    data.length = i;
    data.found = true;
    return data;
}

// The whole text as one decimal number ("12", "-0.5", "1e-7", "Infinity"), else NaN.
double strictNumber(std::string_view text) noexcept {
    if (text == "NaN") return kNaN;
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
    // from_chars would also accept words such as "inf" and "nan"; asking for a digit or dot first
    // leaves only the exact spellings above.
    if (digitsFrom >= text.size() || !(isDigit(text[digitsFrom]) || text[digitsFrom] == '.')) {
        return kNaN;
    }
    double value = kNaN;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must reach the end of the text, so "12px" gives NaN rather than 12.
    return error == std::errc() && end == text.data() + text.size() ? value : kNaN;
}

// Writes "x,y " with a trailing blank, the separator parse splits on; the empty piece after the
// last one is skipped there.
void appendPoint(std::string& out, double x, double y) {
    runtime::Number::appendTo(out, x);
    out += ',';
    runtime::Number::appendTo(out, y);
    out += ' ';
}

// A copy with points of its own (the polygon need not be shared-owned, as a clone needs).
Polygon2DPtr deepCopy(const Polygon2D& polygon) {
    auto copy = std::make_shared<Polygon2D>();
    for (int32_t i = 0; i < polygon.pointCount(); ++i) {
        const orvik::geom::Point2D& p = *polygon.getPoint2D(i);
        copy->add(p.x, p.y);
    }
    return copy;
}

double boundsWidth(const Polygon2D& polygon) {
    orvik::geom::Rectangle2D bounds;
    return polygon.getBounds(bounds).width;
}

double boundsHeight(const Polygon2D& polygon) {
    orvik::geom::Rectangle2D bounds;
    return polygon.getBounds(bounds).height;
}

// One axis of a stretch, checked: the factor of the middle band.
struct Band {
    double first;
    double second;
    double factor;

    // Keeps the first band, stretches the second and shifts the rest by the growth. With size 100,
    // bands 20 and 50 and a new size of 150, the factor is (150 - 50) / 50 = 2: 10 stays 10, 40
    // becomes 60, 100 becomes 150. At 70 both later formulas give 120, so the outline does not
    // tear.
    double map(double v) const noexcept {
        if (v <= first) return v;
        if (v < first + second) return (v - first) * factor + first;
        return v + second * factor - second;
    }
};

// The comparisons are negated so that NaN counts as bad too. The second band must be above zero
// because band divides by it; the first and the last may be empty.
bool badRegions(double size, double first, double second) noexcept {
    double rest = size - (first + second);
    return !(first >= 0) || !(second > 0) || !(rest >= 0);
}

// The outer bands keep their size, so the new size must exceed their sum; otherwise the factor
// would be zero or negative and the middle would collapse or fold over.
bool noRoom(double size, double newSize, double first, double second) noexcept {
    double rest = size - (first + second);
    return !(newSize - (first + rest) > 0);
}

Band band(double size, double newSize, double first, double second) noexcept {
    double rest = size - (first + second);
    return Band{first, second, (newSize - (first + rest)) / second};
}

void fail(const char* message) {
    throw runtime::error::ArgumentError(message);
}

Polygon2DPtr moved(const Polygon2D& polygon, const Band* horizontal, const Band* vertical) {
    Polygon2DPtr copy = deepCopy(polygon);
    for (int32_t i = 0; i < copy->pointCount(); ++i) {
        orvik::geom::Point2D& p = *copy->getPoint2D(i);
        p.setTo(horizontal ? horizontal->map(p.x) : p.x, vertical ? vertical->map(p.y) : p.y);
    }
    // The points were written directly rather than through the polygon, so it has to be told that
    // they changed.
    copy->invalidate();
    return copy;
}

}  // namespace

// Each completed command adds one point, and a zero `command` means the next one is still to be
// read. "M10 20 30 40 h5" gives 10,20, then 30,40 as a repeated line, then 35,40. Ending early
// still returns the points gathered so far.
std::string PolygonUtil::parseSVGPath(std::string_view data) {
    std::string out;
    char command = 0;
    char last = 0;
    double x = 0;
    double y = 0;
    auto next = [&data]() {
        NumberData n = readNumber(data);
        // Shortens the shared view, so calls must run in coordinate order; x and y are read in
        // separate statements for that reason.
        data.remove_prefix(n.length);
        return n;
    };
    while (!data.empty()) {
        if (!command) {
            char c = data.front();
            if (c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r') {
                data.remove_prefix(1);
                continue;
            }
            if (startsNumber(c)) {
                // Another coordinate set: the last command again (a move goes on as a line).
                command = last == 'M' ? 'L' : last == 'm' ? 'l' : last;
                // A path that begins with a number has no command to repeat, so the result is
                // empty.
                if (!command) break;
            } else {
                command = c;
                data.remove_prefix(1);
            }
        }
        last = command;
        NumberData a, b;
        switch (command) {
            case 'M':
            case 'm':
            case 'L':
            case 'l':
                a = next();
                b = next();
                if (!a.found || !b.found) return out;
                if (command == 'l') {
                    x += a.number;
                    y += b.number;
                } else {
                    x = a.number;
                    y = b.number;
                }
                break;
            case 'H':
            case 'h':
                a = next();
                if (!a.found) return out;
                x = command == 'H' ? a.number : x + a.number;
                break;
            case 'V':
            case 'v':
                a = next();
                if (!a.found) return out;
                y = command == 'V' ? a.number : y + a.number;
                break;
            default:
                // "Z", "z" and anything outside the subset end the path.
                return out;
        }
        // H and V change one coordinate and keep the other, so the point written is always a full
        // pair.
        appendPoint(out, x, y);
        command = 0;
    }
    return out;
}

Polygon2DPtr PolygonUtil::parse(std::string_view data) {
    auto polygon = std::make_shared<Polygon2D>();
    size_t at = 0;
    // The position runs one past the size to end the loop; a position equal to the size is still
    // valid for substr and yields an empty piece.
    while (at <= data.size()) {
        size_t blank = data.find(' ', at);
        std::string_view piece = data.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at);
        at = blank == std::string_view::npos ? data.size() + 1 : blank + 1;
        if (piece.empty()) {
            continue;
        }
        size_t comma = piece.find(',');
        std::string_view first = piece.substr(0, comma);
        double px = strictNumber(first);
        double py = kNaN;
        if (comma != std::string_view::npos) {
            std::string_view rest = piece.substr(comma + 1);
            // A piece without a comma keeps NaN as its y, and anything after a second comma is
            // ignored: "1,2,3" is the point 1,2.
            py = strictNumber(rest.substr(0, rest.find(',')));
        }
        polygon->add(px, py);
    }
    orvik::geom::Rectangle2D bounds;
    polygon->getBounds(bounds);
    // Moves the bounds' corner to 0,0: "10,20 30,50" becomes 0,0 and 20,30.
    polygon->translate(-bounds.x, -bounds.y);
    return polygon;
}

// Only x changes. The third region is what the first two leave of the current width, and the
// checks run in order, so the first failing one names the error.
Polygon2DPtr PolygonUtil::scale3Horizontal(const Polygon2D& polygon, double newWidth, double firstRegionSize,
                                           double secondRegionSize) {
    if (!(newWidth > 0)) fail("invalid newWidth");
    double width = boundsWidth(polygon);
    if (badRegions(width, firstRegionSize, secondRegionSize)) fail("invalid region sizes");
    if (noRoom(width, newWidth, firstRegionSize, secondRegionSize)) fail("invalid newWidth or region sizes");
    Band h = band(width, newWidth, firstRegionSize, secondRegionSize);
    return moved(polygon, &h, nullptr);
}

// The same stretch along y, with x left alone.
Polygon2DPtr PolygonUtil::scale3Vertical(const Polygon2D& polygon, double newHeight, double firstRegionSize,
                                         double secondRegionSize) {
    if (!(newHeight > 0)) fail("invalid newHeight");
    double height = boundsHeight(polygon);
    if (badRegions(height, firstRegionSize, secondRegionSize)) fail("invalid region sizes");
    if (noRoom(height, newHeight, firstRegionSize, secondRegionSize)) fail("invalid newHeight or region sizes");
    Band v = band(height, newHeight, firstRegionSize, secondRegionSize);
    return moved(polygon, nullptr, &v);
}

// Both axes are checked before anything is copied, and each point then goes through the two bands
// independently. Corner regions therefore keep their shape, edge regions stretch along one axis
// and the centre along both.
Polygon2DPtr PolygonUtil::scale9Both(const Polygon2D& polygon, double newWidth, double newHeight,
                                     double firstHorizontalRegionSize, double secondHorizontalRegionSize,
                                     double firstVerticalRegionSize, double secondVerticalRegionSize) {
    if (!(newWidth > 0)) fail("invalid newWidth");
    if (!(newHeight > 0)) fail("invalid newHeight");
    double width = boundsWidth(polygon);
    double height = boundsHeight(polygon);
    if (badRegions(width, firstHorizontalRegionSize, secondHorizontalRegionSize)) {
        fail("invalid horizontal region sizes");
    }
    if (badRegions(height, firstVerticalRegionSize, secondVerticalRegionSize)) fail("invalid vertical region sizes");
    if (noRoom(width, newWidth, firstHorizontalRegionSize, secondHorizontalRegionSize)) {
        fail("invalid newWidth or horizontal region sizes");
    }
    if (noRoom(height, newHeight, firstVerticalRegionSize, secondVerticalRegionSize)) {
        fail("invalid newHeight or vertical region sizes");
    }
    Band h = band(width, newWidth, firstHorizontalRegionSize, secondHorizontalRegionSize);
    Band v = band(height, newHeight, firstVerticalRegionSize, secondVerticalRegionSize);
    return moved(polygon, &h, &v);
}

}  // namespace tavimore::display::util
