// tavimore_text_check: every text of the locale bundles against the glyphs of
// the bitmap fonts, so that a character a font lacks is a build error and
// never a blank at run time.
//
//   tavimore_text_check --fonts <folder of .font descriptors> <bundle.txt>...
//
// A bundle is read as the locale service reads it (KEY=text lines, "#"
// comments, "\n" a line break). Each text is checked after the accents are
// folded away (orvik::util::DiacriticsRemove, which the displays apply
// before drawing) and without its "{0}" placeholders, whose values are
// filled in at run time. Every font whose glyphs cover words (it has "A";
// the digit fonts show numbers only) must hold every character. Each fault
// names the bundle, the line, the key, the character and the fonts.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/BitmapFont.h"
#include "orvik/util/DiacriticsRemove.h"
#include "runtime/error/Error.h"

namespace fs = std::filesystem;
using engine::text::BitmapFont;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw runtime::error::Error("cannot read " + path);
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The code points of UTF-8 text; an invalid sequence gives -1 in its place.
std::vector<int32_t> codePoints(const std::string& text) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(-1);
            ++i;
            continue;
        }
        int32_t code = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        }
        out.push_back(code);
        i += static_cast<size_t>(length);
    }
    return out;
}

// The text as drawn: line breaks (both forms) and "{n}" placeholders taken out.
std::string drawnText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            ++i;
            continue;
        }
        if (text[i] == '{') {
            size_t j = i + 1;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
                ++j;
            }
            if (j > i + 1 && j < text.size() && text[j] == '}') {
                i = j;
                continue;
            }
        }
        if (text[i] != '\n' && text[i] != '\r') {
            out += text[i];
        }
    }
    return out;
}

std::string describe(int32_t code) {
    char buffer[32];
    if (code < 0) {
        return "an invalid UTF-8 byte";
    }
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
    std::string out = buffer;
    if (code >= 32 && code < 127) {
        out += std::string(" '") + static_cast<char>(code) + "'";
    }
    return out;
}

int run(int argc, char** argv) {
    std::string fontFolder;
    std::vector<std::string> bundles;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--fonts" && i + 1 < argc) {
            fontFolder = argv[++i];
        } else {
            bundles.push_back(a);
        }
    }
    if (fontFolder.empty()) {
        throw runtime::error::Error("usage: tavimore_text_check --fonts <folder> <bundle.txt>...");
    }
    std::map<std::string, std::set<int32_t>> fonts;
    for (const auto& entry : fs::directory_iterator(fontFolder)) {
        if (entry.path().extension() != ".font") {
            continue;
        }
        const auto d = BitmapFont::parseDescriptor(readFile(entry.path().string()), entry.path().string());
        std::set<int32_t> codes;
        for (const auto& g : d.glyphs) {
            codes.insert(g.code);
        }
        if (codes.count('A') != 0) {
            fonts[d.name] = std::move(codes);
        }
    }
    if (fonts.empty()) {
        throw runtime::error::Error("no text fonts in " + fontFolder);
    }
    int faults = 0;
    int texts = 0;
    for (const std::string& bundle : bundles) {
        std::istringstream lines(readFile(bundle));
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            const size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#') {
                continue;
            }
            const size_t equals = line.find('=');
            if (equals == std::string::npos) {
                continue;  // the loader skips it with a trace line; not a glyph question
            }
            std::string key = line.substr(first, equals - first);
            key.erase(key.find_last_not_of(" \t") + 1);
            const std::string text = drawnText(*orvik::util::DiacriticsRemove::remove(line.substr(equals + 1)));
            ++texts;
            std::set<int32_t> reported;
            for (int32_t code : codePoints(text)) {
                if (reported.count(code) != 0) {
                    continue;
                }
                std::string lacking;
                for (const auto& [name, codes] : fonts) {
                    if (codes.count(code) == 0) {
                        lacking += (lacking.empty() ? "" : ", ") + name;
                    }
                }
                if (!lacking.empty()) {
                    reported.insert(code);
                    std::fprintf(stderr, "%s:%d: the text of %s has %s, which no glyph of %s shows\n",
                                 bundle.c_str(), number, key.c_str(), describe(code).c_str(),
                                 lacking.size() > 60 ? "the text fonts" : lacking.c_str());
                    ++faults;
                }
            }
        }
    }
    if (faults != 0) {
        std::fprintf(stderr, "tavimore_text_check: %d character(s) without a glyph in %d texts\n", faults, texts);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavimore_text_check: %s\n", e.what());
        return 1;
    }
}
