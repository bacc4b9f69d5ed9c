#pragma once

namespace tavimore::display::game::battle::hits {

// The measures of one readout size, written for a right-aligned readout; a
// left-aligned one mirrors the edges' x as width − x.
struct HitDisplayGeometry {
    double width;
    double height;
    double barStartX, barEndX, barY;
    double leaderEndX, leaderEndY;
    double iconScale;
    double iconXRight, iconXLeft;
    double rowPitch;
    // How far the count text's top stands above its icon's top.
    double countTextOffset;
    // The small readout shows a negative hull as 0.
    bool clampNegativeHull;
};

}  // namespace tavimore::display::game::battle::hits
