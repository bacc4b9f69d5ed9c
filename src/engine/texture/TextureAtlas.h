#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture/Texture.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/geom/Rectangle.h"

namespace engine::texture {

// Named regions of one texture (an atlas page). Each name stands for one
// SubTexture, made once, so a name always gives the same texture object.
// Names are slash-separated paths ("ui/dot"); they are listed in name order
// without regard to ASCII case (names that differ only in case: byte order).
//
// The descriptor (our own text format; the atlas packer writes it):
//   tavimore-atlas 1
//   page ui.png 512 256 2
//   region ui/dot 0 0 16 16
// The page line names the page's PNG file (beside the descriptor), its size
// in pixels and its scale (pixels per point); each region line a name
// without blanks and its rectangle in pixels of the page. Blank lines and
// lines starting with "#" are ignored.
class TextureAtlas : public runtime::Object {
    ORVIK_CLASS(TextureAtlas)
public:
    struct Region {
        std::string name;
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;
        bool operator==(const Region&) const = default;
    };
    struct Descriptor {
        std::string page;
        int32_t width = 0;
        int32_t height = 0;
        double scale = 1;
        std::vector<Region> regions;
        bool operator==(const Descriptor&) const = default;
    };

    // An argument error for a null page ("page texture must not be null").
    explicit TextureAtlas(TexturePtr page, std::string name = "");

    // An argument error "malformed atlas descriptor <what> line <n>: <fault>"
    // for text that is not a descriptor (also for a name given twice or a
    // region outside the page).
    static Descriptor parseDescriptor(std::string_view text, const std::string& what);
    static std::string writeDescriptor(const Descriptor& descriptor);
    // An atlas of a page texture and its descriptor; an argument error when
    // the page's pixel size is not the descriptor's.
    static std::shared_ptr<TextureAtlas> fromDescriptor(TexturePtr page, const Descriptor& descriptor,
                                                        std::string name = "");
    // Reads a descriptor file and the page beside it. IO errors for files
    // that cannot be read; the atlas is named after the descriptor file
    // without its folder and extension.
    static std::shared_ptr<TextureAtlas> loadFile(const std::string& descriptorPath, bool mipMaps = false);

    const std::string& name() const noexcept { return _name; }
    const TexturePtr& page() const noexcept { return _page; }
    int32_t numTextures() const noexcept { return static_cast<int32_t>(_entries.size()); }

    // Adds (or replaces) a region, in points of the page. Argument errors as SubTexture's.
    void addRegion(const std::string& name, const runtime::geom::Rectangle& region);
    // False when there is no region of that name.
    bool removeRegion(const std::string& name);
    // The texture of a region, or null when the atlas has no region of that name.
    TexturePtr texture(std::string_view name) const;
    // The region of a name in points of the page, or null.
    const runtime::geom::Rectangle* region(std::string_view name) const;
    // The textures (names) whose names begin with the prefix, in name order.
    std::vector<TexturePtr> textures(std::string_view prefix = {}) const;
    std::vector<std::string> names(std::string_view prefix = {}) const;

    // ASCII case folded first, then bytes: the order of names everywhere in the engine.
    struct NameOrder {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };

private:
    struct Entry {
        runtime::geom::Rectangle region;
        TexturePtr texture;
    };
    std::string _name;
    TexturePtr _page;
    std::map<std::string, Entry, NameOrder> _entries;
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

}  // namespace engine::texture
