#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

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
    const double ratio = newWidth / newHeight;
    double scale;
    if (ratio < TARGET_RATIO) {
        _internalWidth = TARGET_WIDTH;
        _internalHeight = TARGET_WIDTH / ratio;
        scale = newWidth / TARGET_WIDTH;
    } else {
        _internalWidth = TARGET_HEIGHT * ratio;
        _internalHeight = TARGET_HEIGHT;
        scale = newHeight / TARGET_HEIGHT;
    }
    if (scale > _maxScale) {
        scale = _maxScale;
        _internalWidth = newWidth / _maxScale;
        _internalHeight = newHeight / _maxScale;
    }
    setScale(scale);
    _layoutValid = false;
}

void BaseMenuScreenSprite::render(engine::render::RenderState& state, double parentAlpha) {
    if (!_layoutValid) {
        _layoutValid = true;
        layoutChildren(_internalWidth, _internalHeight);
    }
    BaseScreenSprite::render(state, parentAlpha);
}

void BaseMenuScreenSprite::layoutChildren(double, double) {
    throw runtime::error::Error("abstract method");
}

}  // namespace tavimore::display::navigation::screens::menu
