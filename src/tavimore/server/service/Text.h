#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavimore::server::service {

// Rules for the texts players choose, which others see.
class Text {
public:
    Text() = delete;

    // Control characters dropped, white space at the ends trimmed, cut to
    // at most `most` bytes at a character boundary.
    static std::string clean(std::string_view text, size_t most);
    // 3 to 32 of letters, digits, '.', '_' and '-'.
    static bool isUserName(std::string_view text);
    // 1 to 64 of capitals, digits and '_'.
    static bool isIdentifier(std::string_view text);
};

}  // namespace tavimore::server::service
