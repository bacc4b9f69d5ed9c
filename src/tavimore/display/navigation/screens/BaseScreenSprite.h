#pragma once

#include <memory>

#include "engine/notice/NoticeDispatcher.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class Stage;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::navigation::screens {

// The display of a screen: 1024 × 768 until its screen sets it up, not
// clipped. While on the stage it follows the stage's resizes: a new stage
// size calls updateLayout with it, the sprite's own size does nothing.
class BaseScreenSprite : public components::FixedSizeSprite {
    ORVIK_CLASS(BaseScreenSprite)
public:
    BaseScreenSprite(std::shared_ptr<engine::assets::AssetStore> assetManager,
                     std::shared_ptr<locale::LocaleService> localeService);
    ~BaseScreenSprite() override;

    // Takes the size; subclasses lay themselves out for it.
    virtual void updateLayout(double w, double h);

    const std::shared_ptr<engine::assets::AssetStore>& assetManager() const noexcept { return _assetManager; }
    const std::shared_ptr<locale::LocaleService>& localeService() const noexcept { return _localeService; }

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void onStageResize();

    std::shared_ptr<engine::assets::AssetStore> _assetManager;
    std::shared_ptr<locale::LocaleService> _localeService;
    // The stage listened to and the listener's id there.
    std::weak_ptr<engine::displaylist::Stage> _stage;
    engine::notice::NoticeDispatcher::ListenerId _resizeListener = 0;
};

using BaseScreenSpritePtr = std::shared_ptr<BaseScreenSprite>;

}  // namespace tavimore::display::navigation::screens
