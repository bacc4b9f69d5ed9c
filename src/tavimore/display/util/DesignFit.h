#pragma once

namespace tavimore::display::util {

// The fit of a design area (the game's 1024 × 745) to a screen: the whole
// area shows at the largest scale that keeps its ratio, the screen's extra
// length in one direction widening the internal size; above `maxScale` the
// scale stops and the internal size grows with the screen instead.
struct DesignFit {
    double internalWidth = 0;
    double internalHeight = 0;
    double scale = 0;

    // `designRatio` is the area's width over its height as the caller keeps it
    // (a rounded constant decides the exact ties the same way everywhere).
    static DesignFit of(double screenWidth, double screenHeight, double designWidth, double designHeight,
                        double designRatio, double maxScale) {
        const double ratio = screenWidth / screenHeight;
        DesignFit fit;
        if (ratio < designRatio) {
            fit.internalWidth = designWidth;
            fit.internalHeight = designWidth / ratio;
            fit.scale = screenWidth / designWidth;
        } else {
            fit.internalWidth = designHeight * ratio;
            fit.internalHeight = designHeight;
            fit.scale = screenHeight / designHeight;
        }
        if (fit.scale > maxScale) {
            fit.scale = maxScale;
            fit.internalWidth = screenWidth / maxScale;
            fit.internalHeight = screenHeight / maxScale;
        }
        return fit;
    }
};

}  // namespace tavimore::display::util
