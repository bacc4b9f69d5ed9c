// tavimore_font_generator: rasterises the bitmap fonts of a font list with
// FreeType, for one scale and one atlas.
//
//   tavimore_font_generator --list assets/fonts/fonts.txt --faces <dir> --scale 2 --atlas UI
//                           --font-out <dir> --sheet-out <dir>
//
// For each font of the list that belongs to the atlas it writes the font
// descriptor <font-out>/<font>.font (metrics in pixels of the scale, glyph
// regions "fonts/<font>/<code>") and a glyph sheet <sheet-out>/<font>.atlas
// with its page, which the atlas packer then packs into the atlas. Looks:
// "plain" (white glyphs), "glow" (white glyphs in a soft halo, to be tinted
// and drawn additively) and "gradient" (light to deep blue from the top of
// the letters to the baseline). Glyph sets: "text" (printable ASCII and the
// typographic marks good English text uses: curly quotes and apostrophe,
// dashes, ellipsis, bullet, middle dot, multiplication sign, degree, no-break
// space), "digits" (digits, blank and + - % / . x) and "page" (for the HTML
// pages: the text set, Latin-1, arrows and the full block whose middle the
// pages fill their boxes with; a code the face lacks is left out).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AtlasPacker.h"
#include "engine/text/BitmapFont.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/PngCodec.h"
#include "engine/texture/TextureAtlas.h"
#include "runtime/error/Error.h"

namespace fs = std::filesystem;
using engine::texture::Bitmap;

namespace {

struct FontSpec {
    std::string name;
    std::string face;
    double size = 0;
    std::string look;
    std::string glyphs;
    std::string atlas;
};

std::vector<FontSpec> readList(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw runtime::error::Error("cannot read " + path);
    }
    std::vector<FontSpec> out;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        FontSpec f;
        if (!(words >> f.name) || f.name[0] == '#') {
            continue;
        }
        if (!(words >> f.face >> f.size >> f.look >> f.glyphs >> f.atlas) || !(f.size > 0) ||
            (f.look != "plain" && f.look != "glow" && f.look != "gradient") ||
            (f.glyphs != "text" && f.glyphs != "digits" && f.glyphs != "page")) {
            throw runtime::error::Error(path + " line " + std::to_string(number) +
                                        ": expected <name> <face> <size> plain|glow|gradient text|digits|page <atlas>");
        }
        out.push_back(f);
    }
    return out;
}

std::vector<int32_t> glyphSet(const std::string& set) {
    std::vector<int32_t> codes;
    if (set == "digits") {
        for (char c : std::string(" 0123456789+-%/.x")) {
            codes.push_back(static_cast<unsigned char>(c));
        }
    } else {
        for (int32_t c = 32; c < 127; ++c) {
            codes.push_back(c);
        }
        // Accented letters are folded to plain ones before drawing
        // (orvik::util::DiacriticsRemove); these marks are not.
        for (int32_t c : {0x00A0, 0x00B0, 0x00B7, 0x00D7, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                          0x2026}) {
            codes.push_back(c);
        }
    }
    if (set == "page") {
        // Latin-1 above the text set's marks (which already hold A0, B0, B7, D7).
        for (int32_t c = 0xA1; c <= 0xFF; ++c) {
            if (c != 0xB0 && c != 0xB7 && c != 0xD7) {
                codes.push_back(c);
            }
        }
        for (int32_t c : {0x2190, 0x2192, 0x2122, 0x20AC, 0x2212, 0x25AA, 0x25E6, 0x2588}) {
            codes.push_back(c);
        }
    }
    // The page set repeats some of the text set's marks: keep each code once.
    std::vector<int32_t> unique;
    for (int32_t c : codes) {
        if (std::find(unique.begin(), unique.end(), c) == unique.end()) {
            unique.push_back(c);
        }
    }
    return unique;
}

// A box blur, three passes each way: close to a Gaussian of that radius.
std::vector<float> blur(const std::vector<float>& src, int w, int h, int r) {
    std::vector<float> a = src, b(src.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -r; k <= r; ++k) {
                    int xx = x + k;
                    sum += xx >= 0 && xx < w ? a[static_cast<size_t>(y * w + xx)] : 0.0f;
                }
                b[static_cast<size_t>(y * w + x)] = sum / static_cast<float>(2 * r + 1);
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -r; k <= r; ++k) {
                    int yy = y + k;
                    sum += yy >= 0 && yy < h ? b[static_cast<size_t>(yy * w + x)] : 0.0f;
                }
                a[static_cast<size_t>(y * w + x)] = sum / static_cast<float>(2 * r + 1);
            }
        }
    }
    return a;
}

uint8_t byte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

struct Rendered {
    engine::text::BitmapFont::Descriptor descriptor;
    std::vector<engine::assets::AtlasPacker::Item> glyphs;
};

Rendered render(FT_Library library, const FontSpec& spec, const std::string& faces, double scale) {
    std::string file = (fs::path(faces) / (spec.face + ".ttf")).string();
    FT_Face face;
    if (FT_New_Face(library, file.c_str(), 0, &face)) {
        throw runtime::error::Error("cannot open the face " + file);
    }
    struct FaceGuard {
        FT_Face face;
        ~FaceGuard() { FT_Done_Face(face); }
    } guard{face};
    const int px = static_cast<int>(std::lround(spec.size * scale));
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px))) {
        throw runtime::error::Error("cannot size the face " + file);
    }
    const int ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    const int lineHeight = static_cast<int>((face->size->metrics.height + 32) >> 6);
    const bool glow = spec.look == "glow";
    const int pad = glow ? std::max(1, static_cast<int>(std::lround(px * 0.12))) : 0;

    Rendered out;
    auto& d = out.descriptor;
    d.name = spec.name;
    d.size = spec.size;
    d.lineHeight = lineHeight;
    d.baseline = ascender;
    d.scale = scale;
    d.atlas = spec.atlas;
    std::vector<int32_t> codes = glyphSet(spec.glyphs);
    if (spec.glyphs == "page") {
        std::erase_if(codes, [face](int32_t code) { return FT_Get_Char_Index(face, static_cast<FT_ULong>(code)) == 0; });
    }
    for (int32_t code : codes) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER)) {
            throw runtime::error::Error("the face " + file + " has no glyph " + std::to_string(code));
        }
        FT_GlyphSlot g = face->glyph;
        const int bw = static_cast<int>(g->bitmap.width);
        const int bh = static_cast<int>(g->bitmap.rows);
        engine::text::BitmapFont::Descriptor::GlyphEntry entry;
        entry.code = code;
        entry.xAdvance = static_cast<int32_t>((g->advance.x + 32) >> 6);
        if (bw == 0 || bh == 0) {
            d.glyphs.push_back(entry);
            continue;
        }
        const int w = bw + 2 * pad;
        const int h = bh + 2 * pad;
        std::vector<float> cover(static_cast<size_t>(w * h), 0.0f);
        for (int y = 0; y < bh; ++y) {
            for (int x = 0; x < bw; ++x) {
                cover[static_cast<size_t>((y + pad) * w + x + pad)] =
                    g->bitmap.buffer[y * g->bitmap.pitch + x] / 255.0f;
            }
        }
        std::vector<float> halo = glow ? blur(cover, w, h, std::max(1, pad / 2)) : std::vector<float>();
        Bitmap image(w, h, 0);
        const int top = ascender - g->bitmap_top - pad;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double c = cover[static_cast<size_t>(y * w + x)];
                double r = 1, gg = 1, b = 1, a = c;
                if (glow) {
                    a = 1 - (1 - c) * (1 - 0.75 * std::min(1.0f, halo[static_cast<size_t>(y * w + x)] * 1.6f));
                } else if (spec.look == "gradient") {
                    double t = std::clamp((top + y) / static_cast<double>(ascender), 0.0, 1.0);
                    r = (0xE8 + (0x2A - 0xE8) * t) / 255.0;
                    gg = (0xF8 + (0x7F - 0xF8) * t) / 255.0;
                    b = (0xFF + (0xD4 - 0xFF) * t) / 255.0;
                }
                image.setPixel(x, y, (uint32_t(byte(r)) << 24) | (uint32_t(byte(gg)) << 16) | (uint32_t(byte(b)) << 8) |
                                         byte(a));
            }
        }
        entry.xOffset = g->bitmap_left - pad;
        entry.yOffset = top;
        entry.region = "fonts/" + spec.name + "/" + std::to_string(code);
        d.glyphs.push_back(entry);
        out.glyphs.push_back({entry.region, std::move(image)});
    }
    if (FT_HAS_KERNING(face)) {
        for (int32_t first : codes) {
            for (int32_t second : codes) {
                FT_Vector delta;
                FT_Get_Kerning(face, FT_Get_Char_Index(face, static_cast<FT_ULong>(first)),
                               FT_Get_Char_Index(face, static_cast<FT_ULong>(second)), FT_KERNING_DEFAULT, &delta);
                int amount = static_cast<int>((delta.x + 32) >> 6);
                if (amount != 0) {
                    d.kernings.push_back({first, second, amount});
                }
            }
        }
    }
    return out;
}

int run(int argc, char** argv) {
    std::string list, faces, atlas, fontOut, sheetOut;
    double scale = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) {
            throw runtime::error::Error("missing value after " + a);
        }
        std::string v = argv[++i];
        if (a == "--list") {
            list = v;
        } else if (a == "--faces") {
            faces = v;
        } else if (a == "--scale") {
            scale = std::stod(v);
        } else if (a == "--atlas") {
            atlas = v;
        } else if (a == "--font-out") {
            fontOut = v;
        } else if (a == "--sheet-out") {
            sheetOut = v;
        } else {
            throw runtime::error::Error("unknown option " + a);
        }
    }
    if (list.empty() || faces.empty() || atlas.empty() || fontOut.empty() || sheetOut.empty()) {
        throw runtime::error::Error(
            "usage: tavimore_font_generator --list <file> --faces <dir> --scale <s> --atlas <name> "
            "--font-out <dir> --sheet-out <dir>");
    }
    FT_Library library;
    if (FT_Init_FreeType(&library)) {
        throw runtime::error::Error("cannot start FreeType");
    }
    struct LibraryGuard {
        FT_Library library;
        ~LibraryGuard() { FT_Done_FreeType(library); }
    } guard{library};
    fs::create_directories(fontOut);
    fs::create_directories(sheetOut);
    for (const FontSpec& spec : readList(list)) {
        if (spec.atlas != atlas) {
            continue;
        }
        Rendered r = render(library, spec, faces, scale);
        engine::assets::AtlasPacker::Options tight;
        tight.padding = 0;
        tight.extrude = 0;
        auto sheet = engine::assets::AtlasPacker::pack(std::move(r.glyphs), tight, spec.name + ".png", scale);
        engine::texture::PngCodec::writeFile((fs::path(sheetOut) / (spec.name + ".png")).string(), sheet.page);
        std::ofstream((fs::path(sheetOut) / (spec.name + ".atlas")).string(), std::ios::binary)
            << engine::texture::TextureAtlas::writeDescriptor(sheet.descriptor);
        std::ofstream((fs::path(fontOut) / (spec.name + ".font")).string(), std::ios::binary)
            << engine::text::BitmapFont::writeDescriptor(r.descriptor);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavimore_font_generator: %s\n", e.what());
        return 1;
    }
}
