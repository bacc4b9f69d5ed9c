#pragma once

#include <filesystem>
#include <string>

namespace tavimore::display::components::html {

// The page a web view shows for a page it cannot show: "Page not available",
// the reason in one sentence that names the page, and a link back to the
// last page shown when there is one.
class HtmlMessage {
public:
    enum class Problem { Outside, Missing, NotAFile, TooLarge, Unreadable, Empty, Broken, TooDeep };

    HtmlMessage() = delete;

    // The sentence, with the name made printable (no control characters,
    // what the page fonts lack as "?", at most 120 characters).
    static std::string sentence(Problem problem, const std::string& name);
    // The whole page as HTML; no link back for an empty `back`.
    static std::string page(const std::string& sentence, const std::filesystem::path& back);
};

}  // namespace tavimore::display::components::html
