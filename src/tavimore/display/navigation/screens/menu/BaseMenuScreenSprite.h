#pragma once

#include <memory>

#include "tavimore/display/navigation/screens/BaseScreenSprite.h"

namespace tavimore::display::navigation::screens::menu {

// The display of a menu screen, fitted to the stage so that the design area
// of 1024 × 745 is always wholly visible: the scale fits the design area's
// width on screens narrower than it and its height otherwise, but never
// exceeds maxScale; the internal area (the stage in design units) then takes
// what is left. Children are laid out for the internal area by
// layoutChildren, once per fit, just before the next drawing.
class BaseMenuScreenSprite : public BaseScreenSprite {
    ORVIK_CLASS(BaseMenuScreenSprite)
public:
    static constexpr double TARGET_WIDTH = 1024;
    static constexpr double TARGET_HEIGHT = 745;
    static constexpr double TARGET_RATIO = 1.374496644295302;

    BaseMenuScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
                         std::shared_ptr<locale::LocaleService> localeService);

    // The base's, then the fit.
    void updateLayout(double w, double h) override;
    // The fit to a stage of that size; lays out again at the next drawing.
    void scaleToFit(double newWidth, double newHeight);

    double maxScale() const noexcept { return _maxScale; }
    double internalWidth() const noexcept { return _internalWidth; }
    double internalHeight() const noexcept { return _internalHeight; }
    bool layoutValid() const noexcept { return _layoutValid; }

    // Lays out first when the fit changed.
    void render(engine::render::RenderState& state, double parentAlpha) override;

protected:
    // Places the children in an internal area of w × h design units; every
    // concrete menu sprite provides it (the base throws "abstract method").
    virtual void layoutChildren(double w, double h);

private:
    double _maxScale;
    double _internalWidth = TARGET_WIDTH;
    double _internalHeight = TARGET_HEIGHT;
    bool _layoutValid = false;
};

}  // namespace tavimore::display::navigation::screens::menu
