/*
 * Turns descriptor text into named regions of one page texture and looks them up by name. Loading
 * runs from the file's text through parseDescriptor, which checks it against the page line, to
 * fromDescriptor, which compares the real page with it and changes pixels into points. addRegion
 * then makes one SubTexture per entry and keeps it in a map sorted by NameOrder. Lookups hand out
 * that stored object, and listings follow the map's order.
 */
#include "engine/texture/TextureAtlas.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/DescriptorLine.h"
#include "engine/texture/DescriptorReader.h"
#include "engine/texture/SubTexture.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IOError.h"

namespace engine::texture {

ORVIK_DEFINE_CLASS(TextureAtlas, "engine.texture::TextureAtlas", runtime::Object)

namespace {

char fold(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr auto readInt = &engine::texture::DescriptorLine::readInt;
constexpr auto readNumber = &engine::texture::DescriptorLine::readNumber;

// An empty file gives empty text, which parseDescriptor then refuses for its lacking header line.
std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw runtime::error::IOError("cannot read the atlas descriptor " + path);
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

bool TextureAtlas::NameOrder::operator()(std::string_view a, std::string_view b) const noexcept {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        char x = fold(a[i]);
        char y = fold(b[i]);
        if (x != y) {
            // Compared as unsigned, so bytes above 127 sort after ASCII even where char is signed.
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    // Reached when the names differ at most in case. Byte order then puts "ui/Dot" before "ui/dot"
    // and keeps them apart as two keys of the map; only identical names count as equal.
    return a < b;
}

TextureAtlas::TextureAtlas(TexturePtr page, std::string name) : _name(std::move(name)), _page(std::move(page)) {
    if (!_page) {
        throw runtime::error::ArgumentError("page texture must not be null");
    }
}

TextureAtlas::Descriptor TextureAtlas::parseDescriptor(std::string_view text, const std::string& what) {
    Descriptor d;
    bool page = false;
    std::set<std::string> seen;
    DescriptorReader reader(text, "malformed atlas descriptor " + what);
    // Six is the word count of a region line, the longest entry. A longer line arrives as seven
    // words and fails the size checks below.
    reader.read("tavimore-atlas", 6, [&](const std::vector<std::string_view>& w) {
        if (w[0] == "page") {
            if (page) {
                reader.fail("a second page");
            }
            // The numbers must be read before they are compared, and !(scale > 0) catches what is
            // not above zero before the narrower range check gives its own message.
            if (w.size() != 5 || !readInt(w[2], d.width) || !readInt(w[3], d.height) || !readNumber(w[4], d.scale) ||
                d.width <= 0 || d.height <= 0 || !(d.scale > 0)) {
                reader.fail("expected \"page <file> <width> <height> <scale>\"");
            }
            if (!DescriptorLine::saneScale(d.scale)) {
                reader.fail("the scale " + std::string(w[4]) + " is not between 0.25 and 8");
            }
            // The page is opened beside the descriptor, never elsewhere.
            if (!DescriptorLine::staysInFolder(w[1])) {
                reader.fail("the page " + std::string(w[1]) + " is not a file of the atlas's folder");
            }
            d.page = std::string(w[1]);
            page = true;
        } else if (w[0] == "region") {
            Region r;
            // The page line must come first because the bounds check below needs its size.
            if (!page) {
                reader.fail("a region before the page");
            }
            if (w.size() != 6 || !readInt(w[2], r.x) || !readInt(w[3], r.y) || !readInt(w[4], r.width) ||
                !readInt(w[5], r.height)) {
                reader.fail("expected \"region <name> <x> <y> <width> <height>\"");
            }
            r.name = std::string(w[1]);
            // Subtracting avoids the overflow that x + width could cause with large numbers; the
            // sizes are known to be positive by then. On a page 512 wide, a region 16 wide may
            // start at 496 at the latest.
            if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x > d.width - r.width ||
                r.y > d.height - r.height) {
                reader.fail("the region " + r.name + " lies outside the page");
            }
            // This set compares exact bytes, as the atlas's map does in the end, so "Dot" and
            // "dot" are two regions and not a repeat.
            if (!seen.insert(r.name).second) {
                reader.fail("the region " + r.name + " is named twice");
            }
            d.regions.push_back(std::move(r));
        } else {
            reader.fail("unknown entry \"" + std::string(w[0]) + "\"");
        }
    });
    if (!page) {
        reader.fail("no page");
    }
    return d;
}

// Nothing is checked here. Names must be free of blanks: "ui dot" would make seven words of its
// line, which parseDescriptor refuses.
std::string TextureAtlas::writeDescriptor(const Descriptor& d) {
    std::string out = "tavimore-atlas 1\npage " + d.page + " " + std::to_string(d.width) + " " +
                      std::to_string(d.height) + " " + runtime::Number::toString(d.scale) + "\n";
    for (const Region& r : d.regions) {
        out += "region " + r.name + " " + std::to_string(r.x) + " " + std::to_string(r.y) + " " +
               std::to_string(r.width) + " " + std::to_string(r.height) + "\n";
    }
    return out;
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromDescriptor(TexturePtr page, const Descriptor& d, std::string name) {
    if (!page) {
        throw runtime::error::ArgumentError("page texture must not be null");
    }
    double s = page->scale();
    // Points times scale can miss the whole pixel count by a tiny rounding error, hence the
    // rounding before the comparison.
    if (std::round(page->nativeWidth()) != d.width || std::round(page->nativeHeight()) != d.height) {
        throw runtime::error::ArgumentError("the atlas page " + d.page + " is not " + std::to_string(d.width) + "x" +
                                            std::to_string(d.height) + " pixels");
    }
    auto atlas = std::make_shared<TextureAtlas>(std::move(page), std::move(name));
    for (const Region& r : d.regions) {
        // With a scale of 2, a region of 16 pixels at x 32 becomes 8 points at x 16.
        atlas->addRegion(r.name, runtime::geom::Rectangle(r.x / s, r.y / s, r.width / s, r.height / s));
    }
    return atlas;
}

std::shared_ptr<TextureAtlas> TextureAtlas::loadFile(const std::string& descriptorPath, bool mipMaps) {
    Descriptor d = parseDescriptor(readWholeFile(descriptorPath), descriptorPath);
    // For "maps/ui.v2.txt" the folder is "maps/", slash kept, and the name "ui.v2", as only the
    // last extension goes. Without a slash the folder is empty and the page's path is used as it
    // stands.
    size_t slash = descriptorPath.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : descriptorPath.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? descriptorPath : descriptorPath.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    std::string name = dot == std::string::npos ? file : file.substr(0, dot);
    auto page = ConcreteTexture::fromPngFile(folder + d.page, d.scale, mipMaps);
    return fromDescriptor(page, d, name);
}

void TextureAtlas::addRegion(const std::string& name, const runtime::geom::Rectangle& region) {
    // Made before the map is touched, so a refused region leaves an existing entry as it was.
    // Replacing one does not alter textures already handed out, which live on while someone holds
    // them.
    auto texture = std::make_shared<SubTexture>(_page, region);
    _entries[name] = Entry{runtime::geom::Rectangle(region.x, region.y, region.width, region.height), texture};
}

bool TextureAtlas::removeRegion(const std::string& name) {
    return _entries.erase(name) > 0;
}

TexturePtr TextureAtlas::texture(std::string_view name) const {
    // NameOrder is transparent, so the search needs no temporary std::string.
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : it->second.texture;
}

const runtime::geom::Rectangle* TextureAtlas::region(std::string_view name) const {
    auto it = _entries.find(name);
    // Points into the map: adding other names leaves it valid, replacing this region changes what
    // it shows, and removing the region or destroying the atlas ends it.
    return it == _entries.end() ? nullptr : &it->second.region;
}

std::vector<TexturePtr> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<TexturePtr> out;
    // The prefix is matched with case, but the order ignores case, so matches need not be
    // neighbours: "UI/a15" sorts between "ui/a1" and "ui/a2". Hence the walk over the whole map;
    // an empty prefix matches every name.
    for (const auto& [name, entry] : _entries) {
        if (std::string_view(name).substr(0, prefix.size()) == prefix) {
            out.push_back(entry.texture);
        }
    }
    return out;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : _entries) {
        if (std::string_view(name).substr(0, prefix.size()) == prefix) {
            out.push_back(name);
        }
    }
    return out;
}

}  // namespace engine::texture
