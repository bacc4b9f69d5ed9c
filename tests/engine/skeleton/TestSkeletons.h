#pragma once

#include <memory>

#include "engine/texture/Bitmap.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/TextureAtlas.h"

namespace enginetest {

// A chain root → arm → hand, with a region on the arm, an additive region on
// the hand, a mesh on the root and a bounding box; animations "spin" (the
// arm turns once in 2 s), "fade" (the hand's colour and attachment) and
// "short" (0.5 s, moves the root).
inline const char* const kChainSkeleton = R"({
  "skeleton": {"format": "tavimore-skeleton", "version": 1},
  "bones": [
    {"name": "root", "x": 32, "y": 32},
    {"name": "arm", "parent": "root", "x": 4, "rotation": 0},
    {"name": "hand", "parent": "arm", "x": 16, "scaleX": 0.5, "scaleY": 0.5}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": "ff8080ff"},
    {"name": "hand", "bone": "hand", "attachment": "glow", "blend": "add"},
    {"name": "bounds", "bone": "root", "attachment": "bounds"}
  ],
  "skins": {"default": {
    "body": {"body": {"type": "mesh", "path": "grey",
                      "vertices": [-12, -12, 0, -12, 0, 12, -12, 12],
                      "uvs": [0, 0, 1, 0, 1, 1, 0, 1], "triangles": [0, 1, 2, 0, 2, 3]}},
    "arm": {"arm": {"path": "split", "x": 8, "width": 16, "height": 8}},
    "hand": {"glow": {"path": "grey", "width": 16, "height": 16},
             "spark": {"path": "split", "width": 8, "height": 8}},
    "bounds": {"bounds": {"type": "boundingbox", "vertices": [-20, -10, 20, -10, 20, 10, -20, 10]}}
  }},
  "animations": {
    "spin": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 360}]}}},
    "fade": {"slots": {"hand": {
      "color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff00"}],
      "attachment": [{"time": 0, "name": "glow"}, {"time": 0.5, "name": "spark"}, {"time": 0.75, "name": null}]}}},
    "short": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"},
                                                {"time": 0.5, "x": 10, "y": -4}]}}}
  }
})";

// 32 × 32: "split" (red over green, blue at its top left), "grey" (mid grey).
inline std::shared_ptr<engine::texture::TextureAtlas> chainAtlas() {
    engine::texture::Bitmap b(32, 16, 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            b.setPixel(x, y, y < 8 ? (x < 4 ? 0x0000FFFF : 0xFF0000FF) : 0x00FF00FF);
            b.setPixel(16 + x, y, 0x808080FF);
        }
    }
    auto atlas = std::make_shared<engine::texture::TextureAtlas>(
        std::make_shared<engine::texture::ConcreteTexture>(b, 1, false, "chain"), "Chain");
    atlas->addRegion("split", runtime::geom::Rectangle(0, 0, 16, 16));
    atlas->addRegion("grey", runtime::geom::Rectangle(16, 0, 16, 16));
    return atlas;
}

}  // namespace enginetest
