/*
 * Reads single cells of a query's rows through the checked at(), so a row or column out of range
 * throws std::out_of_range.
 */
#include "tavimore/server/store/SqlConnection.h"

#include <charconv>

namespace tavimore::server::store {

std::string SqlRows::text(size_t r, size_t c) const {
    const auto& cell = _rows.at(r).at(c);
    return cell ? *cell : std::string();
}

int64_t SqlRows::integer(size_t r, size_t c) const {
    const auto& cell = _rows.at(r).at(c);
    if (!cell) return 0;
    int64_t value = 0;
    // Parsing stops at the first character that is no digit: "12.5" gives 12, "abc" leaves 0.
    std::from_chars(cell->data(), cell->data() + cell->size(), value);
    return value;
}

}  // namespace tavimore::server::store
