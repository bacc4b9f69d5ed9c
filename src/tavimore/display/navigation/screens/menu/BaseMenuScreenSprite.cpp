/*
 * Fits a menu to the stage and puts off placing its children until the next drawing. updateLayout
 * leads to scaleToFit, which stores the internal size and marks the layout stale; render then
 * calls layoutChildren once with that size.
 */
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/display/util/DesignFit.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(BaseMenuScreenSprite, "com.veltrane.display.navigation.screens.menu::BaseMenuScreenSprite",
                   BaseScreenSprite)

BaseMenuScreenSprite::BaseMenuScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
                                           std::shared_ptr<locale::LocaleService> localeService)
    : BaseScreenSprite(std::move(assetManager), std::move(localeService)), _maxScale(maxScale) {}

void BaseMenuScreenSprite::updateLayout(double w, double h) {
    BaseScreenSprite::updateLayout(w, h);
    scaleToFit(w, h);
}

void BaseMenuScreenSprite::scaleToFit(double newWidth, double newHeight) {
    const auto fit = util::DesignFit::of(newWidth, newHeight, TARGET_WIDTH, TARGET_HEIGHT, TARGET_RATIO, _maxScale);
    _internalWidth = fit.internalWidth;
    _internalHeight = fit.internalHeight;
    setScale(fit.scale);
    // Several resizes between two drawings thus cost one layout, made with the latest size.
    _layoutValid = false;
}

void BaseMenuScreenSprite::render(engine::render::RenderState& state, double parentAlpha) {
    if (!_layoutValid) {
        // Set before the call, so a new fit requested from within layoutChildren clears it again
        // and is honoured at the next drawing.
        _layoutValid = true;
        layoutChildren(_internalWidth, _internalHeight);
    }
    BaseScreenSprite::render(state, parentAlpha);
}

// A subclass that forgets to override this fails at its first render, not at construction.
void BaseMenuScreenSprite::layoutChildren(double, double) {
    throw runtime::error::Error("abstract method");
}

}  // namespace tavimore::display::navigation::screens::menu
