#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"
#include "engine/texture/TextureAtlas.h"

namespace engine::skeleton {

// Reads our skeleton format: one JSON object per file, named after the file.
//
//   {
//     "skeleton": {"format": "tavimore-skeleton", "version": 1},
//     "bones": [
//       {"name": "root"},
//       {"name": "hull", "parent": "root", "x": 0, "y": 0, "rotation": 0,
//        "scaleX": 1, "scaleY": 1, "length": 0}
//     ],
//     "slots": [
//       {"name": "shipImage", "bone": "hull", "color": "ffffffff",
//        "attachment": "hull", "blend": "normal"}
//     ],
//     "skins": {"default": {"<slot>": {"<attachment>": {<attachment>}}}},
//     "animations": {
//       "engine": {
//         "duration": 1.2,
//         "bones": {"<bone>": {"rotate": [{"time": 0, "angle": 5, "curve": "linear"}],
//                              "translate": [{"time": 0, "x": 0, "y": 0}],
//                              "scale": [{"time": 0, "x": 1, "y": 1}]}},
//         "slots": {"<slot>": {"color": [{"time": 0, "color": "ffffff00"}],
//                              "attachment": [{"time": 0, "name": null}]}}
//       }
//     }
//   }
//
// Space: x to the right, y downwards, angles in degrees clockwise, the
// display's own coordinates. A bone's pose is relative to its parent, which
// is listed before it; the first bone is the root. Slots are drawn in list
// order; "blend" is "normal" (the mode in force where the skeleton is
// drawn), "add", "multiply" or "screen". Colours are "rrggbb" or "rrggbbaa".
// Absent numbers are 0, absent scales 1, absent colours white.
//
// Attachments ("type" defaults to "region"; "path", the texture's name in
// the atlas, defaults to the attachment's name):
//   region:      "x", "y" (its centre in the bone's space), "rotation",
//                "scaleX", "scaleY", "width", "height", "color"
//   mesh:        "vertices" [x0, y0, …] in the bone's space, "uvs" [u0, v0, …]
//                (0 … 1 across the texture, one pair per vertex), "triangles"
//                [i, j, k, …], "color"
//   boundingbox: "vertices" [x0, y0, …], at least three points
//
// Animation keys are in time order (seconds, from 0). Rotation keys add
// "angle" to the setup rotation, translation keys add "x", "y" to the setup
// position, scale keys multiply the setup scale by "x", "y"; colour keys set
// the slot's colour and attachment keys the skin attachment a slot shows
// ("name" null: none). "curve" leads from a key to the next: "linear" (the
// default), "stepped" or a cubic Bézier [x1, y1, x2, y2] with x1, x2 in 0 … 1.
// "duration" defaults to the time of the latest key.
//
// Scale: lengths and positions (bone positions and lengths, attachment
// offsets, sizes and vertices, translation keys) are multiplied by the scale
// given at reading; rotations, scale keys and texture coordinates are not.
//
// Textures: with an atlas every region and mesh finds its texture there (a
// missing one refuses the file); without one, the data keeps bones, slots,
// bounding boxes and the attachments' geometry, and draws nothing.
//
// Refused files: an argument error "malformed skeleton <name>: <fault>" (text
// that is not JSON, a field of the wrong kind, a bone, slot, skin slot or
// attachment named that does not exist, a parent listed after its bone, a
// triangle index outside its mesh, keys out of time order, more than 65535
// mesh vertices); an IO error for a file that cannot be read.
class SkeletonJson {
public:
    SkeletonJson() = delete;

    static SkeletonDataPtr parse(std::string_view text, const std::string& name, double scale = 1,
                                 const texture::TextureAtlas* atlas = nullptr);
    // Named after the file without folder and extension.
    static SkeletonDataPtr readFile(const std::string& path, double scale = 1,
                                    const texture::TextureAtlas* atlas = nullptr);
};

}  // namespace engine::skeleton
