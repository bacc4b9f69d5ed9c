#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::texture {

// The line form the atlas and bitmap-font descriptors share: words split by
// blanks, whole numbers and finite reals that must take the whole word.
class DescriptorLine {
public:
    DescriptorLine() = delete;

    static std::vector<std::string_view> words(std::string_view line) {
        std::vector<std::string_view> out;
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && isBlank(line[i])) ++i;
            size_t start = i;
            while (i < line.size() && !isBlank(line[i])) ++i;
            if (i > start) out.push_back(line.substr(start, i - start));
        }
        return out;
    }

    static bool readInt(std::string_view s, int32_t& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    }

    static bool readNumber(std::string_view s, double& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
    }

private:
    static bool isBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\r'; }
};

}  // namespace engine::texture
