#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvik::util {

// Folds accented and other variant Latin letters to plain Latin letters
// ("É" to "E", "ß" to "ss"), for texts drawn with bitmap fonts whose glyphs
// cover plain Latin only. Every other character stays as it is.
class DiacriticsRemove {
public:
    DiacriticsRemove() = delete;

    // One row of the folding table: every character of `letters` becomes `base`.
    struct Row {
        std::string_view base;
        std::u16string_view letters;
    };

    // The folding table in its fixed row order (generated from the Unicode
    // Character Database by tools/gen_diacritics_table.py). No character
    // stands in two rows, and every base is made of letters that map to
    // themselves, so one pass over a text gives the final result.
    static std::span<const Row> defaultDiacriticsRemovalMap() noexcept;

    // The text with every character of the table replaced by its row's base;
    // null gives null.
    static std::optional<std::string> remove(std::optional<std::string_view> str);
};

}  // namespace orvik::util
