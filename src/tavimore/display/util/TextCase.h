#pragma once

#include <string>
#include <string_view>

namespace tavimore::display::util {

// Upper-casing of the texts that widgets show in capitals, by the
// locale-neutral rules (no Turkish dotless i): ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic small letters become capitals, "ß" becomes
// "SS"; every other character, and any byte that is not valid UTF-8, stays.
class TextCase {
public:
    TextCase() = delete;

    static std::string upperCase(std::string_view text);
};

}  // namespace tavimore::display::util
