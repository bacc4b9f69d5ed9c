#pragma once

namespace tavimore {

// The three scales the start-up takes from the screen's height (its
// vertical resolution in device pixels), once for the application's life:
//   - the game scale (1 or 2): the folder of the board and game textures,
//     and the asset manager's default texture scale;
//   - the UI scale (1, or whole tenths of height / 768): the largest scale
//     a menu screen or navigator popup may use;
//   - the UI asset scale (1, 1.4, 1.75 or 2): the folder of the UI, menu
//     and battle textures and fonts, handed on to the game roots.
struct ScreenScales {
    double gameScale = 1;
    double uiScale = 1;
    double uiAssetScale = 1;

    static ScreenScales forScreenHeight(double height);

    // 1 when the height is strictly nearer to 1440 than to 1600 (below
    // 1520), else 2.
    static double gameScaleFor(double height);
    // 1 below 768; otherwise the whole tenths of height / 768.
    static double uiScaleFor(double height);
    // Walks 1, 1.4, 1.75, 2 with a pick that starts at 1: a scale replaces
    // the pick when it lies strictly farther from the pick than from the UI
    // scale. So 2.3 and 2.4 give 1.75, and 3.0 and above give 1 again.
    static double uiAssetScaleFor(double uiScale);
};

}  // namespace tavimore
