/*
 * Checks how deep HtmlNesting says a page's elements are nested when tags are left out, void,
 * self-closed or broken. Each case in the table is a small page with the answer expected for a
 * limit of 4, and longer pages built by `repeated` test a limit of 200.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavimore/display/components/html/HtmlNesting.h"

using tavimore::display::components::html::HtmlNesting;

namespace {

std::string repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += part;
    }
    return out;
}

}  // namespace

TEST(HtmlNesting, CountsElementsAsAParserOpensThem) {
    struct Case {
        std::string name;
        std::string html;
        bool deeperThan4;
    };
    // The limit itself is still allowed: html, body, div and p are four open elements and give
    // false, while a fifth gives true. Repetition shows that closed or implicitly ended elements
    // do not add up.
    const std::vector<Case> cases = {
        {"four open", "<html><body><div><p>x", false},
        {"five open", "<html><body><div><div><p>x", true},
        {"closed again", repeated("<div><div><div><div>x</div></div></div></div>", 50), false},
        {"end tags in capitals", repeated("<DIV><div>x</Div></DIV>", 50) + "<a><b><c><d>", false},
        {"void and self-closed", "<div><div><div>" + repeated("<br><img src=x><hr><span/><meta x>", 20), false},
        {"items left open", "<ul>" + repeated("<li><p>item", 100) + "</ul>", false},
        {"rows and cells left open", "<table>" + repeated("<tr><td>a<td>b<th>c", 30) + "</table>", false},
        {"definitions left open", "<dl>" + repeated("<dt>term<dd>meaning", 30) + "</dl>", false},
        {"paragraphs left open", "<body>" + repeated("<p>text", 40) + "<div>d</div>", false},
        {"nested lists do nest", "<ul><li><ul><li><ul><li>x", true},
        {"scripts and comments hold no elements",
         "<div><script>" + repeated("<div>", 20) + "</script><!--" + repeated("<div>", 20) + "-->x</div>", false},
        {"a stray less-than", repeated("a < b <3 <", 20), false},
        {"an end tag with no start", repeated("</div>", 10) + "<a><b><c>", false},
        {"an unfinished tag", "<div><div><div><div><div", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HtmlNesting::deeperThan(c.html, 4), c.deeperThan4);
    }
    // 200 repeats open 400 elements, well past the limit; 100 repeats open exactly 200, which is
    // not deeper than 200.
    EXPECT_TRUE(HtmlNesting::deeperThan(repeated("<b><i>", 200), 200));
    EXPECT_FALSE(HtmlNesting::deeperThan(repeated("<b><i>", 100), 200));
}
