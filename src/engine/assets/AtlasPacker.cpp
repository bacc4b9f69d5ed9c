/*
 * Arranges images on one page and cuts a page back into images. pack checks and sorts the images,
 * turns each into a cell that includes its margin, and has place lay out all cells from scratch on
 * larger and larger pages until they fit; only then are pixels copied and regions recorded. Cells
 * and placements belong to the image at the same index, so the images must not be reordered once
 * the cells are made. itemsOfSheet gives the item type that pack takes, so a sheet can be packed
 * again.
 */
#include "engine/assets/AtlasPacker.h"

#include <algorithm>
#include <set>

#include "orvik/collection/CollectionUtil.h"
#include "runtime/error/ArgumentError.h"

namespace engine::assets {

namespace {

// A level stretch of the skyline: over [x, x + width) the rows before y are taken or given up. The
// segments run left to right without gaps and together span the page.
struct Segment {
    int32_t x;
    int32_t y;
    int32_t width;
};

struct Placement {
    int32_t x;
    int32_t y;
};

// Bottom-left skyline placement of cells into a page; false when one does not fit.
bool place(const std::vector<std::pair<int32_t, int32_t>>& cells, int32_t pageW, int32_t pageH,
           std::vector<Placement>& out) {
    // On a 16 × 16 page a cell of 8 × 10 goes to (0, 0) and leaves the segments (0, 10, 8) and (8,
    // 0, 8). A cell of 6 × 4 would end at row 14 on the first and at row 4 on the second, so it
    // goes to (8, 0), and the skyline becomes (0, 10, 8), (8, 4, 6), (14, 0, 2).
    std::vector<Segment> skyline{{0, 0, pageW}};
    out.clear();
    for (const auto& [w, h] : cells) {
        int32_t bestY = INT32_MAX;
        int32_t bestX = 0;
        size_t bestIndex = skyline.size();
        for (size_t i = 0; i < skyline.size(); ++i) {
            int32_t x = skyline[i].x;
            // Later segments start further right, so none of them can hold the cell either.
            if (x + w > pageW) {
                break;
            }
            int32_t y = 0;
            int32_t covered = 0;
            // The cell rests on the highest segment under it; gaps beneath it are given up, since
            // the new segment covers them.
            for (size_t j = i; j < skyline.size() && covered < w; ++j) {
                y = std::max(y, skyline[j].y);
                covered += skyline[j].width;
            }
            // bestY is the row just past the cell, h more than where the cell starts. bestIndex
            // serves only to tell whether a place was found.
            if (y + h <= pageH && (y + h < bestY || (y + h == bestY && x < bestX))) {
                bestY = y + h;
                bestX = x;
                bestIndex = i;
            }
        }
        if (bestIndex == skyline.size()) {
            return false;
        }
        out.push_back(Placement{bestX, bestY - h});
        // The new top over [bestX, bestX + w) replaces what it covers.
        std::vector<Segment> next;
        next.reserve(skyline.size() + 2);
        bool inserted = false;
        for (const Segment& s : skyline) {
            int32_t end = s.x + s.width;
            if (end <= bestX) {
                next.push_back(s);
                continue;
            }
            if (s.x < bestX) {
                next.push_back(Segment{s.x, s.y, bestX - s.x});
            }
            if (!inserted) {
                next.push_back(Segment{bestX, bestY, w});
                inserted = true;
            }
            if (end > bestX + w) {
                int32_t from = std::max(s.x, bestX + w);
                next.push_back(Segment{from, s.y, end - from});
            }
        }
        // Neighbours of one height become one segment.
        skyline.clear();
        for (const Segment& s : next) {
            if (!skyline.empty() && skyline.back().y == s.y) {
                skyline.back().width += s.width;
            } else {
                skyline.push_back(s);
            }
        }
    }
    return true;
}

}  // namespace

AtlasPacker::Result AtlasPacker::pack(std::vector<Item> items, const Options& options, const std::string& pageFile,
                                      double scale) {
    std::set<std::string> names;
    int64_t area = 0;
    // Extruded pixels lie on both sides, padding on one only. With extrude 1 and padding 1 the
    // margin is 3: a 10 × 20 image takes a 13 × 23 cell, with 12 columns for the image and its
    // repeated border and the last one clear.
    const int32_t margin = 2 * options.extrude + options.padding;
    for (const Item& item : items) {
        if (item.bitmap.empty()) {
            throw runtime::error::ArgumentError("the image " + item.name + " is empty");
        }
        if (item.name.empty() || item.name.find_first_of(" \t\r\n") != std::string::npos) {
            throw runtime::error::ArgumentError("an image name must not be empty or hold blanks: \"" + item.name +
                                                "\"");
        }
        if (!names.insert(item.name).second) {
            throw runtime::error::ArgumentError("the image " + item.name + " is given twice");
        }
        area += int64_t(item.bitmap.width + margin) * (item.bitmap.height + margin);
    }
    orvik::collection::CollectionUtil::sortVector(items, [](const Item& a, const Item& b) {
        if (a.bitmap.height != b.bitmap.height) {
            return a.bitmap.height > b.bitmap.height ? -1 : 1;
        }
        if (a.bitmap.width != b.bitmap.width) {
            return a.bitmap.width > b.bitmap.width ? -1 : 1;
        }
        // Names are unique by now, so no two images compare equal and the order does not depend on
        // how the caller listed them.
        return a.name < b.name ? -1 : (a.name > b.name ? 1 : 0);
    });
    std::vector<std::pair<int32_t, int32_t>> cells;
    cells.reserve(items.size());
    for (const Item& item : items) {
        cells.emplace_back(item.bitmap.width + margin, item.bitmap.height + margin);
    }

    // Sizes in order of area: 16 × 16, 32 × 16, 32 × 32, 64 × 32, …
    int32_t w = 16;
    int32_t h = 16;
    // A page with less area than the cells cannot hold them, so smaller sizes are not tried. Two
    // 10 × 10 images with margin 3 need 2 × 169 = 338 pixels, which passes over 16 × 16 (256) and
    // starts at 32 × 16 (512). No images at all give a 16 × 16 page without regions.
    while (int64_t(w) * h < area) {
        if (w == h) {
            w *= 2;
        } else {
            h *= 2;
        }
    }
    std::vector<Placement> placements;
    while (!place(cells, w, h, placements)) {
        if (w == h) {
            w *= 2;
        } else {
            h *= 2;
        }
        if (w > options.maxSize || h > options.maxSize) {
            throw runtime::error::ArgumentError("the images do not fit a page of " + std::to_string(options.maxSize) +
                                                " × " + std::to_string(options.maxSize) + " pixels");
        }
    }

    Result result;
    result.page = texture::Bitmap(w, h, 0);
    result.descriptor.page = pageFile;
    result.descriptor.width = w;
    result.descriptor.height = h;
    result.descriptor.scale = scale;
    const int32_t e = options.extrude;
    for (size_t i = 0; i < items.size(); ++i) {
        const texture::Bitmap& b = items[i].bitmap;
        int32_t left = placements[i].x + e;
        int32_t top = placements[i].y + e;
        for (int32_t y = -e; y < b.height + e; ++y) {
            for (int32_t x = -e; x < b.width + e; ++x) {
                // Outside the image the nearest border pixel is read: for a width of 10, x = -1
                // gives column 0 and x = 10 gives column 9.
                int32_t sx = std::clamp(x, 0, b.width - 1);
                int32_t sy = std::clamp(y, 0, b.height - 1);
                result.page.setPixel(left + x, top + y, b.pixel(sx, sy));
            }
        }
        result.descriptor.regions.push_back({items[i].name, left, top, b.width, b.height});
    }
    // The descriptor lists regions by name.
    orvik::collection::CollectionUtil::sortVector(
        result.descriptor.regions, [](const texture::TextureAtlas::Region& a, const texture::TextureAtlas::Region& b) {
            return texture::TextureAtlas::NameOrder()(a.name, b.name) ? -1
                   : texture::TextureAtlas::NameOrder()(b.name, a.name) ? 1
                                                                        : 0;
        });
    return result;
}

std::vector<AtlasPacker::Item> AtlasPacker::itemsOfSheet(const texture::TextureAtlas::Descriptor& d,
                                                         const texture::Bitmap& page) {
    if (page.width != d.width || page.height != d.height) {
        throw runtime::error::ArgumentError("the sheet " + d.page + " is not " + std::to_string(d.width) + "x" +
                                            std::to_string(d.height) + " pixels");
    }
    std::vector<Item> items;
    for (const auto& r : d.regions) {
        Item item{r.name, texture::Bitmap(r.width, r.height, 0)};
        // The pixels are copied as they are, so the flag that tells how to read them goes along.
        item.bitmap.premultiplied = page.premultiplied;
        for (int32_t y = 0; y < r.height; ++y) {
            for (int32_t x = 0; x < r.width; ++x) {
                item.bitmap.setPixel(x, y, page.pixel(r.x + x, r.y + y));
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace engine::assets
