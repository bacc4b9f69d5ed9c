/*
 * Turns a screen height into three scales, the last worked out from the second rather than from
 * the height itself: 1080 gives 1, 1.4 and 1.4.
 */
#include "tavimore/ScreenScales.h"

#include <cmath>
#include <initializer_list>

namespace tavimore {

ScreenScales ScreenScales::forScreenHeight(double height) {
    ScreenScales scales;
    scales.gameScale = gameScaleFor(height);
    scales.uiScale = uiScaleFor(height);
    scales.uiAssetScale = uiAssetScaleFor(scales.uiScale);
    return scales;
}

double ScreenScales::gameScaleFor(double height) {
    return std::abs(height - 1440) < std::abs(height - 1600) ? 1 : 2;
}

double ScreenScales::uiScaleFor(double height) {
    // NaN and heights below 768 alike.
    if (!(height >= 768)) return 1;
    // Rounds down, not to the nearest tenth: 1060 / 768 is about 1.38 and gives 1.3.
    return std::floor(10 * height / 768) / 10;
}

double ScreenScales::uiAssetScaleFor(double uiScale) {
    double pick = 1;
    for (double scale : {1.0, 1.4, 1.75, 2.0}) {
        if (std::abs(scale - pick) > std::abs(scale - uiScale)) pick = scale;
    }
    return pick;
}

}  // namespace tavimore
