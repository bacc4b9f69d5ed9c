/*
 * Builds the substitute page shown when a page cannot be displayed. sentence() turns a problem and
 * a file name into plain text, and page() wraps such a sentence in HTML. Escaping for HTML happens
 * only in page(), so the sentence must be passed to it unescaped.
 */
#include "tavimore/display/components/html/HtmlMessage.h"

#include <cctype>

#include "tavimore/display/components/html/HtmlFonts.h"

namespace tavimore::display::components::html {

namespace {

// Counted in code points, not bytes.
constexpr size_t kLongestName = 120;

// Writes at most two bytes, which is enough as printable() passes nothing above 0xFF. U+00E9
// becomes C3 A9.
void appendLatin1(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string printable(const std::string& name) {
    std::string out;
    size_t shown = 0;
    size_t at = 0;
    while (at < name.size() && shown < kLongestName) {
        char32_t c = HtmlFonts::next(name, at);
        // A malformed byte arrives as U+FFFD, is above 0xFF and so turns into "?" as well.
        appendLatin1(out, c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c > 0xFF ? U'?' : c);
        ++shown;
    }
    // Bytes left over mean the name was cut, which the ellipsis shows; a name of exactly 120
    // characters gets none.
    if (at < name.size()) {
        out += "\xE2\x80\xA6";
    }
    return out;
}

// Goes over the text once, so the "&" of an entity just written is not escaped again.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// A path as the address of a link: every byte but plain ones percent-escaped.
std::string hrefOf(const std::string& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out = "file://";
    for (char c : path) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}

}  // namespace

std::string HtmlMessage::sentence(Problem problem, const std::string& name) {
    const std::string shown = "\xE2\x80\x9C" + printable(name) + "\xE2\x80\x9D";
    switch (problem) {
        case Problem::Outside: return shown + " is not one of the game\xE2\x80\x99s pages.";
        case Problem::Missing: return "The page " + shown + " could not be found.";
        case Problem::NotAFile: return shown + " is not a page file.";
        case Problem::TooLarge: return "The page " + shown + " is too large to show.";
        case Problem::Unreadable: return "The page " + shown + " could not be read.";
        case Problem::Empty: return "The page " + shown + " is empty.";
        case Problem::Broken: return "The page " + shown + " could not be laid out.";
        case Problem::TooDeep: return "The page " + shown + " is nested too deeply to show.";
    }
    // Reached only for a value outside the enumerators; the switch has no default.
    return "The page " + shown + " cannot be shown.";
}

std::string HtmlMessage::page(const std::string& sentence, const std::filesystem::path& back) {
    std::string html =
        "<html><head><title>Page not available</title></head><body><h2>Page not available</h2><p>" +
        escaped(sentence) + "</p>";
    // The path goes into a quoted attribute without escaped(), since hrefOf() leaves no quote, "&"
    // or angle bracket in it.
    if (!back.empty()) {
        html += "<p><a href=\"" + hrefOf(back.string()) + "\">Back to the last page</a></p>";
    }
    return html + "</body></html>";
}

}  // namespace tavimore::display::components::html
