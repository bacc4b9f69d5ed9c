#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvik::collection {

// Library-internal arithmetic shared by the collections and their iterators.
class CollectionSupport {
public:
    CollectionSupport() = delete;

    // 32-bit sum that wraps like the counters and cursors do, instead of a
    // signed overflow.
    static constexpr int32_t wrapAdd(int32_t a, int32_t b) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }

    // "a " or "an " and the class name, as error texts name what was expected
    // ("is not an InfluencePattern", "element 1 is a Number").
    static std::string withArticle(const std::string& name) {
        bool vowel = !name.empty() && std::string_view("AEIOUaeiou").find(name[0]) != std::string_view::npos;
        return (vowel ? "an " : "a ") + name;
    }
};

}  // namespace orvik::collection
