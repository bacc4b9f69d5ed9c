// tavimore_contact_sheet: one picture of every texture of an atlas, each
// labelled with its name, for reviewing the art as a whole.
//
//   tavimore_contact_sheet --assets <build>/assets/2x --atlas UI
//                          --table assets/art/textures.txt --out UI-2x.png
//                          [--only <prefix>,...] [--width <pixels>]
//
// Textures stand in name order on the dark board colour, each in a faint box
// of its own size, drawn as the game draws it: tinted with the row's `tint=`
// and added or laid over as its `blend=` says (textures.txt). The glyphs of
// the atlas's fonts are shown as one sample line per font. Labels use the
// font hero_11pt of the UI atlas of the same scale. `--only` keeps the
// textures whose names begin with one of the prefixes (and no font lines).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/BitmapFont.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/PngCodec.h"
#include "engine/texture/TextureAtlas.h"
#include "runtime/error/Error.h"

namespace fs = std::filesystem;
using engine::texture::Bitmap;
using engine::texture::TextureAtlas;

namespace {

// Colours here are 0xRRGGBBAA, the layout that channel() and draw() take apart, whereas Look::tint
// is 0xRRGGBB without alpha.
constexpr uint32_t kBoard = 0x060C1AFF;
constexpr uint32_t kBox = 0x1C2B44FF;
constexpr uint32_t kLabel = 0x87D9F8FF;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw runtime::error::Error("cannot read " + path);
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The defaults leave the art unchanged: a white tint multiplies by one, and the region is laid
// over the board instead of added.
struct Look {
    uint32_t tint = 0xFFFFFF;
    bool add = false;
};

// The preview look of each name or family prefix of the texture table.
struct Looks {
    std::map<std::string, Look> names;
    std::vector<std::pair<std::string, Look>> families;

    // An exact name beats a family. Among families the first match in table order wins, not the
    // longest prefix, so a narrow family has to stand above a broader one. A name without a row
    // gets the default look.
    Look of(const std::string& name) const {
        if (auto it = names.find(name); it != names.end()) {
            return it->second;
        }
        for (const auto& [prefix, look] : families) {
            if (name.compare(0, prefix.size(), prefix) == 0) {
                return look;
            }
        }
        return {};
    }
};

Looks readLooks(const std::string& table) {
    Looks looks;
    std::istringstream lines(readFile(table));
    std::string line;
    while (std::getline(lines, line)) {
        // Without a '#', find gives npos and substr keeps the whole line. Blank lines and pure
        // comments then fail the three-word read below and are skipped.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string atlas, pattern, size, word;
        if (!(words >> atlas >> pattern >> size)) {
            continue;
        }
        Look look;
        while (words >> word) {
            // Only the form with exactly six hex digits counts (5 characters of "tint=" plus 6
            // make 11). Other lengths and unknown words are passed over silently, but six
            // characters that do not start as a hex number make stoul throw.
            if (word.rfind("tint=", 0) == 0 && word.size() == 11) {
                look.tint = static_cast<uint32_t>(std::stoul(word.substr(5), nullptr, 16));
            } else if (word == "blend=add") {
                look.add = true;
            }
        }
        if (!pattern.empty() && pattern.back() == '*') {
            looks.families.emplace_back(pattern.substr(0, pattern.size() - 1), look);
        } else {
            // A repeated exact name overwrites the earlier row, while for a repeated family the
            // earlier row wins in Looks::of.
            looks.names[pattern] = look;
        }
    }
    return looks;
}

struct Page {
    TextureAtlas::Descriptor descriptor;
    Bitmap pixels;
    std::map<std::string, TextureAtlas::Region> regions;
};

Page loadPage(const std::string& folder, const std::string& atlas) {
    Page page;
    const std::string path = folder + "/" + atlas + ".atlas";
    page.descriptor = TextureAtlas::parseDescriptor(readFile(path), path);
    page.pixels = engine::texture::PngCodec::readFile(folder + "/" + page.descriptor.page);
    // draw() multiplies by alpha itself, so it needs straight colours; with premultiplied ones
    // soft edges would be darkened twice.
    page.pixels.unpremultiply();
    for (const auto& r : page.descriptor.regions) {
        page.regions[r.name] = r;
    }
    return page;
}

uint8_t channel(uint32_t rgba, int shift) {
    return static_cast<uint8_t>((rgba >> shift) & 0xFF);
}

// Draws a region of a page at (x, y), tinted, added or laid over.
void draw(Bitmap& out, const Page& page, const TextureAtlas::Region& r, int x, int y, const Look& look) {
    for (int j = 0; j < r.height; ++j) {
        for (int i = 0; i < r.width; ++i) {
            const int ox = x + i, oy = y + j;
            if (ox < 0 || oy < 0 || ox >= out.width || oy >= out.height) {
                continue;
            }
            const uint32_t s = page.pixels.pixel(r.x + i, r.y + j);
            const double a = channel(s, 0) / 255.0;
            if (a <= 0) {
                continue;
            }
            const uint32_t d = out.pixel(ox, oy);
            uint32_t result = 0;
            for (int shift : {24, 16, 8}) {
                // The tint has no alpha byte, so each of its channels sits 8 bits lower than the
                // same channel of a pixel.
                const double src = channel(s, shift) * channel(look.tint, shift - 8) / 255.0;
                const double dst = channel(d, shift);
                // Adding can pass 255, hence the clamp on the next line; without it the excess
                // would spill into the neighbouring channel.
                const double v = look.add ? dst + src * a : dst * (1 - a) + src * a;
                result |= static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))) << shift;
            }
            // The sheet stays opaque whatever is drawn on it, so the blend never has to consider
            // the alpha of the destination.
            out.setPixel(ox, oy, result | 0xFF);
        }
    }
}

// The outline runs one pixel outside the given rectangle, from -1 to w and from -1 to h, so the
// art drawn afterwards does not cover it.
void box(Bitmap& out, int x, int y, int w, int h, uint32_t color) {
    for (int i = -1; i <= w; ++i) {
        for (int yy : {y - 1, y + h}) {
            if (x + i >= 0 && x + i < out.width && yy >= 0 && yy < out.height) out.setPixel(x + i, yy, color);
        }
    }
    for (int j = -1; j <= h; ++j) {
        for (int xx : {x - 1, x + w}) {
            if (xx >= 0 && xx < out.width && y + j >= 0 && y + j < out.height) out.setPixel(xx, y + j, color);
        }
    }
}

struct Font {
    engine::text::BitmapFont::Descriptor d;
    std::map<int32_t, engine::text::BitmapFont::Descriptor::GlyphEntry> glyphs;
    const Page* page = nullptr;
};

// The font keeps the address of the page, not a copy, so the page must outlive the font and must
// not move.
Font loadFont(const std::string& path, const Page& page) {
    Font f;
    f.d = engine::text::BitmapFont::parseDescriptor(readFile(path), path);
    for (const auto& g : f.d.glyphs) {
        f.glyphs[g.code] = g;
    }
    f.page = &page;
    return f;
}

// Decodes UTF-8 into code points. The lead byte gives the length n, and 0x7F >> n masks off its
// marker bits. For C2 B0, n is 2, C2 & 1F is 2, and 2 << 6 | 30 gives B0, the degree sign. A
// sequence cut off by the end of the text yields the bits read so far.
std::vector<int32_t> codes(const std::string& text) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        int32_t code = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + static_cast<size_t>(k) < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        }
        out.push_back(code);
        i += static_cast<size_t>(n);
    }
    return out;
}

// Sums advances and skips codes the font lacks, exactly as text() moves its pen, so the measured
// width agrees with the drawn one. Kerning is left out in both.
int textWidth(const Font& f, const std::string& text) {
    int w = 0;
    for (int32_t c : codes(text)) {
        if (auto it = f.glyphs.find(c); it != f.glyphs.end()) w += it->second.xAdvance;
    }
    return w;
}

// x is the starting pen position and y the top of the line, from which yOffset is measured. A
// glyph without a region in the page, such as a blank, draws nothing but still advances the pen.
void text(Bitmap& out, const Font& f, const std::string& s, int x, int y, const Look& look) {
    for (int32_t c : codes(s)) {
        auto it = f.glyphs.find(c);
        if (it == f.glyphs.end()) {
            continue;
        }
        if (auto r = f.page->regions.find(it->second.region); r != f.page->regions.end()) {
            draw(out, *f.page, r->second, x + it->second.xOffset, y + it->second.yOffset, look);
        }
        x += it->second.xAdvance;
    }
}

// A long name on two lines, split after its last slash but one.
std::vector<std::string> labelLines(const Font& f, const std::string& name, int width) {
    if (textWidth(f, name) <= width) {
        return {name};
    }
    // The search starts at the last character but one, so a trailing slash is not taken as the
    // break. "ui/icons/ore" becomes "ui/icons/" and "ore"; a name without a usable slash stays on
    // one line, and its cell grows to fit.
    const size_t slash = name.rfind('/', name.size() - 2);
    if (slash == std::string::npos) {
        return {name};
    }
    return {name.substr(0, slash + 1), name.substr(slash + 1)};
}

// Either region or sample is set, and the drawing loop tells textures from font lines by whether
// region is null. Both pointers are borrowed from the page and the font list in run().
struct Cell {
    std::string name;
    const TextureAtlas::Region* region = nullptr;
    const Font* sample = nullptr;
    std::vector<std::string> label;
    int w = 0, h = 0, x = 0, y = 0;
};

// Measures all cells, then places them, and only then draws, because the bitmap needs its final
// size at creation. Cells point into the page's regions and into the fonts, so neither may be
// reordered or resized once cells exist.
int run(int argc, char** argv) {
    std::string assets, atlas, table, out;
    std::vector<std::string> only;
    int width0 = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--assets") assets = v;
        else if (a == "--atlas") atlas = v;
        else if (a == "--table") table = v;
        else if (a == "--out") out = v;
        else if (a == "--width") width0 = std::stoi(v);
        else if (a == "--only") {
            std::istringstream list(v);
            for (std::string p; std::getline(list, p, ',');) only.push_back(p);
        }
        else throw runtime::error::Error("unknown option " + a);
    }
    if (assets.empty() || atlas.empty() || table.empty() || out.empty()) {
        throw runtime::error::Error("usage: tavimore_contact_sheet --assets <dir> --atlas <name> --table <file> --out <png>");
    }
    const Looks looks = readLooks(table);
    const Page page = loadPage(assets, atlas);
    const Page ui = atlas == "UI" ? page : loadPage(assets, "UI");
    const Font label = loadFont(assets + "/hero_11pt.font", ui);
    // Gaps and minimum sizes are whole multiples of the rounded scale, so sheets of different
    // scales keep similar proportions. At scale 2 the padding is 20 pixels and the narrowest
    // texture cell 240.
    const int s = static_cast<int>(std::lround(page.descriptor.scale));
    const int pad = 10 * s;
    const int lineHeight = label.d.lineHeight;

    std::vector<Font> fonts;
    for (const auto& entry : fs::directory_iterator(assets)) {
        if (entry.path().extension() == ".font") {
            // Parsed here just to learn which atlas the font belongs to; loadFont parses it again
            // for the fonts that are kept.
            auto d = engine::text::BitmapFont::parseDescriptor(readFile(entry.path().string()), entry.path().string());
            if (d.atlas == atlas) fonts.push_back(loadFont(entry.path().string(), page));
        }
    }
    // In name order (an insertion sort: the project keeps to its own sorts).
    for (size_t i = 1; i < fonts.size(); ++i) {
        // Directory iteration has no defined order, so without this sort the sheet could differ
        // between machines.
        for (size_t j = i; j > 0 && fonts[j].d.name < fonts[j - 1].d.name; --j) std::swap(fonts[j], fonts[j - 1]);
    }

    std::vector<Cell> cells;
    std::vector<const TextureAtlas::Region*> regions;
    for (const auto& r : page.descriptor.regions) {
        const bool wanted = only.empty() || std::any_of(only.begin(), only.end(), [&](const std::string& p) {
            return r.name.rfind(p, 0) == 0;
        });
        // Glyph regions are dropped even when a prefix of --only matches them, since fonts appear
        // as sample lines instead.
        if (r.name.rfind("fonts/", 0) != 0 && wanted) regions.push_back(&r);
    }
    for (size_t i = 1; i < regions.size(); ++i) {
        for (size_t j = i; j > 0 && TextureAtlas::NameOrder()(regions[j]->name, regions[j - 1]->name); --j) {
            std::swap(regions[j], regions[j - 1]);
        }
    }
    const int minCell = 120 * s;
    for (const auto* r : regions) {
        Cell c;
        c.name = r->name;
        c.region = r;
        c.label = labelLines(label, r->name, std::max(r->width, minCell));
        int labelW = 0;
        for (const auto& l : c.label) labelW = std::max(labelW, textWidth(label, l));
        c.w = std::max({r->width, labelW, minCell});
        // The art, a gap, then the label lines. At scale 2, art 64 high with two label lines of 26
        // gives 64 + 8 + 52 = 124, and the label starts at 124 - 52 = 72, which is 8 below the
        // art.
        c.h = r->height + 4 * s + lineHeight * static_cast<int>(c.label.size());
        cells.push_back(c);
    }
    const std::string sampleText = "Tavimore 0123456789 +-%/. AVWAY fox's \xE2\x80\x99\xE2\x80\xA6";
    for (const auto& f : fonts) {
        if (!only.empty()) break;
        Cell c;
        c.name = "fonts/" + f.d.name;
        c.sample = &f;
        c.label = {c.name};
        c.w = std::max(textWidth(f, sampleText), textWidth(label, c.name));
        c.h = f.d.lineHeight + 4 * s + lineHeight;
        cells.push_back(c);
    }
    // Shelves of a fixed width, in name order, so that families stay together.
    int maxWidth = width0 > 0 ? width0 : 1400 * s;
    // The limit grows to hold the widest cell with its margins, so a small --width is a wish and
    // not a hard bound.
    for (const auto& c : cells) maxWidth = std::max(maxWidth, c.w + 2 * pad);
    int x = pad, y = pad, shelf = 0, width = 0;
    for (auto& c : cells) {
        // The second condition keeps a shelf from being closed while empty. With a limit of 2800,
        // padding 20 and cells 240 wide, each cell takes 260, so ten fit and the eleventh, which
        // would need 2880, opens a new shelf.
        if (x + c.w + pad > maxWidth && x > pad) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        c.x = x;
        c.y = y;
        x += c.w + pad;
        // x already includes the padding after the cell, so this is the right edge with its
        // margin. The sheet is cropped to it: 2620 for those ten cells, not 2800.
        width = std::max(width, x);
        shelf = std::max(shelf, c.h);
    }
    // The last shelf is never closed by the loop, so its height is added here.
    const int height = y + shelf + pad;
    // With no cells the width stays 0, and the lower bound of 1 still gives a valid bitmap.
    Bitmap sheet(std::max(width, 1), std::max(height, 1), kBoard);
    for (const auto& c : cells) {
        if (c.region != nullptr) {
            box(sheet, c.x, c.y, c.region->width, c.region->height, kBox);
            draw(sheet, page, *c.region, c.x, c.y, looks.of(c.name));
        } else {
            Look look;
            if (c.sample->d.name.find("glow") != std::string::npos) {
                look = {0x87D9F8, true};
            }
            text(sheet, *c.sample, sampleText, c.x, c.y, look);
        }
        int ly = c.y + c.h - lineHeight * static_cast<int>(c.label.size());
        for (const auto& l : c.label) {
            // Shifting drops the alpha byte, turning the label colour into the 0xRRGGBB form a
            // tint needs.
            text(sheet, label, l, c.x, ly, {kLabel >> 8, false});
            ly += lineHeight;
        }
    }
    fs::create_directories(fs::path(out).parent_path());
    engine::texture::PngCodec::writeFile(out, sheet);
    std::printf("%s: %zu textures, %zu fonts, %d x %d\n", out.c_str(), regions.size(), fonts.size(), width, height);
    return 0;
}

}  // namespace

// Failures deriving from std::exception, including a number that stoi or stoul rejects, end as one
// line on stderr and exit code 1, so a calling build step can notice them.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavimore_contact_sheet: %s\n", e.what());
        return 1;
    }
}
