/*
 * Supplies the base CSS as one string constant, which HtmlWebView loads into its litehtml context
 * once, before it builds a document. The display rules come first because they make a tag a block,
 * a table part or hidden text; the rules for colour, size and spacing follow.
 */
#include "tavimore/display/components/html/HtmlStyles.h"

namespace tavimore::display::components::html {

// Returns a string literal, so the pointer stays valid for the whole run and nobody frees it.
// Between selectors of equal weight the later rule wins, so mind the order when adding one. "ul
// ul" outweighs "ul" wherever it stands: a list in a list loses the 12px bottom margin and gets
// 5px above instead, while a ul inside an ol keeps the 12px. What a rule leaves out is inherited:
// p and h4 to h6 set no line height and take the 22px of html, whereas h1 to h3 and small set
// their own to fit their font size.
const char* HtmlStyles::master() noexcept {
    // Sizes are the page fonts' own (13, 15, 18, 22 and 28), so text is drawn crisp.
    return R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, address, section, article,
header, footer, nav, aside, main, figure, figcaption, hr, center, form, fieldset, legend, details, summary {
    display: block;
}
head, style, script, title, link, meta, base, template, noscript { display: none; }
li { display: list-item; }
img { display: inline-block; }
br { display: block; }
table { display: table; border-collapse: separate; border-spacing: 0; }
caption { display: table-caption; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; vertical-align: top; }
col { display: table-column; }
colgroup { display: table-column-group; }
span, a, b, strong, i, em, u, s, small, big, code, kbd, samp, var, cite, dfn, abbr, sub, sup, mark, q, label,
font { display: inline; }

html {
    color: #D3E3EE;
    font-family: sans-serif;
    font-size: 15px;
    line-height: 22px;
}
body { margin: 14px 18px 18px 18px; }

h1, h2 { font-family: serif; font-weight: bold; color: #87D9F8; }
h1 { font-size: 28px; line-height: 34px; margin: 0 0 14px 0; }
h2 { font-size: 22px; line-height: 28px; margin: 20px 0 8px 0; }
h3 { font-size: 18px; line-height: 24px; font-weight: bold; color: #FFFFFF; margin: 16px 0 6px 0; }
h4, h5, h6 { font-size: 15px; font-weight: bold; color: #FFFFFF; margin: 12px 0 4px 0; }
p { margin: 0 0 12px 0; }
small { font-size: 13px; line-height: 19px; }

ul, ol { margin: 0 0 12px 0; padding-left: 26px; }
li { margin: 0 0 5px 0; }
ul { list-style-type: disc; }
ul ul { list-style-type: circle; margin: 5px 0 0 0; }
ol { list-style-type: decimal; }
dl { margin: 0 0 12px 0; }
dt { font-weight: bold; color: #FFFFFF; }
dd { margin: 0 0 6px 22px; }

a { color: #5FD0FF; text-decoration: underline; }
b, strong, th { font-weight: bold; }
b, strong { color: #FFFFFF; }
i, em, cite, var, dfn { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
code, kbd, samp { color: #F5D68A; }
mark { color: #0A1422; background-color: #87D9F8; }

hr { height: 0; border-top: 1px solid #2F5F7A; margin: 14px 0 14px 0; }
blockquote { margin: 0 0 12px 0; padding: 2px 0 2px 14px; border-left: 3px solid #2F5F7A; color: #A8C3D4; }
pre { white-space: pre; margin: 0 0 12px 0; color: #F5D68A; }
center { text-align: center; }

table { margin: 0 0 12px 0; }
th { color: #87D9F8; text-align: left; }
td, th { padding: 3px 12px 3px 0; }

img { border: 0; }
figure { margin: 0 0 12px 0; }
figcaption { font-size: 13px; line-height: 19px; color: #A8C3D4; }
)css";
}

}  // namespace tavimore::display::components::html
