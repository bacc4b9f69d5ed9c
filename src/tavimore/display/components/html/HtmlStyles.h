#pragma once

namespace tavimore::display::components::html {

// The style sheet beneath every page: what each element is (block, list
// item, table part, hidden) and the game's look (light text on the dark
// panel, cyan headings and links, the page fonts' sizes), so a page needs
// no style of its own. A page's own <style> and linked sheets come after
// it and win.
class HtmlStyles {
public:
    HtmlStyles() = delete;

    static const char* master() noexcept;
};

}  // namespace tavimore::display::components::html
