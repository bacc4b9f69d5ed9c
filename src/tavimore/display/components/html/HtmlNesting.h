#pragma once

#include <cstddef>
#include <string_view>

namespace tavimore::display::components::html {

// How deeply the elements of an HTML text nest, counted roughly as a parser
// opens them, before the text is parsed: litehtml takes time that grows much
// faster than the nesting, so a page nested past any real page's depth is
// refused instead. Void and self-closed elements open nothing, the text of
// scripts and styles is passed over, list items, definitions, table rows and
// cells and options end where their next sibling begins, and a paragraph
// where a block begins, so pages that leave such end tags out count as a
// parser reads them.
class HtmlNesting {
public:
    HtmlNesting() = delete;

    static bool deeperThan(std::string_view html, std::size_t limit);
};

}  // namespace tavimore::display::components::html
