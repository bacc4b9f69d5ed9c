#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/texture/Bitmap.h"
#include "engine/texture/TextureAtlas.h"

namespace engine::assets {

// Packs named images into one atlas page (the build's atlas tool uses it).
// Images go in by height, then width, then name, each to the lowest place
// left on a skyline; the page is the smallest power-of-two size (wider than
// high when not square) that takes them all. Every image keeps a margin:
// its border pixels are repeated outwards (`extrude`, so that filtering at
// its edges never reads a neighbour) and `padding` pixels stay clear after
// that. The same images always give the same page.
class AtlasPacker {
public:
    AtlasPacker() = delete;

    struct Item {
        std::string name;
        texture::Bitmap bitmap;
    };
    struct Options {
        int32_t maxSize = 4096;
        int32_t padding = 1;
        int32_t extrude = 1;
    };
    struct Result {
        texture::Bitmap page;
        texture::TextureAtlas::Descriptor descriptor;
    };

    // Argument errors for an empty image ("the image <name> is empty"), a
    // name given twice ("the image <name> is given twice"), a name with
    // blanks, or images that need more than maxSize × maxSize ("the images do
    // not fit a page of <max> × <max> pixels").
    static Result pack(std::vector<Item> items, const Options& options, const std::string& pageFile,
                       double scale);
    // The regions of an existing page as images (an argument error when the
    // page's size is not the descriptor's).
    static std::vector<Item> itemsOfSheet(const texture::TextureAtlas::Descriptor& descriptor,
                                          const texture::Bitmap& page);
};

}  // namespace engine::assets
