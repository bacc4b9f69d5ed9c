/*
 * Estimates how deeply the elements of an HTML text nest without building a tree. One forward scan
 * goes from "<" to "<" and keeps a stack of open element names: start tags push, end tags cut the
 * stack back, and some start tags first close elements whose end tag was left out. The scan stops
 * as soon as the stack passes the limit.
 */
#include "tavimore/display/components/html/HtmlNesting.h"

#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

namespace tavimore::display::components::html {

namespace {

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (name == n) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Exactly `limit` open elements are still accepted; with a limit of 0 the first element pushed
// gives true.
bool HtmlNesting::deeperThan(std::string_view html, std::size_t limit) {
    std::vector<std::string> open;
    size_t i = 0;
    while ((i = html.find('<', i)) != std::string_view::npos) {
        // Tags inside a comment do not count. A comment that never ends swallows the rest, so the
        // scan stops there.
        if (html.substr(i, 4) == "<!--") {
            i = html.find("-->", i + 4);
            if (i == std::string_view::npos) {
                break;
            }
            i += 3;
            continue;
        }
        const bool closing = i + 1 < html.size() && html[i + 1] == '/';
        const size_t start = i + 1 + (closing ? 1 : 0);
        size_t end = start;
        while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) {
            ++end;
        }
        // A "<" without a name after it, as in "a < b" or "<!DOCTYPE", opens nothing and is
        // stepped over.
        if (end == start) {
            ++i;
            continue;
        }
        std::string name(html.substr(start, end - start));
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        const size_t close = html.find('>', end);
        if (close == std::string_view::npos) {
            break;
        }
        // At least the "<" and one name character come before `close`, so the index is in range.
        const bool selfClosed = html[close - 1] == '/';
        i = close + 1;
        if (closing) {
            // Searches from the innermost element outwards and drops the match with all inside it:
            // with div, p, b open, "</div>" empties the stack. An end tag that matches nothing
            // changes nothing.
            for (size_t k = open.size(); k-- > 0;) {
                if (open[k] == name) {
                    open.resize(k);
                    break;
                }
            }
            continue;
        }
        // Void elements have no content and no end tag; pushed, they would stay open and inflate
        // the depth.
        if (selfClosed || isOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
                                         "param", "source", "track", "wbr"})) {
            continue;
        }
        // These are not pushed, so their own end tag is read next and normally finds no match on
        // the stack.
        if (isOneOf(name, {"script", "style", "textarea", "title", "xmp"})) {
            // Their text holds no elements: on to the first "</" after it.
            const size_t after = html.find("</", i);
            i = after == std::string_view::npos ? html.size() : after;
            continue;
        }
        // Elements whose end tag may be left out end where their next sibling
        // begins, and a paragraph where any block begins.
        auto closeBack = [&open](std::initializer_list<const char*> closed, std::initializer_list<const char*> within) {
            // `within` is the boundary of the search. For a new "li" with ul, li, ul open, the
            // inner "ul" is met first, so the outer item stays open and the nesting is counted.
            // With ul, li open, the old "li" is closed and the depth stays the same.
            for (size_t k = open.size(); k-- > 0;) {
                if (isOneOf(open[k], within)) {
                    return;
                }
                if (isOneOf(open[k], closed)) {
                    open.resize(k);
                    return;
                }
            }
        };
        if (name == "li") {
            closeBack({"li"}, {"ul", "ol", "menu"});
        } else if (name == "dt" || name == "dd") {
            closeBack({"dt", "dd"}, {"dl"});
        } else if (name == "tr") {
            closeBack({"tr"}, {"table", "thead", "tbody", "tfoot"});
        } else if (name == "td" || name == "th") {
            closeBack({"td", "th"}, {"tr", "table"});
        } else if (name == "option") {
            closeBack({"option"}, {"select"});
        }
        // Only a paragraph on top of the stack is closed; one with an inline element still open
        // inside it remains. This runs after the sibling rules, which may have uncovered the
        // paragraph.
        if (!open.empty() && open.back() == "p" &&
            isOneOf(name, {"p", "div", "ul", "ol", "dl", "li", "h1", "h2", "h3", "h4", "h5", "h6", "table",
                           "blockquote", "pre", "figure", "section", "article", "header", "footer", "nav", "aside"})) {
            open.pop_back();
        }
        open.push_back(std::move(name));
        if (open.size() > limit) {
            return true;
        }
    }
    return false;
}

}  // namespace tavimore::display::components::html
