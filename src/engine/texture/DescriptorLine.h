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

    // At most `most` + 1 words: an entry takes at most `most`, and one more
    // tells that the line is too long, so a line's words never cost more
    // memory than the entry they are for, however long the line.
    static std::vector<std::string_view> words(std::string_view line, size_t most) {
        std::vector<std::string_view> out;
        size_t i = 0;
        while (i < line.size() && out.size() <= most) {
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

    // The scales of the game's asset folders (1x, 2x) and room around them.
    static constexpr double LEAST_SCALE = 0.25;
    static constexpr double MOST_SCALE = 8;
    static bool saneScale(double scale) { return scale >= LEAST_SCALE && scale <= MOST_SCALE; }

    // Whether a path names a file inside the descriptor's own folder: not
    // empty, relative, and without a part "..".
    static bool staysInFolder(std::string_view path) {
        if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
        size_t start = 0;
        while (start <= path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string_view::npos) end = path.size();
            if (path.substr(start, end - start) == "..") return false;
            start = end + 1;
        }
        return true;
    }

    static bool readNumber(std::string_view s, double& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
    }

private:
    static bool isBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\r'; }
};

}  // namespace engine::texture
